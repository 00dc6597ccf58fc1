#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Canvas;

// A transform for user-interface objects: a rectangle placed relative to its
// parent's rectangle. Anchors (0..1 of the parent's rectangle, origin bottom-left)
// give the anchor box; the size is the anchor box's size plus SizeDelta; the pivot
// (0..1 of its own rectangle) sits at the anchor reference point (the anchor box
// point at the pivot fractions) plus AnchoredPosition. Give an object one with
// AddComponent<RectTransform>(), which replaces its plain transform.
//
// The pivot's position is the transform's local position, so moving the object
// through the Transform interface (a tween, SetPosition) moves its anchored position
// too; after a parent changes size, SyncLayout() puts the pivot back where the
// anchored position says (the canvas does this for its tree before drawing). A new
// rect transform has anchored position 0: it sits at its anchors from its first
// placement on.
class RectTransform : public Transform {
public:
    RectTransform() = default;
    ~RectTransform() override = default;

    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor);
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 sizeDelta);
    // Sets the size along one axis (0 = x, 1 = y) keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The rectangle's size in its own units.
    Vector2 Size() const;
    // The rectangle in local space, relative to the pivot.
    Rect GetRect() const;
    // The rectangle in canvas reference units (origin at the root canvas's bottom-left),
    // including the scale of this object and its ancestors; for a turned object it
    // is the bounding box. Without a canvas above, world x, y.
    Rect CanvasRect() const;
    // A point of canvas space in this rectangle's local space (relative to the pivot).
    Vector2 CanvasToLocal(Vector2 canvasPoint) const;
    // The nearest canvas at or above this object, or null.
    Canvas* GetCanvas() const;
    // The outermost canvas above this object (whose space CanvasRect uses), or null.
    Canvas* RootCanvas() const;

    // Re-places the pivot from the anchored position after the parent's rectangle
    // changed, adopting first any move made through the Transform interface.
    void SyncLayout();

    // The size this rect's children are placed in (a root canvas's reference size,
    // otherwise Size()) and its parent's: what a layout rooted here reads from outside
    // its own tree.
    Vector2 InnerSize() const;
    Vector2 ParentSize() const { return ParentRect().Size(); }
    // Those two (and the version of the fallback font every text measures with) as the
    // layout rooted here last saw them: LayoutRebuilder's bookkeeping.
    struct LayoutSurroundings {
        Vector2 innerSize;
        Vector2 parentSize;
        unsigned long fontVersion = 0;
        bool operator==(const LayoutSurroundings&) const = default;
    };
    LayoutSurroundings& LaidOutSurroundings() { return laidOutSurroundings_; }

private:
    Rect ParentRect() const;
    // The anchor reference point in the parent's local space.
    Vector2 AnchorReference() const;
    void Apply();
    // Applies a change of anchors, pivot or size, marking layouts when it changed anything.
    template <typename Change>
    void ChangeShape(Change change);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 anchoredPosition_;
    // The local x, y this transform last placed itself at; anything else was a move
    // made through the Transform interface.
    Vector2 appliedLocal_;
    bool applied_ = false;
    LayoutSurroundings laidOutSurroundings_;
};

} // namespace engine
