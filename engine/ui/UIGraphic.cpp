/*
 * Eases a tint towards a target, advancing it in each Update until the fade ends.
 */
#include "engine/ui/UIGraphic.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

void UIGraphic::CrossFadeTint(Color target, float seconds) {
    tintTarget_ = target;
    if (seconds <= 0.0f || !IsActiveAndEnabled()) {
        tint_ = target;
        fadeDuration_ = 0.0f;
        return;
    }
    // Starting from the current tint lets a new fade interrupt a running one without a jump.
    tintFrom_ = tint_;
    fadeDuration_ = seconds;
    fadeElapsed_ = 0.0f;
}

void UIGraphic::Update() {
    if (fadeDuration_ <= 0.0f) return;
    fadeElapsed_ += Time::UnscaledDeltaTime();
    float t = std::min(1.0f, fadeElapsed_ / fadeDuration_);
    tint_ = Color::LerpUnclamped(tintFrom_, tintTarget_, t);
    if (t >= 1.0f) fadeDuration_ = 0.0f;
}

} // namespace engine
