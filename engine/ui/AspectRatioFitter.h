#pragma once

#include "engine/core/Component.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

// Keeps its rect at an aspect ratio (width / height): the width sets the height, the
// height sets the width, or the rect fits inside (FitInParent) or covers
// (EnvelopeParent) its parent's rect, centred on it.
class AspectRatioFitter : public Component, public ILayoutController {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    AspectMode GetAspectMode() const { return mode_; }
    void SetAspectMode(AspectMode mode) { SetLayoutSetting(*this, mode_, mode); }
    float AspectRatio() const { return aspectRatio_; }
    // Ratios at or below zero are ignored (they have no size).
    void SetAspectRatio(float ratio);

    // Applies the ratio to the rect now.
    void Apply();
    void SetLayoutHorizontal() override { Apply(); }
    void SetLayoutVertical() override { Apply(); }
    bool ControlsSelf() const override { return true; }
    void LateUpdate() override;

private:
    AspectMode mode_ = AspectMode::None;
    float aspectRatio_ = 1.0f;
};

} // namespace engine
