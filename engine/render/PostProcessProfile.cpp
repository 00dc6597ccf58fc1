/*
 * Tells whether a look would change the picture at all, and blends two looks value by value.
 */
#include "engine/render/PostProcessProfile.h"

#include <algorithm>

namespace engine {

// The vignette colour is left out, as it can't show at strength 0.
bool PostProcessProfile::IsNeutral() const {
    return saturation >= 1.0f && tint == Color::White() && vignette <= 0.0f;
}

PostProcessProfile PostProcessProfile::Lerp(const PostProcessProfile& a, const PostProcessProfile& b, float t) {
    // A factor of 1.5 gives b itself, not an overshoot.
    t = std::clamp(t, 0.0f, 1.0f);
    PostProcessProfile look;
    look.saturation = a.saturation + (b.saturation - a.saturation) * t;
    look.tint = Color::LerpUnclamped(a.tint, b.tint, t);
    look.vignette = a.vignette + (b.vignette - a.vignette) * t;
    // The vignette colour of the look that brings the vignette.
    look.vignetteColor = b.vignette > 0.0f ? b.vignetteColor : a.vignetteColor;
    return look;
}

} // namespace engine
