/*
 * Tests how a figure patrols, moves and reacts to being stopped, in frames of a quarter second.
 * The fixture shrinks the roaming area to one point, so the random patrol target is known in
 * advance. MakeFigure's long default start delay keeps a figure from patrolling by itself; tests
 * of the patrol shorten it before the first Step, while others call the movement directly. What
 * happened is read from the state, the position and the animator's Speed value.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "game/motel/set/MotelSetWorld.h"

using engine::GameObject;
using engine::Vector3;

// One figure whose roaming area is a single point, so its patrol target is known.
struct MiniCharacterControllerTest : MotelSetWorld {
    MiniCharacterController* figure = nullptr;

    void SetUp() override {
        MotelSetWorld::SetUp();
        engine::Random::Seed(11);
        figure = MakeFigure(*MakeModel(5));
        figure->patrolFrequency = 8.0f;
        figure->hurtRecoveryDuration = 1.5f;
        RoamTo({3.0f, 0.0f, 0.0f});
    }
    void RoamTo(Vector3 point) {
        // With both ends of each range equal, a draw within them can give only this point. The z
        // of the point is not used.
        figure->movement->positionBoundaryX = {point.x, point.x};
        figure->movement->positionBoundaryY = {point.y, point.y};
    }
    // Frames until the figure is back in PATROL; their time in seconds.
    float StepUntilPatrolling() {
        int frames = 0;
        // The limit of 100 frames, 25 seconds, ends the wait for a figure that never recovers; the
        // caller's upper bound then fails instead of the test hanging.
        while (figure->CurrentState() != MiniCharacterController::State::PATROL && frames < 100) {
            Step();
            ++frames;
        }
        return frames * STEP;
    }
};

TEST_F(MiniCharacterControllerTest, WaitsItsStartDelayThenMovesAtOnce) {
    figure->startDelay = 1.0f;
    // The delay starts to run within the first frame, so four frames count as three quarters of a
    // second. The two after them take it past 1 s.
    Step(4);
    EXPECT_FALSE(figure->movement->IsMoving()) << "0.75 s of a 1 s start delay";
    Step(2);
    EXPECT_TRUE(figure->movement->IsMoving());
    EXPECT_FLOAT_EQ(SpeedOf(figure), MiniCharacterPrefab::WALK_VELOCITY) << "3 units away is walked";
}

TEST_F(MiniCharacterControllerTest, AStoppedFigureStandsStillHurtThenPatrolsAgainOneSecondLater) {
    figure->startDelay = 1.0f;
    Step(6);
    ASSERT_TRUE(figure->movement->IsMoving());
    Step(2);
    figure->StopMotion();
    const Vector3 stoppedAt = PositionOf(figure);
    // State and speed change within the call itself, before another frame runs. The animator is
    // checked only after the Step below.
    EXPECT_EQ(figure->CurrentState(), MiniCharacterController::State::HURT);
    EXPECT_FLOAT_EQ(SpeedOf(figure), 0.0f);

    Step();
    EXPECT_TRUE(figure->animator->IsInState("Hurt"));
    figure->StopMotion(); // a second tap while hurt changes nothing
    // Counted from the second tap, the recovery may take 6 to 8 frames, 1.5 to 2 seconds.
    const float recovery = StepUntilPatrolling();
    EXPECT_GE(recovery, 1.5f);
    EXPECT_LE(recovery, 1.5f + 2 * STEP);
    EXPECT_EQ(PositionOf(figure), stoppedAt) << "no step while hurt";
    EXPECT_FALSE(figure->movement->IsMoving());

    // A new target away from the stopping place makes sure that the next patrol has somewhere to
    // go.
    RoamTo({-2.0f, 0.5f, 0.0f});
    Step(3);
    EXPECT_FALSE(figure->movement->IsMoving()) << "0.75 s after recovering";
    EXPECT_EQ(PositionOf(figure), stoppedAt);
    Step(2);
    EXPECT_TRUE(figure->movement->IsMoving()) << "1.25 s after recovering";
    EXPECT_NE(PositionOf(figure), stoppedAt);
}

TEST_F(MiniCharacterControllerTest, FarTargetsAreRunToAndNearOnesWalkedToOverDistanceOverVelocity) {
    struct Case {
        float distance;
        float velocity;
    };
    // The first two cases stand on either side of the limit: 5.0 already counts as far, 4.9 does
    // not.
    const Case cases[] = {
        {5.0f, MiniCharacterPrefab::RUN_VELOCITY},
        {4.9f, MiniCharacterPrefab::WALK_VELOCITY},
        {6.4f, MiniCharacterPrefab::RUN_VELOCITY},
        {0.5f, MiniCharacterPrefab::WALK_VELOCITY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        MiniCharacterController* runner = MakeFigure(*MakeModel(6), 0.5f);
        runner->transform()->SetLocalPosition({-3.0f, -2.0f, 0.0f});
        // The steps 0.6 and 0.8 form a direction of length 1, so the target lies exactly
        // `distance` away: for 5.0 it is (0, -6).
        const Vector3 target{-3.0f + c.distance * 0.6f, -2.0f - c.distance * 0.8f, 0.0f};
        runner->movement->positionBoundaryX = {target.x, target.x};
        runner->movement->positionBoundaryY = {target.y, target.y};
        EXPECT_EQ(runner->movement->IsPositionFar(target), c.velocity == MiniCharacterPrefab::RUN_VELOCITY);
        // Stopping at the first moving frame fixes where the frame count below begins.
        for (int frame = 0; frame < 4 && !runner->movement->IsMoving(); ++frame) Step();
        ASSERT_TRUE(runner->movement->IsMoving());
        EXPECT_FLOAT_EQ(SpeedOf(runner), c.velocity);
        // The move has had the frame it began in; it lasts distance / velocity seconds.
        const float duration = c.distance / c.velocity;
        // One frame is taken off for the one already spent and one to stop short of the end. A
        // move of 1.6 s is 6.4 frames, rounded up to 7: after 5 more frames it has had 1.5 s and
        // is still going, and the next one completes it.
        const int framesWithin = static_cast<int>(std::ceil(duration / STEP)) - 2;
        Step(framesWithin);
        EXPECT_GT(std::hypot(PositionOf(runner).x - target.x, PositionOf(runner).y - target.y), 1e-3f)
            << "still on the way within distance / velocity";
        Step(1);
        EXPECT_NEAR(PositionOf(runner).x, target.x, 1e-4f);
        EXPECT_NEAR(PositionOf(runner).y, target.y, 1e-4f);
        EXPECT_FLOAT_EQ(SpeedOf(runner), 0.0f);
        GameObject::Destroy(runner->gameObject());
    }
}

TEST_F(MiniCharacterControllerTest, FacesTheWayItGoesByAHalfTurn) {
    struct Case {
        float targetX;
        float turn;
    };
    // Going right turns the figure by 180 degrees and going left leaves it at 0. The repeated -1
    // sends it to where it already stands, which must not turn it.
    const Case cases[] = {{2.0f, 180.0f}, {-1.0f, 0.0f}, {-1.0f, 0.0f}, {3.0f, 180.0f}};
    for (const Case& c : cases) {
        figure->movement->WalkTo({c.targetX, 0.0f, 0.0f});
        Step(40);
        EXPECT_NEAR(figure->transform()->LocalEulerAngles().y, c.turn, 1e-3f) << c.targetX;
    }
}

TEST_F(MiniCharacterControllerTest, AStoppedMoveEndsWhereItIsWithSpeedZero) {
    figure->movement->RunTo({6.0f, 0.0f, 0.0f});
    Step(2);
    figure->movement->StopMovement();
    const Vector3 stopped = PositionOf(figure);
    Step(8);
    EXPECT_EQ(PositionOf(figure), stopped);
    EXPECT_FLOAT_EQ(SpeedOf(figure), 0.0f);
    // The figure had left the origin, so the standstill above is not that of a figure that never
    // set off.
    EXPECT_GT(stopped.x, 0.0f);
}
