/*
 * Pins down how a tween ends: Kill leaves the value where it is, while Complete jumps to the end
 * state and runs the callbacks still due. The fixture's tween drives one float and logs its
 * callbacks, so a test can compare both the value and the order of events. Later tests end tweens
 * through TweenManager, or from callbacks while a frame is being stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/tweens/Tweens.h"

using namespace engine;

namespace {

struct KillCompleteTest : TweenFixture {
    float value = 0.0f;
    std::vector<std::string> events;

    // Linear ease keeps the expected numbers simple: 0.3 s of a one-second tween from 0 to 10
    // gives 3. The lambdas hold the fixture's this pointer, so the tween may only step while the
    // fixture lives.
    ValueTweenPtr<float> Track(float end, float duration) {
        auto tween = Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
        tween->SetEase(Ease::Linear)
            .OnStart([this] { events.push_back("start"); })
            .OnComplete([this] { events.push_back("complete"); })
            .OnKill([this] { events.push_back("kill"); });
        return tween;
    }
};

using Events = std::vector<std::string>;

} // namespace

TEST_F(KillCompleteTest, KillStopsWhereItIsWithoutCompleting) {
    auto tween = Track(10.0f, 1.0f);
    Frame(0.3f);
    tween->Kill();
    EXPECT_FLOAT_EQ(value, 3.0f);
    EXPECT_EQ(events, (Events{"start", "kill"}));
    EXPECT_FALSE(tween->IsActive());
    Frame(1.0f);
    tween->Complete(); // inert once killed
    EXPECT_FLOAT_EQ(value, 3.0f);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(KillCompleteTest, CompleteJumpsToTheEndAndRunsTheCallbacks) {
    auto tween = Track(10.0f, 1.0f);
    Frame(0.3f);
    tween->Complete();
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(events, (Events{"start", "complete", "kill"}));
    EXPECT_FALSE(tween->IsActive());
    EXPECT_TRUE(tween->IsComplete());
}

TEST_F(KillCompleteTest, CompleteBeforeTheFirstUpdateStartsAndEndsAtOnce) {
    value = 4.0f;
    auto tween = Track(10.0f, 1.0f);
    // The delay is far from over and no frame has run, yet Complete must still log "start" before
    // "complete" and reach 10.
    tween->SetDelay(5.0f);
    tween->Complete();
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(events, (Events{"start", "complete", "kill"}));
}

TEST_F(KillCompleteTest, KillWithCompleteIsComplete) {
    auto tween = Track(10.0f, 1.0f);
    tween->Kill(true);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(events, (Events{"start", "complete", "kill"}));
}

TEST_F(KillCompleteTest, CompleteTakesTheEndStateOfTheLastLoop) {
    struct Case {
        int loops;
        LoopType type;
        float expected;
    };
    // An even number of yoyo passes finishes back at the start value, an odd number at the end
    // value: two passes go 0 to 10 to 0.
    const Case cases[] = {
        {3, LoopType::Restart, 10.0f},
        {2, LoopType::Yoyo, 0.0f},
        {3, LoopType::Yoyo, 10.0f},
        {-1, LoopType::Yoyo, 10.0f}, // infinite: the end of the current (first) loop
    };
    for (const Case& c : cases) {
        value = 0.0f;
        auto tween = Track(10.0f, 1.0f);
        tween->SetLoops(c.loops, c.type);
        // Half a second stays inside the first loop, which is what makes 10 the answer for the
        // infinite case.
        Frame(0.5f);
        tween->Complete();
        EXPECT_EQ(value, c.expected) << c.loops << " loops";
        EXPECT_FALSE(tween->IsActive());
    }
}

TEST_F(KillCompleteTest, CompleteFromItsOwnUpdateCallbackTakesEffectAfterTheStep) {
    auto tween = Track(10.0f, 1.0f);
    tween->OnUpdate([&] {
        // The 0.25 s frame sets value to 2.5, which passes the threshold, so Complete is called
        // while the tween is still stepping. The jump to 10 must not be overwritten by that step,
        // and the end callbacks must run once.
        if (value >= 2.0f) tween->Complete();
    });
    Frame(0.25f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(events, (Events{"start", "complete", "kill"}));
}

TEST_F(KillCompleteTest, KillFromItsOwnStartCallbackStopsAtOnce) {
    auto tween = Track(10.0f, 1.0f);
    // This replaces the start callback set by Track, which is why the log holds "kill" and no
    // "start".
    tween->OnStart([&] { tween->Kill(); });
    Frame(0.5f);
    EXPECT_EQ(value, 0.0f) << "the rest of the step is skipped";
    EXPECT_EQ(events, (Events{"kill"}));
}

TEST_F(KillCompleteTest, ManagerEndsByTargetIdOrAll) {
    struct Holder : Object {};
    Holder a;
    Holder b;
    int completed = 0;
    auto make = [&](const Object* target, std::string id) {
        // The getter and setter are dummies, as only the bookkeeping by target and id matters
        // here.
        auto tween = Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f, target);
        tween->SetId(std::move(id)).OnComplete([&] { ++completed; });
        return tween;
    };
    auto a1 = make(&a, "");
    auto a2 = make(&a, "bar");
    auto b1 = make(&b, "bar");
    auto none = make(nullptr, "other");
    EXPECT_TRUE(TweenManager::IsTweening(&a));
    EXPECT_EQ(TweenManager::ActiveCount(), 4u);

    EXPECT_EQ(TweenManager::Kill(&a, false), 2);
    EXPECT_FALSE(a1->IsActive());
    EXPECT_FALSE(a2->IsActive());
    EXPECT_FALSE(TweenManager::IsTweening(&a));
    EXPECT_EQ(completed, 0);

    // Two tweens were given this id, but a2 already ended with its target, so the count is 1.
    // Passing true completes b1 and raises completed.
    EXPECT_EQ(TweenManager::KillById("bar", true), 1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(b1->IsActive());

    EXPECT_EQ(TweenManager::KillAll(true), 1);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
}

TEST_F(KillCompleteTest, KillingFromACallbackDuringAnUpdateSkipsTheKilledTween) {
    float other = 0.0f;
    auto second = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
    auto first = Track(10.0f, 1.0f);
    // `third` is registered after `first`, so its update in this frame is already skipped.
    auto third = Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f);
    float killedAt = -1.0f;
    first->OnUpdate([&] { third->Kill(); });
    // Starts at -1 and heads for 1, so any step at all lifts killedAt above -1. That shows the
    // kill did not cut the frame short for tweens registered later.
    auto fourth = Tweens::To([&] { return killedAt; }, [&](float v) { killedAt = v; }, 1.0f, 1.0f);
    Frame(0.5f);
    EXPECT_FALSE(third->IsActive());
    EXPECT_GT(killedAt, -1.0f) << "tweens after the killed one still step";
    EXPECT_GT(other, 0.0f);
    EXPECT_EQ(TweenManager::ActiveCount(), 3u);
}

TEST_F(KillCompleteTest, TweensMadeDuringAnUpdateStartOnTheNext) {
    ValueTweenPtr<float> late;
    float lateValue = 0.0f;
    Tweens::DelayedCall(0.5f, [&] {
        late = Tweens::To([&] { return lateValue; }, [&](float v) { lateValue = v; }, 1.0f, 1.0f);
        late->SetEase(Ease::Linear);
    });
    // The delayed call fires in this frame and creates the tween, which must not also be stepped
    // by the remainder of the same frame. The next 0.25 s then counts in full and gives 0.25.
    Frame(0.5f);
    ASSERT_TRUE(late);
    EXPECT_EQ(lateValue, 0.0f);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(lateValue, 0.25f);
}
