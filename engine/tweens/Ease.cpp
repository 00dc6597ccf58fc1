/*
 * Maps linear progress to eased progress with one closed formula per curve, and gives each curve a
 * printable name. Both functions are stateless.
 */
#include "engine/tweens/Ease.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

float EvaluateEase(Ease ease, float t, float overshoot) {
    // Returning the ends directly keeps rounding in the sine and polynomial formulas from leaving
    // a tween slightly off its start or end value.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    constexpr float halfPi = Mathf::PI * 0.5f;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * halfPi);
    case Ease::OutSine: return std::sin(t * halfPi);
    case Ease::InOutSine: return -0.5f * (std::cos(Mathf::PI * t) - 1.0f);
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2.0f - t);
    // The two parabolas meet at the middle: at t = 0.5 the second gives -1 + (4 - 1) * 0.5 = 0.5.
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
        float u = t - 1.0f;
        return u * u * u + 1.0f;
    }
    case Ease::InOutCubic: {
        if (t < 0.5f) return 4.0f * t * t * t;
        float u = 2.0f * t - 2.0f;
        return 0.5f * u * u * u + 1.0f;
    }
    // Negative early on: with the default overshoot, t = 0.5 gives 0.25 * (1.35079 - 1.70158),
    // about -0.088. OutBack mirrors this to about 1.088.
    case Ease::InBack: return t * t * ((overshoot + 1.0f) * t - overshoot);
    case Ease::OutBack: {
        float u = t - 1.0f;
        return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
    }
    case Ease::InOutBack: {
        // The usual in-out back widens the overshoot so each half bulges as much as a single back ease.
        float s = overshoot * 1.525f;
        // `u` runs from 0 to 2, one unit per half; both halves give 0.5 at the join.
        float u = t * 2.0f;
        if (u < 1.0f) return 0.5f * (u * u * ((s + 1.0f) * u - s));
        u -= 2.0f;
        return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
    }
    }
    // Reached for a value outside the enumerators, which then runs linear.
    return t;
}

const char* EaseName(Ease ease) {
    switch (ease) {
    case Ease::Linear: return "Linear";
    case Ease::InSine: return "InSine";
    case Ease::OutSine: return "OutSine";
    case Ease::InOutSine: return "InOutSine";
    case Ease::InQuad: return "InQuad";
    case Ease::OutQuad: return "OutQuad";
    case Ease::InOutQuad: return "InOutQuad";
    case Ease::InCubic: return "InCubic";
    case Ease::OutCubic: return "OutCubic";
    case Ease::InOutCubic: return "InOutCubic";
    case Ease::InBack: return "InBack";
    case Ease::OutBack: return "OutBack";
    case Ease::InOutBack: return "InOutBack";
    }
    return "Unknown";
}

} // namespace engine
