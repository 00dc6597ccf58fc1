/*
 * Tests punch and shake tweens, which push a transform away from its rest value and must bring it
 * back there. Most checks sample the offset from rest frame by frame and compare it with the
 * expected swing, fade or bound. Shakes also expose their generated points, which are checked
 * directly for count, size and repeatability under a fixed seed. The last test chains a punch
 * behind a scale tween in a sequence.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TransformFixture.h"
#include "engine/core/Random.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"

using namespace engine;

namespace {

using PunchShakeTest = TransformFixture;

// Steps a 1-second tween in 100 frames and returns every offset from `rest` seen; one
// more frame makes sure it has ended (a hundred 0.01 s steps add up to a little less than 1).
template <typename Read>
std::vector<Vector3> Record(Read read, Vector3 rest, int frames = 100, float duration = 1.0f) {
    std::vector<Vector3> offsets;
    for (int i = 0; i < frames; ++i) {
        TweenFixture::Frame(duration / frames);
        // The sample is taken after the step, so index i holds the offset at (i + 1) * duration /
        // frames; index 4 of 100 is t = 0.05.
        offsets.push_back(read() - rest);
    }
    // This closing frame is not recorded, so callers get exactly as many offsets as the frames
    // they asked for.
    TweenFixture::Frame(duration / frames);
    return offsets;
}

} // namespace

TEST_F(PunchShakeTest, PunchSwingsAndEndsExactlyAtRest) {
    Transform& t = Make("Button");
    t.SetLocalScale({1.25f, 1.25f, 1.0f});
    auto punch = Tweens::PunchScale(t, {0.5f, 0.5f, 0.5f}, 1.0f, 10, 1.0f);
    auto offsets = Record([&] { return t.LocalScale(); }, {1.25f, 1.25f, 1.0f});
    EXPECT_EQ(t.LocalScale(), (Vector3{1.25f, 1.25f, 1.0f})) << "exactly the rest value";
    EXPECT_FALSE(punch->IsActive());

    // The first swing peaks near the full punch; swings alternate and shrink.
    EXPECT_NEAR(offsets[4].x, 0.5f * std::sin(3.14159265f * 0.5f) * 0.95f, 1e-4f); // t = 0.05, the first peak
    // Ten swings in one second last 0.1 s each, so peaks fall at 0.05, 0.15 and so on. The fade is
    // 1 - t, which makes this one -0.5 * 0.85 = -0.425.
    EXPECT_NEAR(offsets[14].x, -0.5f * 0.85f, 1e-4f);                              // t = 0.15, the second
    float maxLate = 0.0f;
    // These samples cover t = 0.81 to 1.0, where the fade is at most 0.19, so the offset stays
    // within 0.095 and under the 0.105 limit.
    for (int i = 80; i < 100; ++i) maxLate = std::max(maxLate, std::fabs(offsets[i].x));
    EXPECT_LT(maxLate, 0.5f * 0.21f) << "faded to a fifth by the last fifth";
}

TEST_F(PunchShakeTest, ZeroElasticityNeverSwingsBackPastRest) {
    Transform& t = Make("Panel");
    Tweens::PunchPosition(t, {0, 2, 0}, 1.0f, 6, 0.0f);
    auto offsets = Record([&] { return t.LocalPosition(); }, Vector3::Zero());
    for (const Vector3& offset : offsets) EXPECT_GE(offset.y, 0.0f);
    EXPECT_EQ(t.LocalPosition(), Vector3::Zero());
}

TEST_F(PunchShakeTest, PunchRotationRestoresTheExactRotation) {
    Transform& t = Make("Icon");
    t.SetLocalEulerAngles({10, 20, 30});
    // Kept as a quaternion so that the later comparisons need no conversion back to Euler angles.
    Quaternion rest = t.LocalRotation();
    Tweens::PunchRotation(t, {0, 0, 25}, 0.5f, 8);
    Frame(0.13f);
    EXPECT_FALSE(t.LocalRotation() == rest);
    // One more second runs well past the 0.5 s duration, so the punch has ended.
    Frames(10, 0.1f);
    EXPECT_TRUE(t.LocalRotation() == rest);
}

TEST_F(PunchShakeTest, ShakeStaysWithinStrengthFadesAndEndsExactlyAtRest) {
    // A fixed seed keeps the random directions, and with them the offsets checked below, the same
    // on each run.
    Random::Seed(7);
    Transform& camera = Make("Camera");
    camera.SetLocalPosition({3, 4, -10});
    auto shake = Tweens::ShakePosition(camera, 1.0f, 0.25f, 20, 90.0f, true);
    auto offsets = Record([&] { return camera.LocalPosition(); }, {3, 4, -10});
    EXPECT_EQ(camera.LocalPosition(), (Vector3{3, 4, -10}));

    bool moved = false;
    for (const Vector3& offset : offsets) {
        EXPECT_EQ(offset.z, 0.0f) << "a float strength shakes in the x-y plane";
        EXPECT_LE(offset.Magnitude(), 0.25f + 1e-5f);
        moved = moved || offset.Magnitude() > 0.1f;
    }
    EXPECT_TRUE(moved);
    const auto& points = shake->Points();
    ASSERT_EQ(points.size(), 20u);
    for (std::size_t i = 0; i < points.size(); ++i) {
        // With fading on, point i keeps (20 - i) / 20 of the strength: point 0 has 0.25, point 10
        // has 0.125 and point 19 has 0.0125.
        EXPECT_NEAR(points[i].Magnitude(), 0.25f * (20 - i) / 20.0f, 1e-5f) << "point " << i;
    }
}

TEST_F(PunchShakeTest, ShakeWithoutFadeOrRandomnessGoesBackAndForthOnOneLine) {
    Random::Seed(3);
    Transform& t = Make("Figure");
    auto shake = Tweens::ShakePosition(t, 0.3f, 0.15f, 25, 0.0f, false);
    // A frame of zero length starts the shake without advancing its time, so its points can be
    // read before it plays.
    Frame(0.0f);
    const auto& points = shake->Points();
    ASSERT_EQ(points.size(), 25u);
    for (std::size_t i = 1; i < points.size(); ++i) {
        // With zero randomness each point is the previous one negated, which keeps them all on one
        // line through rest. Without fading the length stays 0.15 throughout.
        ExpectNear(points[i], points[i - 1] * -1.0f, 1e-5f);
        EXPECT_NEAR(points[i].Magnitude(), 0.15f, 1e-5f);
    }
    Frames(4, 0.1f);
    EXPECT_EQ(t.LocalPosition(), Vector3::Zero());
}

TEST_F(PunchShakeTest, SeededShakesRepeat) {
    Transform& t = Make("Camera");
    auto shakeOnce = [&] {
        // Seeding comes before the shake is created and started, so both runs draw from the same
        // point of the random sequence.
        Random::Seed(42);
        auto shake = Tweens::ShakePosition(t, 0.3f, Vector3{1, 1, 1}, 10, 180.0f);
        Frame(0.0f);
        // Takes a copy, so the returned points do not depend on the shake that is killed next.
        auto points = shake->Points();
        shake->Kill();
        return points;
    };
    auto first = shakeOnce();
    auto second = shakeOnce();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]);
}

TEST_F(PunchShakeTest, ACompletedShakeInTheMiddleEndsAtRestAtOnce) {
    Transform& t = Make("Camera");
    t.SetLocalPosition({1, 1, 0});
    Tweens::ShakeRotation(t, 1.0f, 30.0f, 10);
    auto shake = Tweens::ShakePosition(t, 1.0f, 0.5f, 10);
    Frame(0.33f);
    EXPECT_FALSE(t.LocalPosition() == (Vector3{1, 1, 0}));
    shake->Complete();
    EXPECT_EQ(t.LocalPosition(), (Vector3{1, 1, 0}));
    // Ends the rotation shake, which was still running beside the completed position shake, and
    // must bring it to its own rest.
    TweenManager::KillAll(true);
    EXPECT_TRUE(t.LocalRotation() == Quaternion::Identity());
}

TEST_F(PunchShakeTest, JellyPunchInsideASequence) {
    Transform& panel = Make("Comics");
    panel.SetLocalScale({0, 0, 0});
    auto sequence = Tweens::NewSequence();
    sequence->Append(Tweens::Scale(panel, 1.0f, 0.5f)->SetEase(Ease::OutBack));
    // The punch must take its rest value when it starts, not when it is built: the scale is still
    // 0 here and reaches 1 only after the first tween.
    sequence->Append(*Tweens::PunchScale(panel, {0.2f, 0.2f, 0.2f}, 0.5f, 10, 1.0f));
    Frames(5, 0.1f);
    // 0.0125 s of a 0.5 s punch is the fraction 0.025, which gives sin(pi / 4) and a fade of
    // 0.975, so the scale is about 1.138.
    Frame(0.0125f); // a quarter of the first swing
    EXPECT_NEAR(panel.LocalScale().x, 1.0f + 0.2f * std::sin(3.14159265f * 0.25f) * 0.975f, 1e-4f)
        << "punching from the scale the first tween ended at";
    Frames(10, 0.1f);
    EXPECT_EQ(panel.LocalScale(), Vector3::One());
}
