/*
 * Starts tweens on the transforms of a test scene, steps the shared manager by hand and compares
 * position, scale or rotation at chosen moments. A linear ease makes the expected midpoints plain
 * interpolation between start and end. The tweens run in world or local space, so parented objects
 * show that the two are converted correctly. The fixture empties the manager on teardown, before
 * its scene is destroyed.
 */
#include <gtest/gtest.h>

#include "TransformFixture.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"

using namespace engine;

using TransformTweensTest = TransformFixture;

TEST_F(TransformTweensTest, WorldAndLocalMoves) {
    Transform& parent = Make("Parent");
    parent.SetPosition({10, 0, 0});
    Transform& child = Make("Child", &parent);
    child.SetLocalPosition({1, 1, 0});

    // The unrotated, unscaled parent puts the child at world (11, 1, 0), so half way to (20, 4, 0)
    // is (15.5, 2.5, 0).
    Tweens::Move(child, {20, 4, 0}, 1.0f)->SetEase(Ease::Linear);
    Frame(0.5f);
    ExpectNear(child.Position(), {15.5f, 2.5f, 0});
    Frame(0.5f);
    ExpectNear(child.Position(), {20, 4, 0});
    ExpectNear(child.LocalPosition(), {10, 4, 0});

    Tweens::LocalMove(child, {0, 0, 0}, 1.0f)->SetEase(Ease::Linear);
    Frame(0.25f);
    ExpectNear(child.LocalPosition(), {7.5f, 3.0f, 0});
    // This frame is longer than the 0.75 s left; the tween still stops at local zero, which is the
    // parent's own position.
    Frame(1.0f);
    ExpectNear(child.Position(), {10, 0, 0});
}

TEST_F(TransformTweensTest, PerAxisMovesLeaveTheOtherAxesAlone) {
    Transform& t = Make("Mover");
    t.SetLocalPosition({0, 0, 3});
    Tweens::LocalMoveX(t, 4.0f, 1.0f)->SetEase(Ease::Linear);
    // Both tweens run on one transform, so each must write its own axis only. After 0.5 s, x is
    // half way to 4 and y a quarter of the way to -2.
    Tweens::MoveY(t, -2.0f, 2.0f)->SetEase(Ease::Linear);
    Frame(0.5f);
    ExpectNear(t.LocalPosition(), {2.0f, -0.5f, 3.0f});
    Frame(1.5f);
    ExpectNear(t.LocalPosition(), {4.0f, -2.0f, 3.0f});

    Tweens::LocalMoveZ(t, 1.0f, 1.0f)->SetEase(Ease::Linear);
    Tweens::ScaleY(t, 3.0f, 1.0f)->SetEase(Ease::Linear);
    Frame(0.5f);
    ExpectNear(t.LocalPosition(), {4.0f, -2.0f, 2.0f});
    ExpectNear(t.LocalScale(), {1.0f, 2.0f, 1.0f});
}

TEST_F(TransformTweensTest, ScaleToAVectorOrAUniformValue) {
    Transform& t = Make("Panel");
    t.SetLocalScale({0, 0, 0});
    Tweens::Scale(t, 1.0f, 0.3f)->SetEase(Ease::OutBack);
    Frame(0.15f);
    EXPECT_GT(t.LocalScale().x, 1.0f) << "the out-back ease overshoots half way";
    Frame(0.15f);
    // A tolerance of zero demands that the last step writes the end value itself, not an eased
    // result close to it.
    ExpectNear(t.LocalScale(), {1, 1, 1}, 0.0f);

    Tweens::Scale(t, Vector3{2, 3, 1}, 1.0f)->SetEase(Ease::Linear);
    Frame(0.5f);
    ExpectNear(t.LocalScale(), {1.5f, 2.0f, 1.0f});
}

TEST_F(TransformTweensTest, RotationTakesTheShortWayOrSpinsThroughEulerAngles) {
    Transform& figure = Make("Figure");
    // A character turn: half way to 180 degrees about y, then the rest.
    auto sequence = Tweens::NewSequence();
    sequence->Append(Tweens::LocalRotate(figure, {0, 90, 0}, 0.5f)->SetEase(Ease::Linear));
    sequence->Append(Tweens::LocalRotate(figure, {0, 180, 0}, 0.5f)->SetEase(Ease::Linear));
    Frame(0.25f);
    EXPECT_NEAR(figure.LocalEulerAngles().y, 45.0f, 1e-3f);
    // The second turn must read its start when its turn comes: half way from 90 to 180 is 135,
    // while a start read on appending would give 90.
    Frame(0.5f);
    EXPECT_NEAR(figure.LocalEulerAngles().y, 135.0f, 1e-3f);
    Frame(0.25f);
    ExpectNear(figure.LocalEulerAngles(), {0, 180, 0}, 1e-3f);

    Transform& wheel = Make("Wheel");
    wheel.SetLocalEulerAngles({0, 0, 0});
    Tweens::LocalRotate(wheel, {0, 0, 270}, 1.0f)->SetEase(Ease::Linear);
    Frame(0.5f);
    EXPECT_NEAR(wheel.LocalEulerAngles().z, 315.0f, 1e-3f) << "shortest: -45 degrees, not +135";
    // Drops the half-finished tween, which would otherwise go on writing the same rotation as the
    // next one.
    TweenManager::KillAll();

    wheel.SetLocalEulerAngles({0, 0, 0});
    Tweens::LocalRotate(wheel, {0, 0, 720}, 1.0f, Tweens::RotateMode::Euler)->SetEase(Ease::Linear);
    Frame(0.375f); // 270 degrees into two full turns
    EXPECT_NEAR(wheel.LocalEulerAngles().z, 270.0f, 1e-2f);
    Frame(0.625f);
    // Two full turns make a half angle of 360 degrees, whose cosine is 1. Checking w avoids an
    // Euler angle that could read as 0 or just under 360.
    EXPECT_NEAR(wheel.LocalRotation().w, 1.0f, 1e-5f);
}

TEST_F(TransformTweensTest, WorldRotationUnderARotatedParent) {
    Transform& parent = Make("Parent");
    parent.SetLocalEulerAngles({0, 0, 90});
    Transform& child = Make("Child", &parent);
    Tweens::Rotate(child, {0, 0, 180}, 1.0f)->SetEase(Ease::Linear);
    // The child starts at the parent's 90 degrees in world space, so half way to 180 is 135. At
    // the end, 180 less the parent's 90 leaves 90 locally.
    Frame(0.5f);
    EXPECT_NEAR(child.EulerAngles().z, 135.0f, 1e-3f);
    Frame(0.5f);
    EXPECT_NEAR(child.LocalEulerAngles().z, 90.0f, 1e-3f);
}
