#pragma once

#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

// Overrides the layout sizes of its object (any value >= 0 wins over what texts and
// images report), or takes the object out of its parent's layout group altogether
// with ignoreLayout: the group then neither places nor counts it, so the object can
// be animated freely.
class LayoutElement : public Component, public ILayoutElement {
public:
    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore) { SetLayoutSetting(*this, ignoreLayout_, ignore); }

    float MinWidth() const override { return minWidth_; }
    float PreferredWidth() const override { return preferredWidth_; }
    float FlexibleWidth() const override { return flexibleWidth_; }
    float MinHeight() const override { return minHeight_; }
    float PreferredHeight() const override { return preferredHeight_; }
    float FlexibleHeight() const override { return flexibleHeight_; }
    int LayoutPriority() const override { return 1; }

    void SetMinWidth(float v) { SetLayoutSetting(*this, minWidth_, v); }
    void SetPreferredWidth(float v) { SetLayoutSetting(*this, preferredWidth_, v); }
    void SetFlexibleWidth(float v) { SetLayoutSetting(*this, flexibleWidth_, v); }
    void SetMinHeight(float v) { SetLayoutSetting(*this, minHeight_, v); }
    void SetPreferredHeight(float v) { SetLayoutSetting(*this, preferredHeight_, v); }
    void SetFlexibleHeight(float v) { SetLayoutSetting(*this, flexibleHeight_, v); }

private:
    bool ignoreLayout_ = false;
    float minWidth_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleHeight_ = -1.0f;
};

} // namespace engine
