/*
 * Checks the shapes used to show part of an image, all within a unit square. A linear fill gives a
 * rectangle growing from one edge, and a radial fill gives triangles sweeping around the centre.
 * The radial tests check the covered area, the bounds and the side on which the sweep begins.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/ImageFill.h"

using namespace engine;

TEST(ImageFillTest, LinearFillShowsAStripFromTheOrigin) {
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        Rect expected;
    };
    // Origin 1 measures from the far edge, so a quarter starts at 1 - 0.25 = 0.75 and 0.6 starts
    // at 0.4. Amounts outside 0 to 1 become a full or an empty strip.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.25f, {0, 0, 0.25f, 1}},
        {FillMethod::Horizontal, 1, 0.25f, {0.75f, 0, 0.25f, 1}},
        {FillMethod::Vertical, 0, 0.6f, {0, 0, 1, 0.6f}},
        {FillMethod::Vertical, 1, 0.6f, {0, 0.4f, 1, 0.6f}},
        {FillMethod::Horizontal, 0, 1.5f, {0, 0, 1, 1}}, // clamped
        {FillMethod::Horizontal, 0, -1.0f, {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        Rect r = ImageFill::Linear(c.method, c.origin, c.amount);
        EXPECT_NEAR(r.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(r.y, c.expected.y, 1e-5f);
        EXPECT_NEAR(r.width, c.expected.width, 1e-5f);
        EXPECT_NEAR(r.height, c.expected.height, 1e-5f);
    }
}

TEST(ImageFillTest, RadialFillCoversTheAmountOfTheSquare) {
    for (int origin = 0; origin < 4; ++origin) {
        for (bool clockwise : {true, false}) {
            // Of these, 0, 0.125, 0.5 and 1 are whole eighths and have their area checked; the
            // others are only checked against the bounds.
            for (float amount : {0.0f, 0.1f, 0.125f, 0.3f, 0.5f, 0.77f, 1.0f}) {
                auto triangles = ImageFill::Radial360(amount, origin, clockwise);
                // A square's area is not linear in angle, except at multiples of 1/8 turn.
                if (std::fmod(amount * 8.0f, 1.0f) == 0.0f) {
                    EXPECT_NEAR(ImageFill::Area(triangles), amount, 1e-5f) << origin << clockwise << amount;
                }
                for (const auto& t : triangles) {
                    for (Vector2 p : t) {
                        EXPECT_GE(p.x, -1e-5f);
                        EXPECT_LE(p.x, 1 + 1e-5f);
                        EXPECT_GE(p.y, -1e-5f);
                        EXPECT_LE(p.y, 1 + 1e-5f);
                    }
                }
            }
        }
    }
}

TEST(ImageFillTest, RadialFillStartsAtTheOriginAndTurnsTheRightWay) {
    // From the bottom, a clockwise quarter covers the bottom-left quadrant.
    auto clockwise = ImageFill::Radial360(0.25f, 0, true);
    // Without this, an empty result would pass the corner checks below, as their loop would never
    // run.
    ASSERT_FALSE(clockwise.empty());
    float area = ImageFill::Area(clockwise);
    EXPECT_NEAR(area, 0.25f, 1e-5f);
    for (const auto& t : clockwise) {
        // A triangle cannot reach beyond its corners, so testing the corners places the whole fill
        // on one side.
        for (Vector2 p : t) EXPECT_LE(p.x, 0.5f + 1e-5f);
    }
    // Counter-clockwise from the bottom covers the bottom-right quadrant.
    for (const auto& t : ImageFill::Radial360(0.25f, 0, false)) {
        for (Vector2 p : t) EXPECT_GE(p.x, 0.5f - 1e-5f);
    }
    // From the top, clockwise heads right.
    for (const auto& t : ImageFill::Radial360(0.25f, 2, true)) {
        for (Vector2 p : t) EXPECT_GE(p.x, 0.5f - 1e-5f);
    }
    // Half a pie from the left, clockwise: the top half.
    for (const auto& t : ImageFill::Radial360(0.5f, 3, true)) {
        // Y grows upwards here, so the top half is where y is at least 0.5.
        for (Vector2 p : t) EXPECT_GE(p.y, 0.5f - 1e-5f);
    }
}
