/*
 * Runs a live animator in a small test world and checks its effect on the scene and its behaviour
 * as a component: property writes, warnings, disabling, speed, clip overrides and routines that
 * wait for a state. A test typically loads a controller from JSON with Use, steers it with Play or
 * a trigger and advances it with Frame. It then reads the card, the badge, the current state or
 * the captured log. Warnings are compared as whole lists, so an extra, repeated or reordered
 * message fails a test too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimatorTestWorld.h"
#include "engine/animator/AnimatorOverrideController.h"
#include "engine/animator/AnimatorProperties.h"
#include "engine/core/Time.h"
#include "engine/routines/Routine.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// Start waits for the trigger, Show runs for one second because its last key is at 1, and its exit
// time then leads to End without a condition. The badge's track asks for linear interpolation on
// purpose, although an active flag can only be on or off.
const char* const kCard = R"({
  "parameters": [{"name": "Show", "type": "trigger"}, {"name": "Open", "type": "bool"}],
  "states": [
    {"name": "Start"},
    {"name": "Show", "clip": {"tracks": [
      {"path": "Card", "property": "Transform.localPosition", "keys": [{"time": 0, "value": [50, 0, 0]}, {"time": 1, "value": [0, 0, 0]}]},
      {"path": "Card", "property": "Transform.localEulerAngles", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 0, 90]}]},
      {"path": "Card/Badge", "property": "GameObject.active", "interpolation": "linear",
       "keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1}]}]}},
    {"name": "End"}
  ],
  "transitions": [
    {"from": "Start", "to": "Show", "conditions": [{"parameter": "Show"}]},
    {"from": "Show", "to": "End", "exitTime": 1}
  ]
})";

using Texts = std::vector<std::string>;

} // namespace

using AnimatorComponentTest = AnimatorTestWorld;

TEST_F(AnimatorComponentTest, TracksWriteTheirPropertiesToTheNamedChildren) {
    Use(kCard);
    animator->Play("Show");
    Frame(0.25f);
    // A quarter of the way from 50 to 0 is 37.5, and a quarter of 90 degrees is 22.5.
    EXPECT_FLOAT_EQ(card->transform()->LocalPosition().x, 37.5f);
    EXPECT_NEAR(card->transform()->LocalEulerAngles().z, 22.5f, 1e-3f);
    EXPECT_FALSE(badge->ActiveSelf()); // a flag never interpolates
    // Playback now stands at 0.5, exactly on the badge's second key, so the flag switches on.
    Frame(0.25f);
    EXPECT_TRUE(badge->ActiveSelf());
}

TEST_F(AnimatorComponentTest, UnknownStatesAndParametersAreLoggedOnceAndIgnored) {
    testing_support::LogCapture log;
    Use(kCard);
    // The second round repeats each mistake, and the expected list still holds every message once.
    for (int i = 0; i < 2; ++i) {
        animator->Play("Nope");
        animator->SetTrigger("Hurt");
        // "Show" exists but is a trigger. The call must not fire it, or the animator would leave
        // Start and the state check below would fail.
        animator->SetBool("Show", true);
        // A hash cannot be turned back into a name, so this warning shows the number instead.
        animator->SetFloat(Animator::StringToHash("Speed"), 1.0f);
        EXPECT_FALSE(animator->GetBool("Missing"));
        Frame(0.25f);
    }
    EXPECT_TRUE(animator->IsInState("Start"));
    EXPECT_EQ(log.Texts(LogLevel::Warning), (Texts {
                                                "Animator on 'Panel': no state 'Nope'",
                                                "Animator on 'Panel': no parameter 'Hurt'",
                                                "Animator on 'Panel': parameter 'Show' is a trigger, not a bool",
                                                "Animator on 'Panel': no parameter with hash " +
                                                    std::to_string(Animator::StringToHash("Speed")),
                                                "Animator on 'Panel': no parameter 'Missing'",
                                            }));
}

TEST_F(AnimatorComponentTest, WithoutAControllerEverythingIsAQuietNoOp) {
    testing_support::LogCapture log;
    animator->SetTrigger("Show");
    animator->Play("Show");
    Frame(0.25f);
    EXPECT_EQ(animator->CurrentStateName(), "");
    EXPECT_FALSE(animator->IsInState("Show"));
    EXPECT_EQ(animator->CurrentStateInfo().name, "");
    // SetTrigger is the one call that warns here; Play, the frame and the state queries do nothing
    // and return empty answers without a message.
    EXPECT_EQ(log.Texts(LogLevel::Warning), Texts {"Animator on 'Panel' has no controller; parameter 'Show' ignored"});
}

TEST_F(AnimatorComponentTest, MissingObjectsAndPropertiesAreLoggedOnceAndTheRestStillPlays) {
    testing_support::LogCapture log;
    // The first four tracks each have one mistake: a missing child, an unregistered property, one
    // number where three are needed, and no path, which means the animator's own object. The last
    // track is good and must still be applied.
    Use(R"({"states": [{"name": "A", "clip": {"tracks": [
      {"path": "Gone", "property": "Transform.localScale", "keys": [{"time": 0, "value": [2, 2, 2]}]},
      {"path": "Card", "property": "CanvasGroup.alpha", "keys": [{"time": 0, "value": 0.5}]},
      {"path": "Card", "property": "Transform.localScale", "keys": [{"time": 0, "value": 2}]},
      {"property": "GameObject.active", "keys": [{"time": 0, "value": 0}]},
      {"path": "Card", "property": "Transform.localPosition", "keys": [{"time": 0, "value": [1, 2, 3]}]}]}}]})");
    // Two frames, so that a warning given again on each frame would show up in the list.
    Frames(2, 0.25f);
    EXPECT_EQ(card->transform()->LocalPosition(), Vector3(1, 2, 3));
    EXPECT_TRUE(panel->ActiveSelf()); // a clip may not switch off the animator's own object
    // The two property warnings come before the one about the missing object, although the track
    // for 'Gone' is listed first.
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              (Texts {
                  "Animator on 'Panel': no animatable property 'CanvasGroup.alpha' (clip 'A')",
                  "Animator on 'Panel': property 'Transform.localScale' takes 3 numbers, clip 'A' gives 1",
                  "Animator on 'Panel': no object 'Gone' to animate",
                  "Animator on 'Panel': a clip may not switch the animator's own object on or off",
              }));
}

TEST_F(AnimatorComponentTest, RegisteredPropertiesPlugInAndMayRefuseAnObject) {
    struct Fader : Component {
        float alpha = 1.0f;
    };
    // The setter's result tells the animator whether the object accepted the value. Badge has no
    // Fader, so the setter returns false for it and that becomes the warning below, while Card's
    // track keeps playing.
    AnimatorProperties::Register("Fader.alpha", {1, false, [](GameObject& target, std::span<const float> v) {
                                                     auto* fader = target.GetComponent<Fader>();
                                                     if (fader) fader->alpha = v[0];
                                                     return fader != nullptr;
                                                 }});
    auto* fader = card->AddComponent<Fader>();
    testing_support::LogCapture log;
    Use(R"({"states": [{"name": "A", "clip": {"tracks": [
      {"path": "Card", "property": "Fader.alpha", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]},
      {"path": "Card/Badge", "property": "Fader.alpha", "keys": [{"time": 0, "value": 0}]}]}}]})");
    Frame(0.25f);
    EXPECT_FLOAT_EQ(fader->alpha, 0.25f);
    EXPECT_EQ(log.Texts(LogLevel::Warning), Texts {"Animator on 'Panel': object 'Badge' cannot take 'Fader.alpha'"});
    // The registry is static and would carry the entry, with its locally defined component, into
    // later tests.
    AnimatorProperties::Unregister("Fader.alpha");
    EXPECT_EQ(AnimatorProperties::Find("Fader.alpha"), nullptr);
}

TEST_F(AnimatorComponentTest, DisablingDropsTheStateUnlessToldToKeepIt) {
    Use(kCard);
    animator->SetBool("Open", true);
    animator->Play("End");
    // By default, disabling forgets both the current state and the parameter values, so the
    // animator is back in Start with "Open" at its default false.
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    EXPECT_TRUE(animator->IsInState("Start"));
    EXPECT_FALSE(animator->GetBool("Open"));

    animator->SetKeepStateOnDisable(true);
    animator->SetBool("Open", true);
    animator->Play("End");
    // This time the whole object is switched off rather than the component. The frame in between
    // must not move End forward, which is why its normalized time is still 0 afterwards.
    panel->SetActive(false);
    Frame(0.25f); // a disabled animator does not play
    panel->SetActive(true);
    EXPECT_TRUE(animator->IsInState("End"));
    EXPECT_FLOAT_EQ(animator->CurrentStateInfo().normalizedTime, 0.0f);
    EXPECT_TRUE(animator->GetBool("Open"));
}

TEST_F(AnimatorComponentTest, SpeedAndUnscaledModeChooseHowFastItPlays) {
    Use(kCard);
    animator->Play("Show");
    // Show lasts one second, so 0.25 s at double speed reaches 0.5.
    animator->SetSpeed(2.0f);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(animator->CurrentStateInfo().normalizedTime, 0.5f);

    Time::SetTimeScale(0.0f);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(animator->CurrentStateInfo().normalizedTime, 0.5f); // scaled time stands still
    animator->SetUpdateMode(Animator::UpdateMode::UnscaledTime);
    animator->SetSpeed(-3.0f); // counts as 0
    Frame(0.25f);
    EXPECT_FLOAT_EQ(animator->CurrentStateInfo().normalizedTime, 0.5f);
    // The time scale is still 0, so the step from 0.5 to 0.75 can only come from unscaled time.
    animator->SetSpeed(1.0f);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(animator->CurrentStateInfo().normalizedTime, 0.75f);
}

TEST_F(AnimatorComponentTest, AnOverrideSwapsTheClipAndStartsOver) {
    Use(kCard);
    // The animator is taken into Show first, so that the return to Start after the override is
    // visible.
    animator->SetTrigger("Show");
    Frame(0.25f);
    std::string problem;
    // The entry is matched by clip name; the inline clip in the controller took the name "Show"
    // from its state. The new clip moves y from 0 to 80 in 2 s, so 0.5 s gives 20.
    auto player = AnimatorJson::ReadOverride(R"({"clips": {"Show": {"length": 2, "tracks": [
      {"path": "Card", "property": "Transform.localPosition", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 2, "value": [0, 80, 0]}]}]}}})",
                                             problem);
    ASSERT_TRUE(player) << problem;

    animator->ApplyOverride(*player);
    EXPECT_TRUE(animator->IsInState("Start"));
    animator->SetTrigger("Show");
    Frame(0.5f);
    EXPECT_FLOAT_EQ(card->transform()->LocalPosition().y, 20.0f);
    EXPECT_FLOAT_EQ(animator->CurrentStateInfo().length, 2.0f);
    // 0.5 s and 1.5 s make up the new length of 2 s. The exit time is a share of the clip, so 1
    // now means two seconds.
    Frame(1.5f);
    EXPECT_TRUE(animator->IsInState("End"));
}

namespace {

// The perspective card's routine: trigger the show, let a frame pass, wait for "End".
struct CardRoutine : Component {
    Animator* animator = nullptr;
    bool hidden = false;

    // Setting the trigger does not change the state at once; the animator takes it when it steps.
    // The condition reads the component through this, so the component has to live as long as the
    // wait.
    Routine Run() {
        animator->SetTrigger("Show");
        co_await NextFrame();
        co_await WaitUntil([this] { return animator->IsInState("End"); });
        hidden = true;
    }
};

} // namespace

TEST_F(AnimatorComponentTest, ARoutineCanWaitUntilTheAnimatorReachesAState) {
    Use(kCard);
    auto* routine = panel->AddComponent<CardRoutine>();
    routine->animator = animator;
    routine->StartRoutine(routine->Run());
    // Three frames make 0.75 s of Show's one second, so the wait must still be going on.
    Frames(3, 0.25f);
    EXPECT_TRUE(animator->IsInState("Show"));
    EXPECT_FALSE(routine->hidden);
    Frame(0.25f); // Show reaches its exit time as this frame's animators step...
    EXPECT_TRUE(animator->IsInState("End"));
    EXPECT_FALSE(routine->hidden);
    Frame(0.25f); // ...and the routine sees it in the next
    EXPECT_TRUE(routine->hidden);
}

TEST(AnimatorHashTest, HashesAreStableAndTellNamesApart) {
    // A literal and a std::string must give the same hash, since callers may look a parameter up
    // by either.
    EXPECT_EQ(Animator::StringToHash("expression"), Animator::StringToHash(std::string("expression")));
    EXPECT_NE(Animator::StringToHash("Show"), Animator::StringToHash("Hide"));
    // 2166136261 is above the largest int, so the cast turns it into the negative number that
    // StringToHash returns for an empty name.
    EXPECT_EQ(Animator::StringToHash(""), static_cast<int>(2166136261u));
}
