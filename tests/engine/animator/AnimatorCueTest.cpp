/*
 * Checks when an animator calls its cue receivers while it plays, in small frames, in one big step
 * across states, and when a receiver interferes with the animator. The fixture loads one
 * controller and gives three function names the same recorder, which adds each call to a list in
 * the order it happens. Some tests then replace or remove a receiver to copy the whole cue, switch
 * the animator off or step it from inside.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimatorTestWorld.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// The draw animation's shape: sounds at authored moments, then the result panel; it
// runs into a looping idle with a cue of its own.
const char* const kDraw = R"({
  "parameters": [{"name": "Draw", "type": "trigger"}],
  "states": [
    {"name": "Idle"},
    {"name": "Draw", "clip": {"length": 2, "cues": [
      {"time": 0, "function": "PlayAnimationAudio", "int": 0},
      {"time": 0.75, "function": "PlayAnimationAudio", "int": 1},
      {"time": 1.5, "function": "ShowLuckyDrawResultPanel", "float": 0.5, "string": "result"}]}},
    {"name": "Glow", "clip": {"length": 0.5, "loop": true, "cues": [{"time": 0.25, "function": "Sparkle"}]}}
  ],
  "transitions": [
    {"from": "Idle", "to": "Draw", "conditions": [{"parameter": "Draw"}]},
    {"from": "Draw", "to": "Glow", "exitTime": 1}
  ]
})";

struct CueTest : AnimatorTestWorld {
    std::vector<std::string> calls;

    void SetUp() override {
        AnimatorTestWorld::SetUp();
        Use(kDraw);
        for (const char* function : {"PlayAnimationAudio", "ShowLuckyDrawResultPanel", "Sparkle"}) {
            animator->SetCueReceiver(function, [this](const AnimationCue& cue) {
                // The text shows the function and its integer, as in "PlayAnimationAudio(1)"; a
                // cue without "int" shows 0.
                calls.push_back(cue.function + "(" + std::to_string(cue.intParameter) + ")");
            });
        }
    }
};

using Calls = std::vector<std::string>;

} // namespace

TEST_F(CueTest, CuesFireOnceWhenPlaybackReachesTheirTime) {
    animator->SetTrigger("Draw");
    Frame(0.5f);
    EXPECT_EQ(calls, Calls {"PlayAnimationAudio(0)"}); // a cue at 0 fires as the state is entered
    Frame(0.25f);
    EXPECT_EQ(calls, (Calls {"PlayAnimationAudio(0)", "PlayAnimationAudio(1)"})); // exactly at 0.75
    // From 0.75 to 1.25 no cue is passed. The next frame lands on the one at 1.5, and the one
    // after that adds nothing.
    Frame(0.5f);
    EXPECT_EQ(calls.size(), 2u);
    Frame(0.25f);
    EXPECT_EQ(calls.back(), "ShowLuckyDrawResultPanel(0)");
    Frame(0.25f);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(CueTest, ABigFrameStepFiresEveryCuePassedOnceInTimeOrder) {
    animator->SetTrigger("Draw");
    // Draw takes 2 s and the rest of the step carries over into Glow. Sparkle's time is passed in
    // each of the four loops but is reported once for the step.
    Frame(4.0f); // the whole draw, then 2 s (four loops) of Glow
    EXPECT_EQ(calls, (Calls {"PlayAnimationAudio(0)", "PlayAnimationAudio(1)", "ShowLuckyDrawResultPanel(0)", "Sparkle(0)"}));
    EXPECT_TRUE(animator->IsInState("Glow"));
    calls.clear();
    Frame(0.125f);
    EXPECT_TRUE(calls.empty()); // Glow stands at 0.125 of a loop
    Frame(0.125f);
    EXPECT_EQ(calls, Calls {"Sparkle(0)"});
    // From 0.25 in one loop to 0.25 in the next: a full loop passes the cue a single time.
    Frame(0.5f);
    EXPECT_EQ(calls, (Calls {"Sparkle(0)", "Sparkle(0)"})); // once per loop
}

TEST_F(CueTest, ReceiversGetTheCueWithItsParameters) {
    AnimationCue received;
    // Setting a receiver for a name that already has one replaces it. The cue is copied out so
    // that its fields can be checked after the call.
    animator->SetCueReceiver("ShowLuckyDrawResultPanel", [&](const AnimationCue& cue) { received = cue; });
    animator->Play("Draw", 0.5f);
    Frame(1.0f);
    EXPECT_EQ(received.function, "ShowLuckyDrawResultPanel");
    EXPECT_FLOAT_EQ(received.time, 1.5f);
    EXPECT_FLOAT_EQ(received.floatParameter, 0.5f);
    EXPECT_EQ(received.stringParameter, "result");
}

TEST_F(CueTest, ACueWithoutAReceiverIsLoggedOnceAndSkipped) {
    testing_support::LogCapture log;
    // An empty function removes the recorder. The three frames of 0.5 s then reach Sparkle three
    // times, with a single warning.
    animator->SetCueReceiver("Sparkle", {});
    animator->Play("Glow");
    Frames(3, 0.5f);
    EXPECT_EQ(log.Texts(LogLevel::Warning), Calls {"Animator on 'Panel': no receiver for cue 'Sparkle'"});
}

TEST_F(CueTest, AReceiverThatSwitchesTheAnimatorOffStopsTheRestOfTheStep) {
    animator->SetCueReceiver("PlayAnimationAudio", [this](const AnimationCue& cue) {
        calls.push_back("audio " + std::to_string(cue.intParameter));
        // The cue at 0 fires as Draw is entered, and the receiver disables the animator in the
        // middle of a 4 s step. The cues at 0.75 and 1.5 lie within that step but must not fire
        // any more.
        animator->SetEnabled(false);
    });
    animator->SetTrigger("Draw");
    Frame(4.0f);
    EXPECT_EQ(calls, Calls {"audio 0"});
    EXPECT_TRUE(animator->IsInState("Idle")); // disabled: it dropped its state
}

TEST_F(CueTest, AReceiverCannotStepItsOwnAnimator) {
    testing_support::LogCapture log;
    animator->SetCueReceiver("PlayAnimationAudio", [this](const AnimationCue&) { animator->Step(1.0f); });
    animator->Play("Draw");
    Frame(0.25f);
    // The frame's 0.25 s of a 2 s clip is 0.125. Had the inner second counted as well, it would be
    // 0.625.
    EXPECT_FLOAT_EQ(animator->CurrentStateInfo().normalizedTime, 0.125f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Animator on 'Panel': Step called from inside its own step (a cue receiver?); ignored"));
}
