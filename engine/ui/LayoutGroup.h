#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

class RectTransform;

// Space kept free inside a layout group's rect, in canvas units.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

// Where a block of children sits in the free space: rows top to bottom, columns left to right.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// Base of the layout groups: places the active child rects of its object (those
// without ignoreLayout) and reports the size they need as its own layout input, so
// groups nest. Children it drives are anchored to the group's top-left corner; their
// positions are rewritten every layout, so animate a child only while it ignores the
// layout. Layout runs in LateUpdate through the LayoutRebuilder, or at once with
// LayoutRebuilder::Rebuild.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    const RectOffset& Padding() const { return padding_; }
    void SetPadding(RectOffset padding) { SetLayoutSetting(*this, padding_, padding); }
    TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment) { SetLayoutSetting(*this, childAlignment_, alignment); }

    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return totalMin_[0]; }
    float PreferredWidth() const override { return totalPreferred_[0]; }
    float FlexibleWidth() const override { return totalFlexible_[0]; }
    float MinHeight() const override { return totalMin_[1]; }
    float PreferredHeight() const override { return totalPreferred_[1]; }
    float FlexibleHeight() const override { return totalFlexible_[1]; }

    void LateUpdate() override;
    void OnDisable() override;

    // The children laid out by the last layout input pass.
    const std::vector<RectTransform*>& RectChildren() const { return rectChildren_; }

protected:
    RectTransform* Rect() const;
    // The group's size along an axis (0 = width, 1 = height).
    float SizeOf(int axis) const;
    // Where a block of `requiredSpace` (without padding) starts along the axis, from the
    // top-left, given the child alignment.
    float StartOffset(int axis, float requiredSpace) const;
    float AlignmentOnAxis(int axis) const;
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float TotalMin(int axis) const { return totalMin_[axis]; }
    float TotalPreferred(int axis) const { return totalPreferred_[axis]; }
    float TotalFlexible(int axis) const { return totalFlexible_[axis]; }
    // Places a child along an axis at `position` from the group's top-left, optionally sizing it.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);
    // Sizes a child along an axis, anchored to the top-left, where it stands.
    static void SetChildSizeAlongAxis(RectTransform& child, int axis, float size);

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> rectChildren_;

private:
    static void AnchorChildTopLeft(RectTransform& child);

    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

} // namespace engine
