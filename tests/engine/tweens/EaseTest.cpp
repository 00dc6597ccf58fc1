/*
 * Checks EvaluateEase against values worked out from formulas written here, then against the exact
 * ends 0 and 1, and last against the peak and dip of the back curves. Failure messages carry the
 * ease's name, since one loop covers many eases.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tweens/Ease.h"

using engine::Ease;
using engine::EvaluateEase;

namespace {

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

constexpr float PI = 3.14159265358979f;
// Overshoot used in the expected back values, which must equal the default EvaluateEase applies.
// InBack at 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.0877.
constexpr float S = 1.70158f;

} // namespace

TEST(Ease, ValuesAtChosenFractions) {
    const EaseCase cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InSine, 0.5f, 1.0f - std::cos(PI / 4.0f)},
        {Ease::OutSine, 0.5f, std::sin(PI / 4.0f)},
        {Ease::InOutSine, 0.25f, 0.5f * (1.0f - std::cos(PI * 0.25f))},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InBack, 0.5f, 0.25f * ((S + 1.0f) * 0.5f - S)},
        {Ease::OutBack, 0.5f, 0.25f * ((S + 1.0f) * -0.5f + S) + 1.0f},
    };
    for (const EaseCase& c : cases) {
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-6f) << engine::EaseName(c.ease) << " at " << c.t;
    }
}

TEST(Ease, EveryEaseMapsTheEndsExactly) {
    // Relies on InOutBack being the last enumerator and on values running from 0 without gaps; an
    // ease added after it would go untested.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBack); ++i) {
        auto ease = static_cast<Ease>(i);
        EXPECT_EQ(EvaluateEase(ease, 0.0f), 0.0f) << engine::EaseName(ease);
        EXPECT_EQ(EvaluateEase(ease, 1.0f), 1.0f) << engine::EaseName(ease);
    }
}

TEST(Ease, BackEasesOvershootByTheStandardTenPercent) {
    // With overshoot 1.70158 the out-back curve peaks about 10% past the end value.
    float peak = 0.0f;
    float dip = 0.0f;
    for (int i = 0; i <= 1000; ++i) {
        float t = i / 1000.0f;
        // Sampling in steps of 0.001 lands close enough to the extremes for the 1e-3 tolerance.
        peak = std::max(peak, EvaluateEase(Ease::OutBack, t));
        dip = std::min(dip, EvaluateEase(Ease::InBack, t));
    }
    EXPECT_NEAR(peak, 1.1f, 1e-3f);
    EXPECT_NEAR(dip, -0.1f, 1e-3f);
    // No overshoot at all with 0.
    EXPECT_NEAR(EvaluateEase(Ease::OutBack, 0.5f, 0.0f), 0.875f, 1e-6f);
}
