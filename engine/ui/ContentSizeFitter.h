#pragma once

#include "engine/core/Component.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

// Sizes its own rect to the layout size of its object (a text's preferred size, a
// group's children), per axis: unconstrained leaves the axis alone.
class ContentSizeFitter : public Component, public ILayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode HorizontalFit() const { return fit_[0]; }
    void SetHorizontalFit(FitMode mode) { SetLayoutSetting(*this, fit_[0], mode); }
    FitMode VerticalFit() const { return fit_[1]; }
    void SetVerticalFit(FitMode mode) { SetLayoutSetting(*this, fit_[1], mode); }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool ControlsSelf() const override { return true; }
    void LateUpdate() override;

private:
    void Fit(int axis);

    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

} // namespace engine
