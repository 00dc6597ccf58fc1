#pragma once

#include "engine/math/Color.h"

namespace engine {

// A look for a camera's picture (a flashback, a dream): colour saturation, a colour
// that multiplies every pixel, and a vignette that darkens toward the corners.
// Profiles are plain shared data, usually built by content code and held by volumes.
struct PostProcessProfile {
    // 1 keeps the colours, 0 is greyscale.
    float saturation = 1.0f;
    Color tint = Color::White();
    // 0 is none; 1 reaches the vignette colour in the corners.
    float vignette = 0.0f;
    Color vignetteColor = Color::Black();

    // The neutral look changes nothing and costs nothing.
    bool IsNeutral() const;
    // Blends between two looks (t = 0: a, 1: b).
    static PostProcessProfile Lerp(const PostProcessProfile& a, const PostProcessProfile& b, float t);
};

} // namespace engine
