/*
 * Follows single tweens through their whole life: delay, start value, easing, loops, pause and
 * completion. A tween reads its start through a getter when it begins and writes through a setter
 * on the steps after that, so the tests watch plain variables. Time moves only when Frame is
 * called, which makes the expected values exact. Tweens made through Tweens are stepped by the
 * manager; the last test steps one directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TweenFixture.h"
#include "engine/tweens/Tweens.h"

using namespace engine;

namespace {

struct ValueTweenTest : TweenFixture {
    float value = 0.0f;
    // Counts setter calls, so that a test can tell no write at all from a write of the same value.
    int writes = 0;

    // The tween captures the fixture, reading and writing value, and is already registered when it
    // is returned. Linear easing keeps the expected numbers simple.
    ValueTweenPtr<float> Linear(float end, float duration) {
        auto tween = Tweens::To([this] { return value; }, [this](float v) {
            value = v;
            ++writes;
        }, end, duration);
        tween->SetEase(Ease::Linear);
        return tween;
    }
};

} // namespace

TEST_F(ValueTweenTest, ExactValuesAtChosenTimes) {
    value = 2.0f;
    Linear(10.0f, 2.0f);
    EXPECT_EQ(value, 2.0f) << "nothing happens before the first update";
    Frame(0.5f);
    EXPECT_FLOAT_EQ(value, 4.0f);
    Frame(1.0f);
    EXPECT_FLOAT_EQ(value, 8.0f);
    Frame(1.0f); // overshooting the end lands exactly on it
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
    int before = writes;
    Frame(1.0f);
    EXPECT_EQ(writes, before) << "a finished tween is never stepped again";
}

TEST_F(ValueTweenTest, StartValueIsReadWhenTheDelayEnds) {
    auto tween = Linear(10.0f, 1.0f);
    tween->SetDelay(0.5f);
    Frame(0.25f);
    value = 6.0f; // changed during the delay: the tween starts from here
    EXPECT_EQ(writes, 0);
    // The first 0.25 s uses up the delay and the rest goes into the tween: 6 + (10 - 6) * 0.25 =
    // 7.
    Frame(0.5f); // 0.25 s into the tween
    EXPECT_FLOAT_EQ(tween->StartValue(), 6.0f);
    EXPECT_FLOAT_EQ(value, 7.0f);
}

TEST_F(ValueTweenTest, DefaultEaseIsOutQuad) {
    // Replaces the helper's linear ease. Out-quad at half time gives 1 - 0.5 * 0.5 = 0.75.
    Linear(1.0f, 1.0f)->SetEase(DEFAULT_EASE);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(value, 0.75f);
    auto plain = Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f);
    EXPECT_EQ(plain->GetEase(), Ease::OutQuad);
}

TEST_F(ValueTweenTest, FromAndRelative) {
    value = 5.0f;
    // The given start replaces the current 5, so half way is 1 + (2 - 1) * 0.5 = 1.5.
    Linear(2.0f, 1.0f)->SetFrom(1.0f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(value, 1.5f);
    TweenManager::KillAll();

    value = 5.0f;
    auto relative = Linear(2.0f, 1.0f);
    // Turns the end value into an offset from the start: 5 + 2 = 7, which EndValue reports once
    // the tween has started.
    relative->SetRelative();
    Frame(0.5f);
    EXPECT_FLOAT_EQ(value, 6.0f);
    EXPECT_FLOAT_EQ(relative->EndValue(), 7.0f);
    Frame(0.5f);
    EXPECT_EQ(value, 7.0f);
}

TEST_F(ValueTweenTest, VectorAndColourValues) {
    Vector3 position;
    Color colour = Color::White();
    Tweens::To([&] { return position; }, [&](Vector3 v) { position = v; }, Vector3{4, -2, 1}, 1.0f)
        ->SetEase(Ease::Linear);
    Tweens::To([&] { return colour; }, [&](Color c) { colour = c; }, Color::Clear(), 1.0f)->SetEase(Ease::Linear);
    // A quarter of the way from opaque white to clear leaves 0.75 in each channel checked.
    Frame(0.25f);
    EXPECT_FLOAT_EQ(position.x, 1.0f);
    EXPECT_FLOAT_EQ(position.y, -0.5f);
    EXPECT_FLOAT_EQ(colour.a, 0.75f);
    EXPECT_FLOAT_EQ(colour.r, 0.75f);
    Frame(1.0f);
    EXPECT_EQ(position, (Vector3{4, -2, 1}));
    EXPECT_EQ(colour, Color::Clear());
}

TEST_F(ValueTweenTest, CountersRoundAndEndExactly) {
    std::vector<int> seen;
    Tweens::Counter(0, 10, 1.0f, [&](int v) { seen.push_back(v); })->SetEase(Ease::Linear);
    Frame(0.26f); // 2.6 rounds to 3
    Frame(0.5f);  // 7.6 rounds to 8
    Frame(1.0f);
    EXPECT_EQ(seen, (std::vector<int>{3, 8, 10}));

    int big = 0;
    // Floats near two billion are 128 apart, so the seven steps between these ends would vanish if
    // the counter ran on floats.
    Tweens::Counter(2'000'000'000, 2'000'000'007, 1.0f, [&](int v) { big = v; })->SetEase(Ease::Linear);
    Frame(0.5f);
    EXPECT_EQ(big, 2'000'000'004); // 3.5 rounds away from zero: no float precision loss
    Frame(0.5f);
    EXPECT_EQ(big, 2'000'000'007);

    float f = -1.0f;
    Tweens::Counter(1.0f, 3.0f, 2.0f, [&](float v) { f = v; })->SetEase(Ease::Linear);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(f, 1.5f);
}

TEST_F(ValueTweenTest, RestartAndYoyoLoops) {
    struct Case {
        LoopType type;
        int loops;
        std::vector<float> expected; // after each 0.5 s frame of a 1 s tween from 0 to 1
    };
    // A value on a loop boundary belongs to the loop that ends, so frame two reads 1 even with
    // Restart. Yoyo runs every second loop backwards, so two loops finish at 0 and three at 1.
    const Case cases[] = {
        {LoopType::Restart, 2, {0.5f, 1.0f, 0.5f, 1.0f}},
        {LoopType::Yoyo, 2, {0.5f, 1.0f, 0.5f, 0.0f}},
        {LoopType::Yoyo, 3, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f}},
    };
    for (const Case& c : cases) {
        // Clears the manager before the new tween is made, since the callbacks refer to locals of
        // a single pass.
        TweenManager::KillAll();
        value = 0.0f;
        int steps = 0;
        bool completed = false;
        auto tween = Linear(1.0f, 1.0f);
        tween->SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] { completed = true; });
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            Frame(0.5f);
            EXPECT_FLOAT_EQ(value, c.expected[i]) << "loops " << c.loops << " frame " << i;
        }
        // The last loop counts as a step too, besides raising the completion callback.
        EXPECT_EQ(steps, c.loops);
        EXPECT_TRUE(completed);
        EXPECT_FALSE(tween->IsActive());
    }
}

TEST_F(ValueTweenTest, OneLongFrameCrossesSeveralLoopsInOrder) {
    int steps = 0;
    auto tween = Linear(1.0f, 1.0f);
    tween->SetLoops(4, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    // Two whole loops pass within this one update. The third runs forwards again, so the 0.25 s
    // left over gives 0.25; a backward loop would give 0.75.
    Frame(2.25f);
    EXPECT_EQ(steps, 2);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_EQ(tween->CompletedLoops(), 2);
}

TEST_F(ValueTweenTest, InfiniteLoopsNeverComplete) {
    bool completed = false;
    auto tween = Linear(1.0f, 1.0f);
    tween->SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
    Frames(101, 0.5f); // half way through loop 51
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(tween->IsPlaying());
    EXPECT_TRUE(std::isinf(tween->Duration()));
}

TEST_F(ValueTweenTest, UnscaledTweensIgnoreTheTimeScale) {
    float scaled = 0.0f;
    float unscaled = 0.0f;
    Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f)->SetEase(Ease::Linear);
    Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f)
        ->SetEase(Ease::Linear)
        .SetUpdate(true);
    // Scaled time advances by 0 and unscaled time by 0.5 s. The next frame adds 0.25 s and 0.5 s.
    Frame(0.5f, 0.0f);
    EXPECT_EQ(scaled, 0.0f) << "scaled time stopped: not even started";
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    Frame(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(scaled, 0.25f);
    EXPECT_EQ(unscaled, 1.0f);
}

TEST_F(ValueTweenTest, PauseKeepsThePlaceAndPlayResumes) {
    auto tween = Linear(1.0f, 1.0f);
    Frame(0.25f);
    tween->Pause();
    // The pause lasts 1.25 s, longer than the whole tween, so any time leaking through would show.
    Frames(5, 0.25f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_TRUE(tween->IsPaused());
    tween->Play();
    Frame(0.25f);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(ValueTweenTest, ZeroDurationJumpsToTheEndOnTheFirstUpdate) {
    bool completed = false;
    Linear(3.0f, 0.0f)->OnComplete([&] { completed = true; });
    // Even a frame of no length is enough to write the end value and complete.
    Frame(0.0f);
    EXPECT_EQ(value, 3.0f);
    EXPECT_TRUE(completed);
}

TEST_F(ValueTweenTest, ADirectlyMadeTweenIsSteppedByItsOwner) {
    auto tween = std::make_shared<ValueTween<float>>([this] { return value; }, [this](float v) { value = v; }, 4.0f, 2.0f);
    tween->SetEase(Ease::Linear);
    Frame(1.0f);
    EXPECT_EQ(value, 0.0f) << "not registered: the manager does not step it";
    // Starts the tween from 0 and moves it 1 s into its 2 s, half way to 4.
    tween->Step(1.0f);
    EXPECT_FLOAT_EQ(value, 2.0f);
    // Goto takes a time from the start, not a further step: 1.5 s of 2 s gives 3, where another
    // 1.5 s on top would have reached 4. It also leaves the tween paused.
    tween->Goto(1.5f);
    EXPECT_FLOAT_EQ(value, 3.0f);
    EXPECT_TRUE(tween->IsPaused());
}
