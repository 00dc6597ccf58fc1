/*
 * Computes rectangles from anchors, pivot and size delta, and keeps the transform's local position
 * in step with the anchored position. Sizes are worked out on demand by asking the parent, up the
 * tree, so a parent's resize shows in Size() at once, but the pivot moves only when Apply() runs.
 * The setters end in Apply(); after a parent's change SyncLayout() does it. Canvas space is
 * reached through world space and the root canvas's corner.
 */
#include "engine/render/RectTransform.h"

#include <algorithm>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"

namespace engine {

namespace {

Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

// The rectangle of a transform's object in its own local space. A root canvas's is
// always its reference rectangle about its pivot, even before the canvas has sized its
// rect transform (that happens when it is enabled), so layouts built in a scene
// builder are right from the start; a nested canvas is laid out like any rect.
Rect OwnRect(const Transform* transform) {
    GameObject* object = transform->gameObject();
    Canvas* canvas = object ? object->GetComponent<Canvas>() : nullptr;
    if (canvas && canvas->IsRootCanvas()) {
        Vector2 size = canvas->ReferenceResolution();
        auto* rect = dynamic_cast<const RectTransform*>(transform);
        Vector2 pivot = rect ? rect->Pivot() : Vector2{0.5f, 0.5f};
        return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    }
    if (auto* rect = dynamic_cast<const RectTransform*>(transform)) return rect->GetRect();
    return {};
}

// Where canvas space starts in the canvas object's local space: its rectangle's corner.
Vector2 CanvasOrigin(const Transform* root) { return OwnRect(root).Min(); }

} // namespace

Rect RectTransform::ParentRect() const {
    Transform* parent = Parent();
    return parent ? OwnRect(parent) : Rect{};
}

Vector2 RectTransform::Size() const {
    Vector2 parent = ParentRect().Size();
    // Anchors 0.25 and 0.75 in a parent 400 wide with a delta of 20 give 0.5 * 400 + 20 = 220.
    return {(anchorMax_.x - anchorMin_.x) * parent.x + sizeDelta_.x,
            (anchorMax_.y - anchorMin_.y) * parent.y + sizeDelta_.y};
}

Rect RectTransform::GetRect() const {
    Vector2 size = Size();
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    Rect parent = ParentRect();
    // For a parent spanning x -100 to 100 and anchors 0 and 1, the box is the same span; pivot 0.5
    // then gives 0, pivot 0 gives -100.
    Vector2 boxMin = Lerp(parent.Min(), parent.Max(), anchorMin_);
    Vector2 boxMax = Lerp(parent.Min(), parent.Max(), anchorMax_);
    return Lerp(boxMin, boxMax, pivot_);
}

Vector2 RectTransform::AnchoredPosition() const {
    // Until it has placed itself once, a rect transform sits at its anchors
    // (anchored position 0), wherever its plain transform had been.
    if (!applied_) return anchoredPosition_;
    Vector2 local = LocalPosition().XY();
    // Still where Apply() put it, so the stored value holds even if the parent has since been
    // resized. Any other position is an outside move and is measured from the present reference
    // point.
    if (local == appliedLocal_) return anchoredPosition_;
    return local - AnchorReference();
}

void RectTransform::Apply() {
    Vector3 local = LocalPosition();
    appliedLocal_ = AnchorReference() + anchoredPosition_;
    applied_ = true;
    if (local.x != appliedLocal_.x || local.y != appliedLocal_.y) {
        // Only x and y belong to the layout; z passes through unchanged.
        SetLocalPosition({appliedLocal_.x, appliedLocal_.y, local.z});
    }
}

void RectTransform::SyncLayout() {
    // Adopting the move must come first, since Apply() overwrites the local position from
    // anchoredPosition_.
    anchoredPosition_ = AnchoredPosition();
    Apply();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    anchoredPosition_ = position;
    Apply();
}

template <typename Change>
void RectTransform::ChangeShape(Change change) {
    // Read before the change: an outside move has to be measured against the old anchors and
    // pivot, or it would turn into a different offset.
    anchoredPosition_ = AnchoredPosition();
    const Vector2 before[4] = {anchorMin_, anchorMax_, pivot_, sizeDelta_};
    change();
    const Vector2 after[4] = {anchorMin_, anchorMax_, pivot_, sizeDelta_};
    // Setting a value it already has marks no layout, though the pivot is still placed again.
    if (!std::equal(std::begin(before), std::end(before), std::begin(after))) MarkLayoutChanged();
    Apply();
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    ChangeShape([&] { anchorMin_ = anchor; });
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    ChangeShape([&] { anchorMax_ = anchor; });
}

void RectTransform::SetPivot(Vector2 pivot) {
    ChangeShape([&] { pivot_ = pivot; });
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    ChangeShape([&] { sizeDelta_ = sizeDelta; });
}

Vector2 RectTransform::InnerSize() const { return OwnRect(this).Size(); }

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Vector2 parent = ParentRect().Size();
    Vector2 delta = sizeDelta_;
    // Size() solved for the delta: anchors 0 and 1 in a parent 200 wide and a wanted size of 150
    // give 150 - 200 = -50.
    if (axis == 0) delta.x = size - (anchorMax_.x - anchorMin_.x) * parent.x;
    else delta.y = size - (anchorMax_.y - anchorMin_.y) * parent.y;
    SetSizeDelta(delta);
}

Canvas* RectTransform::GetCanvas() const { return gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr; }

Canvas* RectTransform::RootCanvas() const {
    Canvas* canvas = GetCanvas();
    while (canvas && !canvas->IsRootCanvas()) {
        // The search starts at the parent because GetComponentInParent also looks at the object
        // itself and would find the same canvas forever.
        canvas = canvas->transform()->Parent()->gameObject()->GetComponentInParent<Canvas>();
    }
    return canvas;
}

Rect RectTransform::CanvasRect() const {
    Rect local = GetRect();
    const Transform* root = nullptr;
    if (Canvas* canvas = RootCanvas()) root = canvas->RootTransform();
    Vector2 origin = root ? CanvasOrigin(root) : Vector2{};
    // Inverted bounds, so that the first corner sets both lo and hi.
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    const Vector2 corners[4] = {local.Min(), {local.x + local.width, local.y}, local.Max(),
                                {local.x, local.y + local.height}};
    // Under rotation any of the four corners can be the outermost, so two opposite ones would not
    // do.
    for (Vector2 corner : corners) {
        Vector3 world = TransformPoint(Vector3(corner));
        Vector2 p = root ? root->InverseTransformPoint(world).XY() - origin : world.XY();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vector2 RectTransform::CanvasToLocal(Vector2 canvasPoint) const {
    const Transform* root = nullptr;
    if (Canvas* canvas = RootCanvas()) root = canvas->RootTransform();
    // Undoes CanvasRect's mapping: the origin subtracted there is added back before going to world
    // space.
    Vector3 world = root ? root->TransformPoint(Vector3(canvasPoint + CanvasOrigin(root))) : Vector3(canvasPoint);
    return InverseTransformPoint(world).XY();
}

} // namespace engine
