/*
 * Runs coroutines owned by a component and checks at which frame and in which phase each wait
 * ends. StartRoutine runs the body up to its first wait, and later frames resume it: most waits in
 * the update phase, EndOfFrame after the late updates. Stopping, disabling or destroying the owner
 * ends its routines and frees what their frames hold. Logs and flags are passed by reference, so
 * they must live as long as the routines that use them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "CoreTestWorld.h"

using namespace engine;

namespace {

struct Host : Component {};

struct Routines : CoreTestWorld {
    Host* host = nullptr;
    void SetUp() override {
        CoreTestWorld::SetUp();
        host = scene->CreateGameObject("Host")->AddComponent<Host>();
    }
};

Routine WaitScaled(float seconds, std::vector<std::string>& log) {
    log.push_back("begin");
    co_await WaitForSeconds(seconds);
    log.push_back("scaled done");
}

Routine WaitReal(float seconds, std::vector<std::string>& log) {
    co_await WaitForSecondsRealtime(seconds);
    log.push_back("real done");
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child");
    co_await NextFrame();
    log.push_back("child after frame");
}

Routine Parent(std::vector<std::string>& log) {
    log.push_back("parent");
    co_await Child(log);
    log.push_back("parent after child");
}

} // namespace

TEST_F(Routines, RunsAtOnceUpToTheFirstWait) {
    std::vector<std::string> log;
    host->StartRoutine(WaitScaled(0.3f, log));
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    // Two frames of 0.1 s leave the 0.3 s wait unfinished; the third completes it.
    Frames(2);
    EXPECT_EQ(log.size(), 1u);
    Frame();
    EXPECT_EQ(log.back(), "scaled done");
}

TEST_F(Routines, ScaledWaitsStopAtTimeScaleZeroRealOnesDoNot) {
    std::vector<std::string> log;
    Time::SetTimeScale(0.0f);
    host->StartRoutine(WaitScaled(0.2f, log));
    host->StartRoutine(WaitReal(0.2f, log));
    // One second of real time goes by but no scaled time, so only the real-time wait ends. The
    // scaled one still needs its full 0.2 s, which is two frames once the scale is back at 1.
    Frames(10);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "real done"}));
    Time::SetTimeScale(1.0f);
    Frames(2);
    EXPECT_EQ(log.back(), "scaled done");
}

TEST_F(Routines, NestedRoutineRunsInlineAndParentContinuesAfterIt) {
    std::vector<std::string> log;
    host->StartRoutine(Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent", "child"}));
    Frame();
    // Awaiting the child costs no extra frame: the parent goes on in the same frame in which the
    // child ends.
    EXPECT_EQ(log, (std::vector<std::string>{"parent", "child", "child after frame", "parent after child"}));
}

TEST_F(Routines, WaitUntilEndOfFrameAndWaitForAnotherRoutine) {
    std::vector<std::string> log;
    bool flag = false;
    // The coroutine reads its captures through the closure object, so the lambda is kept in a
    // named variable that outlives the routine and is not called as a temporary.
    auto waiter = [&]() -> Routine {
        co_await WaitUntil([&] { return flag; });
        log.push_back("condition");
        co_await EndOfFrame();
        log.push_back("end of frame");
    };
    RoutineHandle first = host->StartRoutine(waiter());
    auto follower = [&]() -> Routine {
        co_await WaitFor(first);
        log.push_back("followed");
    };
    host->StartRoutine(follower());
    Frames(3);
    EXPECT_TRUE(log.empty());
    flag = true;
    Frame();
    // The condition is met in the update phase and the end-of-frame wait finishes later in that
    // same frame. The follower has already had its turn by then, so it sees the first routine
    // finished only in the next frame.
    EXPECT_EQ(log, (std::vector<std::string>{"condition", "end of frame"}));
    Frame();
    EXPECT_EQ(log.back(), "followed");
    EXPECT_FALSE(first.Running());
}

// A condition temporary that owns something is refused at compile time (g++ 12 destroys
// such a temporary of a co_await expression twice); named ones and ones that own nothing
// are accepted.
namespace {
auto OwningCondition() {
    // The shared pointer in the capture makes this a condition that owns something.
    return [held = std::make_shared<int>(0)] { return *held == 0; };
}
// Asks only whether both calls compile for the given type and value category; nothing is run.
template <typename Condition>
constexpr bool AcceptedByWaits = requires(Condition&& condition) {
    WaitUntil(std::forward<Condition>(condition));
    WaitWhile(std::forward<Condition>(condition));
};
} // namespace
// A plain decltype stands for a temporary and must be refused. The reference forms below stand for
// named conditions and are accepted, as is a lambda without captures.
static_assert(!AcceptedByWaits<decltype(OwningCondition())>);
static_assert(AcceptedByWaits<decltype(OwningCondition())&>);
static_assert(AcceptedByWaits<std::function<bool()>&>);
static_assert(AcceptedByWaits<decltype([] { return true; })>);

TEST_F(Routines, ConditionsThatHoldReferencesReleaseThemOnce) {
    Host* target = scene->CreateGameObject("Target")->AddComponent<Host>();
    auto held = std::make_shared<int>(0);
    auto waiter = [&]() -> Routine {
        WeakRef<Host> watched(target);
        auto ready = [watched, held] { return !watched || *held > 0; };
        co_await WaitUntil(ready);
        auto busy = [watched, held] { return watched && *held < 2; };
        co_await WaitWhile(busy);
    };
    // At 0 the routine waits for ready, at 1 it moves on to the busy wait, and at 2 it ends.
    // Repeating the run would show up a reference lost or left over by an earlier round.
    for (int run = 0; run < 3; ++run) {
        *held = 0;
        RoutineHandle handle = host->StartRoutine(waiter());
        Frame();
        *held = 1;
        Frame();
        *held = 2;
        Frames(2);
        EXPECT_FALSE(handle.Running());
        // Only the test's own pointer is left: the routine captures it by reference, and the
        // copies inside both conditions are gone.
        EXPECT_EQ(held.use_count(), 1);
        // The life token of the watched object is still whole.
        WeakRef<Host> again(target);
        EXPECT_EQ(again.Get(), target);
    }
    // Stopped while waiting, the frame lets go of its copies too.
    RoutineHandle stopped = host->StartRoutine(waiter());
    Frame();
    host->StopRoutine(stopped);
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(Routines, StopOneStopAllAndStopOnDisableOrDestroy) {
    std::vector<std::string> log;
    RoutineHandle a = host->StartRoutine(WaitScaled(0.1f, log));
    host->StopRoutine(a);
    // Stopping takes effect at once, without waiting for a frame.
    EXPECT_FALSE(a.Running());
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));

    RoutineHandle b = host->StartRoutine(WaitScaled(0.1f, log));
    host->SetEnabled(false);
    EXPECT_FALSE(b.Running());
    // Enabling the owner again does not revive a routine that was stopped by disabling it.
    host->SetEnabled(true);
    Frames(3);
    EXPECT_EQ(log.back(), "begin");

    // The object lives until the end of the frame, so wait longer than that.
    RoutineHandle c = host->StartRoutine(WaitScaled(0.5f, log));
    GameObject::Destroy(host->gameObject());
    Frames(3);
    EXPECT_FALSE(c.Running());
    EXPECT_EQ(log.back(), "begin");
}

TEST_F(Routines, RoutineThatDisablesItsOwnerStopsSafely) {
    int steps = 0;
    auto selfStop = [&]() -> Routine {
        co_await NextFrame();
        ++steps;
        // Ends the routine from inside its own step. The coroutine frame must stay alive until
        // that step reaches its next wait, or the lines after this call would run on freed memory.
        host->gameObject()->SetActive(false);
        ++steps; // the current step finishes; nothing runs after the next wait
        co_await NextFrame();
        ++steps;
    };
    host->StartRoutine(selfStop());
    Frames(3);
    EXPECT_EQ(steps, 2);
}

TEST_F(Routines, StartingOnAnInactiveComponentIsRefused) {
    std::vector<std::string> log;
    host->gameObject()->SetActive(false);
    RoutineHandle handle = host->StartRoutine(WaitScaled(0.1f, log));
    EXPECT_FALSE(handle.Running());
    // Not even "begin" is logged: the routine is refused before its body starts.
    EXPECT_TRUE(log.empty());
}

// What a sleeping frame loop asks: when is the next routine due?
TEST_F(Routines, NextWakeNamesTheEarliestTimerOrTheNextFrame) {
    std::vector<std::string> log;
    EXPECT_FALSE(RoutineRunner::NextWake().nextFrame);
    // With nothing waiting, the answer is an infinite time, so a caller may sleep until something
    // else wakes it.
    EXPECT_EQ(RoutineRunner::NextWake().seconds, std::numeric_limits<double>::infinity());
    Time::SetTimeScale(2.0f);
    host->StartRoutine(WaitScaled(0.6f, log)); // 0.3 s of real time at double speed
    host->StartRoutine(WaitReal(0.5f, log));
    RoutineRunner::Wake wake = RoutineRunner::NextWake();
    EXPECT_FALSE(wake.nextFrame);
    EXPECT_NEAR(wake.seconds, 0.3, 1e-6);
    Frame();
    // The 0.1 s frame used 0.2 scaled seconds; the remaining 0.4 take 0.2 s of real time at double
    // speed.
    EXPECT_NEAR(RoutineRunner::NextWake().seconds, 0.2, 1e-6); // 0.4 scaled seconds left
    Time::SetTimeScale(0.0f); // scaled waits never end now; the real one still does
    // The real-time wait has used 0.1 s of its 0.5 s and is now the only timer that can end.
    EXPECT_NEAR(RoutineRunner::NextWake().seconds, 0.4, 1e-6);
    host->StartRoutine(Parent(log)); // waits for the next frame
    // A routine waiting for the next frame takes priority over timers, however soon they are due.
    EXPECT_TRUE(RoutineRunner::NextWake().nextFrame);
    Time::SetTimeScale(1.0f);
}
