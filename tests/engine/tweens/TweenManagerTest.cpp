/*
 * Checks which tweens the manager accepts and how often it steps them. Tweens made through Tweens
 * are registered at once, while those made with make_shared are offered by hand through Add. A
 * tween inside a sequence belongs to that sequence, so the manager must not step it as well.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TweenFixture.h"
#include "engine/tweens/Tweens.h"
#include "support/LogCapture.h"

using namespace engine;

using TweenManagerTest = TweenFixture;

TEST_F(TweenManagerTest, StepsInRegistrationOrderAndOncePerUpdate) {
    std::vector<int> order;
    std::vector<ValueTweenPtr<float>> tweens;
    for (int i = 0; i < 3; ++i) {
        tweens.push_back(Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f));
        tweens.back()->OnUpdate([&order, i] { order.push_back(i); });
    }
    TweenManager::Add(tweens[1]); // already registered: no second step
    Frame(0.1f);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST_F(TweenManagerTest, RefusesNestedAndKilledTweens) {
    testing_support::LogCapture log;
    auto killed = std::make_shared<ValueTween<float>>(nullptr, nullptr, 1.0f, 1.0f);
    killed->Kill();
    TweenManager::Add(killed);
    auto sequence = std::make_shared<Sequence>();
    auto nested = std::make_shared<ValueTween<float>>(nullptr, nullptr, 1.0f, 1.0f);
    // Appending hands the tween to the sequence, so the Add below is refused with a warning, as it
    // was for the killed one.
    sequence->Append(nested);
    TweenManager::Add(nested);
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 2u);
}

TEST_F(TweenManagerTest, ATweenAppendedAfterRegistrationIsLeftToItsSequence) {
    float value = 0.0f;
    auto tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    tween->SetEase(Ease::Linear);
    auto sequence = Tweens::NewSequence();
    sequence->AppendInterval(0.5f).Append(tween);
    // The interval takes 0.5 s of the frame and leaves 0.25 s for the tween; a second step by the
    // manager would push the value further.
    Frame(0.75f);
    EXPECT_FLOAT_EQ(value, 0.25f) << "stepped by the sequence only, not also by the manager";
    EXPECT_EQ(TweenManager::ActiveCount(), 1u);
}
