#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// A row or a column of children. Along the main axis each child gets its min size, then
// more up to its preferred size as space allows, then a share of what is left in
// proportion to its flexible size; across it each child fills the group (less padding)
// or keeps its size, aligned. With control child size off, the group only moves
// children (their own size counts as min and preferred); force expand gives every child
// a flexible size of at least 1, spreading children over spare space.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { SetLayoutSetting(*this, spacing_, spacing); }
    bool ChildForceExpandWidth() const { return forceExpand_[0]; }
    void SetChildForceExpandWidth(bool expand) { SetLayoutSetting(*this, forceExpand_[0], expand); }
    bool ChildForceExpandHeight() const { return forceExpand_[1]; }
    void SetChildForceExpandHeight(bool expand) { SetLayoutSetting(*this, forceExpand_[1], expand); }
    bool ChildControlWidth() const { return controlSize_[0]; }
    void SetChildControlWidth(bool control) { SetLayoutSetting(*this, controlSize_[0], control); }
    bool ChildControlHeight() const { return controlSize_[1]; }
    void SetChildControlHeight(bool control) { SetLayoutSetting(*this, controlSize_[1], control); }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool isVertical) : isVertical_(isVertical) {}
    void CalcAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);

private:
    void ChildSizes(RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;

    bool isVertical_;
    float spacing_ = 0.0f;
    bool forceExpand_[2] = {true, true};
    bool controlSize_[2] = {false, false};
};

} // namespace engine
