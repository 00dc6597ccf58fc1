/*
 * Measures and places children for rows and columns alike. CalcAlongAxis stores the group's total
 * sizes for an axis, and SetChildrenAlongAxis reads them back to share out the real size, so
 * measuring must come first. Both get child sizes from ChildSizes, which keeps the two steps in
 * agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/render/RectTransform.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis, float& min, float& preferred,
                                                 float& flexible) const {
    if (!controlSize_[axis]) {
        Vector2 size = child.Size();
        min = preferred = axis == 0 ? size.x : size.y;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (forceExpand_[axis]) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
    float padding = axis == 0 ? padding_.Horizontal() : padding_.Vertical();
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0.0f;
    // True for the axis the children are not stacked along: height for a row, width for a column.
    // There the largest child decides, not the sum.
    bool across = isVertical_ != (axis == 1);
    for (RectTransform* child : rectChildren_) {
        float min, preferred, flexible;
        ChildSizes(*child, axis, min, preferred, flexible);
        if (across) {
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    if (!across && !rectChildren_.empty()) {
        // The loop added a spacing after every child, one too many. An empty group added none.
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    float size = SizeOf(axis);
    float alignment = AlignmentOnAxis(axis);
    bool across = isVertical_ != (axis == 1);
    float padding = axis == 0 ? padding_.Horizontal() : padding_.Vertical();
    if (across) {
        float inner = size - padding;
        for (RectTransform* child : rectChildren_) {
            float min, preferred, flexible;
            ChildSizes(*child, axis, min, preferred, flexible);
            // With a size of 200 and padding of 20, a child preferring 100 gets 100, or 180 if
            // flexible. A min above 180 wins and overflows.
            float required = std::clamp(inner, min, flexible > 0.0f ? size : preferred);
            float start = StartOffset(axis, required);
            if (controlSize_[axis]) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                float own = axis == 0 ? child->Size().x : child->Size().y;
                SetChildAlongAxis(*child, axis, start + (required - own) * alignment);
            }
        }
        return;
    }
    float position = axis == 0 ? padding_.left : padding_.top;
    float flexibleMultiplier = 0.0f;
    float surplus = size - TotalPreferred(axis);
    if (surplus > 0.0f) {
        // Surplus that no child takes shifts the whole block by the alignment. Otherwise it is
        // shared: 60 over a total flexible of 3 gives 20 per unit.
        if (TotalFlexible(axis) == 0.0f) position = StartOffset(axis, TotalPreferred(axis) - padding);
        else flexibleMultiplier = surplus / TotalFlexible(axis);
    }
    float minMaxLerp = 0.0f;
    if (TotalMin(axis) != TotalPreferred(axis)) {
        // Halfway between a total min of 100 and preferred of 200, a size of 150 gives 0.5, so a
        // child with 40 and 80 gets 60. Equal totals would divide by zero, hence the test.
        minMaxLerp = std::clamp((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)), 0.0f, 1.0f);
    }
    for (RectTransform* child : rectChildren_) {
        float min, preferred, flexible;
        ChildSizes(*child, axis, min, preferred, flexible);
        float childSize = min + (preferred - min) * minMaxLerp + flexible * flexibleMultiplier;
        if (controlSize_[axis]) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            float own = axis == 0 ? child->Size().x : child->Size().y;
            // The child keeps its own size and is aligned within its slot, while position advances
            // by the slot.
            SetChildAlongAxis(*child, axis, position + (childSize - own) * alignment);
        }
        position += childSize + spacing_;
    }
}

} // namespace engine
