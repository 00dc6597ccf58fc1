/*
 * Holds what layout groups share: collecting the children to place, storing the sizes a group
 * reports, and turning positions counted from the top-left into anchored ones. The horizontal
 * input pass has to come first, because it refreshes the child list and marks which children are
 * placed. LateUpdate hands the work to the LayoutRebuilder, and OnDisable clears the marks.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

RectTransform* LayoutGroup::Rect() const { return dynamic_cast<RectTransform*>(transform()); }

float LayoutGroup::SizeOf(int axis) const {
    RectTransform* rect = Rect();
    if (!rect) return 0.0f;
    Vector2 size = rect->Size();
    return axis == 0 ? size.x : size.y;
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    for (Transform* child : transform()->Children()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        bool placed = rect && child->gameObject()->ActiveInHierarchy() && !LayoutUtility::IgnoresLayout(*rect);
        // Set on skipped children too, which clears the mark of one that was placed before and is
        // now inactive or ignoring the layout.
        child->SetPlacedByLayout(placed);
        if (placed) rectChildren_.push_back(rect);
    }
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // The enum runs row by row, three to a row: MiddleRight is 5, so 5 % 3 leads to 1.0 across and
    // 5 / 3 to 0.5 down.
    int anchor = static_cast<int>(childAlignment_);
    return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpace) const {
    float padding = axis == 0 ? padding_.Horizontal() : padding_.Vertical();
    float available = SizeOf(axis) - padding;
    // In a width of 200 with padding 10 and 10, a block of 100 leaves 80; centred, it starts at 10
    // + 40 = 50. Too large a block makes the surplus negative, so a centred one overhangs the
    // padded area equally on both sides.
    float surplus = available - requiredSpace;
    return (axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    // The size goes first, since the anchored position is derived from it and the pivot.
    child.SetSizeWithCurrentAnchors(axis, size);
    SetChildAlongAxis(child, axis, position);
}

void LayoutGroup::AnchorChildTopLeft(RectTransform& child) {
    const Vector2 topLeft{0.0f, 1.0f};
    if (child.AnchorMin() != topLeft || child.AnchorMax() != topLeft) {
        // Keep the size while moving the anchors to the top-left corner.
        Vector2 size = child.Size();
        child.SetAnchorMin(topLeft);
        child.SetAnchorMax(topLeft);
        child.SetSizeDelta(size);
    }
}

void LayoutGroup::SetChildSizeAlongAxis(RectTransform& child, int axis, float size) {
    AnchorChildTopLeft(child);
    child.SetSizeWithCurrentAnchors(axis, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    AnchorChildTopLeft(child);
    Vector2 size = child.Size();
    Vector2 pivot = child.Pivot();
    Vector2 anchored = child.AnchoredPosition();
    // Canvas y points up, so distances from the top are negated: position 10, height 40 and pivot
    // 0.5 give y = -10 - 20 = -30.
    if (axis == 0) anchored.x = position + size.x * pivot.x;
    else anchored.y = -position - size.y * (1.0f - pivot.y);
    child.SetAnchoredPosition(anchored);
}

void LayoutGroup::LateUpdate() { LayoutRebuilder::RebuildForFrame(*this); }

void LayoutGroup::OnDisable() {
    // Its children are free to move again.
    for (Transform* child : transform()->Children()) child->SetPlacedByLayout(false);
}

} // namespace engine
