/*
 * Plays small controllers, written inline as JSON, on the Panel object and checks which state the
 * animator is in after frames of chosen length. A test loads a controller, sets parameters or
 * jumps with Play, then calls Frame, which tests the conditions and moves time on; a parameter
 * change therefore shows its effect after the next Frame. Results are read from the state's name
 * and normalised time and from the objects Card and Badge. The step lengths are binary fractions
 * such as 0.125, so their sums meet the exit times exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimatorTestWorld.h"
#include "engine/core/Time.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// The show/hide shape the game's panels use: wait in Start, "Show" plays the entry,
// which runs into a looping idle; "Hide" leaves it.
const char* const kShowHide = R"({
  "parameters": [{"name": "Show", "type": "trigger"}, {"name": "Hide", "type": "trigger"}],
  "states": [
    {"name": "Start"},
    {"name": "Show", "clip": {"length": 1, "tracks": [{"path": "Card", "property": "Transform.localPosition",
        "keys": [{"time": 0, "value": [-100, 0, 0]}, {"time": 1, "value": [0, 0, 0]}]}]}},
    {"name": "Loop", "clip": {"length": 0.5, "loop": true}},
    {"name": "Hide"}
  ],
  "transitions": [
    {"from": "Start", "to": "Show", "conditions": [{"parameter": "Show"}]},
    {"from": "Show", "to": "Loop", "exitTime": 1},
    {"from": "Loop", "to": "Hide", "conditions": [{"parameter": "Hide"}]}
  ]
})";

} // namespace

using AnimatorTransitionTest = AnimatorTestWorld;

TEST_F(AnimatorTransitionTest, TriggerStartsTheEntryWhichRunsIntoTheLoopAtItsExitTime) {
    Use(kShowHide);
    EXPECT_EQ(animator->CurrentStateName(), "Start"); // the default state, before any frame
    Frame(0.25f);
    EXPECT_TRUE(animator->IsInState("Start"));

    // The trigger is tested at the start of the next step, so Show receives the whole 0.25 s. That
    // is a quarter of its one-second clip and puts Card at -100 + 0.25 * 100 = -75.
    animator->SetTrigger("Show");
    Frame(0.25f);
    EXPECT_TRUE(animator->IsInState("Show"));
    EXPECT_FLOAT_EQ(animator->CurrentStateInfo().normalizedTime, 0.25f);
    EXPECT_FLOAT_EQ(card->transform()->LocalPosition().x, -75.0f);

    // 0.25 + 2 * 0.25 = 0.75 of the clip, still short of the exit, gives x = -25.
    Frames(2, 0.25f);
    EXPECT_TRUE(animator->IsInState("Show"));
    EXPECT_FLOAT_EQ(card->transform()->LocalPosition().x, -25.0f);
    Frame(0.25f); // reaches normalised time 1: the exit
    EXPECT_TRUE(animator->IsInState("Loop"));
    EXPECT_FLOAT_EQ(animator->CurrentStateInfo().normalizedTime, 0.0f);
    EXPECT_FLOAT_EQ(card->transform()->LocalPosition().x, 0.0f); // the loop animates nothing; the entry's end stays

    // Loop's clip lasts 0.5 s, so 0.375 s is 0.375 / 0.5 = 0.75 in normalised time.
    Frame(0.375f);
    EXPECT_FLOAT_EQ(animator->CurrentStateInfo().normalizedTime, 0.75f);
    EXPECT_TRUE(animator->CurrentStateInfo().loop);
    // The transition to Hide has no exit time, so it need not wait for the end of the loop's pass.
    animator->SetTrigger("Hide");
    Frame(0.125f);
    EXPECT_TRUE(animator->IsInState("Hide"));
}

TEST_F(AnimatorTransitionTest, ATriggerStaysSetUntilATransitionUsesItAndIsThenCleared) {
    Use(kShowHide);
    animator->Play("Loop");
    animator->SetTrigger("Show"); // nothing leaves Loop on "Show": it waits
    Frames(3, 0.25f);
    EXPECT_TRUE(animator->IsInState("Loop"));

    // Play changes the state but leaves the parameters alone, so the trigger set while in Loop is
    // still there for Start.
    animator->Play("Start");
    Frame(0.25f);
    EXPECT_TRUE(animator->IsInState("Show")); // the waiting trigger is used...
    animator->Play("Start");
    Frame(0.25f);
    EXPECT_TRUE(animator->IsInState("Start")); // ...and gone

    animator->SetTrigger("Show");
    animator->ResetTrigger("Show");
    Frame(0.25f);
    EXPECT_TRUE(animator->IsInState("Start"));
}

// A state without a clip counts as one second long, so an exit time of 1 leaves A after 1 s. Of
// the 2 s step, 2 - 1 - 0.5 = 0.5 s remain for C, whose clip lasts 2 s: 0.5 / 2 = 0.25. If the
// rest were dropped at a change, playback would depend on the frame rate.
TEST_F(AnimatorTransitionTest, ABigFrameStepTakesEveryTransitionOnTheWayAndCarriesTheRest) {
    Use(R"({
      "states": [{"name": "A"}, {"name": "B", "clip": {"length": 0.5}}, {"name": "C", "clip": {"length": 2}}],
      "transitions": [{"from": "A", "to": "B", "exitTime": 1}, {"from": "B", "to": "C", "exitTime": 1}]
    })");
    Frame(2.0f); // A's second, B's half second, then half a second of C
    EXPECT_TRUE(animator->IsInState("C"));
    EXPECT_FLOAT_EQ(animator->CurrentStateInfo().normalizedTime, 0.25f);
}

TEST_F(AnimatorTransitionTest, AnEntryPassedInOneLongFrameStillLandsOnItsLastPose) {
    Use(kShowHide);
    // No key holds this x, so a step that skipped Show's pose would leave 999 behind.
    card->transform()->SetLocalPosition({999, 0, 0});
    animator->SetTrigger("Show");
    // One second goes to Show and two to Loop, whose clip has no tracks. Show's last pose has to
    // be written when Show is left, since the state current at the end of the step does not set
    // Card.
    Frame(3.0f); // Show is entered and left within this one step
    EXPECT_TRUE(animator->IsInState("Loop"));
    EXPECT_FLOAT_EQ(card->transform()->LocalPosition().x, 0.0f);
}

namespace {

// The order of the transitions matters: from Idle, a Speed of 5 meets both the Run and the Walk
// condition, and Run wins because it is listed first. A condition without a mode holds when the
// bool is true.
const char* const kParameters = R"({
  "parameters": [
    {"name": "WaitingContinue", "type": "bool"},
    {"name": "Speed", "type": "float"},
    {"name": "expression", "type": "int"}
  ],
  "states": [{"name": "Idle"}, {"name": "Waiting"}, {"name": "Walk"}, {"name": "Run"}, {"name": "Happy"}],
  "transitions": [
    {"from": "Idle", "to": "Waiting", "conditions": [{"parameter": "WaitingContinue"}]},
    {"from": "Waiting", "to": "Idle", "conditions": [{"parameter": "WaitingContinue", "mode": "ifNot"}]},
    {"from": "Idle", "to": "Run", "conditions": [{"parameter": "Speed", "mode": "greater", "value": 3}]},
    {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Speed", "mode": "greater", "value": 0.1}]},
    {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "Speed", "mode": "less", "value": 0.1}]},
    {"from": "Run", "to": "Idle", "conditions": [{"parameter": "Speed", "mode": "less", "value": 0.1}]},
    {"from": "Idle", "to": "Happy", "conditions": [{"parameter": "expression", "mode": "equals", "value": 3}]},
    {"from": "Happy", "to": "Idle", "conditions": [{"parameter": "expression", "mode": "notEqual", "value": 3}]}
  ]
})";

// One parameter change and the state expected after the frame that follows. The value is a float
// for all three kinds: non-zero means true for the bool, and the int is cast from it.
struct ParameterStep {
    const char* parameter;
    float value;
    const char* state;
};

} // namespace

TEST_F(AnimatorTransitionTest, BoolFloatAndIntConditionsChooseTheState) {
    Use(kParameters);
    // The steps build on one another, because the animator keeps its state and parameters between
    // them. Speed is still 5 when WaitingContinue drops to 0, which is why that step ends in Run
    // and not in Idle.
    const ParameterStep steps[] = {
        {"WaitingContinue", 1, "Waiting"}, {"Speed", 5, "Waiting"}, // Waiting only leaves on the bool
        {"WaitingContinue", 0, "Run"},     // back to Idle, and on in the same step: transitions chain
        {"Speed", 0, "Idle"},              {"Speed", 1, "Walk"},        {"Speed", 0.05f, "Idle"},
        {"expression", 2, "Idle"},         {"expression", 3, "Happy"},  {"expression", 4, "Idle"},
    };
    for (const ParameterStep& step : steps) {
        std::string name = step.parameter;
        if (name == "WaitingContinue") animator->SetBool(name, step.value != 0);
        if (name == "Speed") animator->SetFloat(name, step.value);
        if (name == "expression") animator->SetInteger(name, static_cast<int>(step.value));
        Frame(0.125f);
        EXPECT_EQ(animator->CurrentStateName(), step.state) << name << " = " << step.value;
    }
    // Unlike a trigger, these kinds are not cleared when a transition uses them, so the last value
    // set for each is still there.
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.05f);
    EXPECT_EQ(animator->GetInteger(Animator::StringToHash("expression")), 4); // by hash, as the figures do
    EXPECT_FALSE(animator->GetBool("WaitingContinue"));
}

// In a looping state the exit time is a point within each pass, so being beyond it in the current
// pass is not enough to leave.
TEST_F(AnimatorTransitionTest, AnExitTimeBelowOneInALoopWaitsForTheNextPassOfThatFraction) {
    Use(R"({
      "parameters": [{"name": "Done", "type": "bool"}],
      "states": [{"name": "Loop", "clip": {"length": 1, "loop": true}}, {"name": "Out"}],
      "transitions": [{"from": "Loop", "to": "Out", "exitTime": 0.5, "conditions": [{"parameter": "Done"}]}]
    })");
    // Goes past 0.5 while Done is still false, so the first chance to leave is missed.
    Frame(0.75f);
    animator->SetBool("Done", true);
    Frame(0.625f); // 1.375: the fraction 0.5 comes round again at 1.5
    EXPECT_TRUE(animator->IsInState("Loop"));
    Frame(0.25f); // 1.625: left at 1.5, the rest played in Out
    EXPECT_TRUE(animator->IsInState("Out"));
    // Out has no clip and runs on a length of one second, so the remaining 1.625 - 1.5 = 0.125 s
    // is also its normalised time.
    EXPECT_FLOAT_EQ(animator->CurrentStateInfo().normalizedTime, 0.125f);
}

// A clip that does not loop has no later pass to wait for. Its exit time is a lower bound: from
// there on the conditions alone decide.
TEST_F(AnimatorTransitionTest, AnExitTimeAlreadyPassedLeavesAsSoonAsTheConditionsHold) {
    Use(R"({
      "parameters": [{"name": "Done", "type": "bool"}],
      "states": [{"name": "Once", "clip": {"length": 1}}, {"name": "Out"}],
      "transitions": [{"from": "Once", "to": "Out", "exitTime": 1, "conditions": [{"parameter": "Done"}]}]
    })");
    Frame(0.5f);
    animator->SetBool("Done", true);
    Frame(0.25f);
    EXPECT_TRUE(animator->IsInState("Once")); // not before its exit time
    animator->SetBool("Done", false);
    // 0.5 + 0.25 + 1.0 = 1.75: the time is not held at 1 when the clip ends.
    Frame(1.0f);
    EXPECT_TRUE(animator->IsInState("Once"));
    EXPECT_FLOAT_EQ(animator->CurrentStateInfo().normalizedTime, 1.75f); // counts on past the end
    animator->SetBool("Done", true);
    Frame(0.125f);
    EXPECT_TRUE(animator->IsInState("Out"));
}

// The blend weight is the time since the transition began divided by its duration: 0.125 / 0.5 =
// 0.25 gives x = 25, and 0.375 / 0.5 = 0.75 gives x = 75. A flag cannot be mixed, so it has the
// source's value at 0.25 and the destination's at 0.75.
TEST_F(AnimatorTransitionTest, ATransitionBlendsBothStatesAndCompletesAfterItsDuration) {
    Use(R"({
      "parameters": [{"name": "Go", "type": "trigger"}],
      "states": [
        {"name": "Left", "clip": {"tracks": [
          {"path": "Card", "property": "Transform.localPosition", "keys": [{"time": 0, "value": [0, 10, 0]}]},
          {"path": "Card/Badge", "property": "GameObject.active", "keys": [{"time": 0, "value": 1}]}]}},
        {"name": "Right", "clip": {"tracks": [
          {"path": "Card", "property": "Transform.localPosition", "keys": [{"time": 0, "value": [100, 10, 0]}]},
          {"path": "Card/Badge", "property": "GameObject.active", "keys": [{"time": 0, "value": 0}]},
          {"path": "Card", "property": "Transform.localScale", "keys": [{"time": 0, "value": [2, 2, 2]}]}]}}
      ],
      "transitions": [{"from": "Left", "to": "Right", "duration": 0.5, "offset": 0.25,
                       "conditions": [{"parameter": "Go"}]}]
    })");
    Frame(0.25f);
    animator->SetTrigger("Go");
    Frame(0.125f);
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_EQ(animator->CurrentStateName(), "Left"); // the source until the blend is over
    EXPECT_EQ(animator->NextStateName(), "Right");
    EXPECT_FLOAT_EQ(card->transform()->LocalPosition().x, 25.0f);
    // The value is taken in full: mixing 2 with a scale of 1 at weight 0.25 would give 1.25.
    EXPECT_FLOAT_EQ(card->transform()->LocalScale().x, 2.0f); // only the destination animates it
    EXPECT_TRUE(badge->ActiveSelf());                          // flags switch halfway

    Frame(0.25f);
    EXPECT_FLOAT_EQ(card->transform()->LocalPosition().x, 75.0f);
    EXPECT_FALSE(badge->ActiveSelf());

    // 0.125 + 0.25 + 0.25 = 0.625 s have passed since the blend began. The destination's clock
    // runs during the blend and is not restarted when it becomes the current state.
    Frame(0.25f); // 0.125 past the end of the blend
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_TRUE(animator->IsInState("Right"));
    EXPECT_EQ(animator->NextStateName(), "");
    EXPECT_FLOAT_EQ(card->transform()->LocalPosition().x, 100.0f);
    // Entered at normalised 0.25 (the offset), then 0.5 s of blend and 0.125 s after it.
    EXPECT_FLOAT_EQ(animator->CurrentStateInfo().normalizedTime, 0.875f);
}

// A transition from "*" is not tied to one source state, and it is skipped while its target is the
// current state.
TEST_F(AnimatorTransitionTest, AnyStateTransitionsComeFirstAndDoNotReenterTheirOwnState) {
    Use(R"({
      "parameters": [{"name": "Hurt", "type": "trigger"}, {"name": "Walking", "type": "bool", "default": true}],
      "states": [{"name": "Patrol"}, {"name": "Walk"}, {"name": "Hurt", "clip": {"length": 0.5}}],
      "transitions": [
        {"from": "*", "to": "Hurt", "conditions": [{"parameter": "Hurt"}]},
        {"from": "Patrol", "to": "Walk", "conditions": [{"parameter": "Walking"}]},
        {"from": "Hurt", "to": "Patrol", "exitTime": 1}
      ]
    })");
    animator->SetTrigger("Hurt");
    Frame(0.25f);
    EXPECT_TRUE(animator->IsInState("Hurt"));
    animator->SetTrigger("Hurt"); // already hurt: the trigger waits instead of restarting the state
    Frame(0.125f);
    EXPECT_FLOAT_EQ(animator->CurrentStateInfo().normalizedTime, 0.75f);
    // 0.375 + 0.25 = 0.625 s passes Hurt's length of 0.5 s. Had the second trigger been lost while
    // Hurt was active, Patrol would go on to Walk, because Walking is true by default.
    Frame(0.25f); // Hurt ends at 0.5 s into Patrol, whose waiting trigger sends it back to Hurt
    EXPECT_TRUE(animator->IsInState("Hurt"));
}

// Play takes effect at once, so the new state can be read before a frame has run. Its second
// argument is the starting point in normalised time: 0.5 plus 0.25 s of a one-second clip is 0.75.
TEST_F(AnimatorTransitionTest, PlayJumpsToAStateAtANormalisedTime) {
    Use(kShowHide);
    animator->Play("Show", 0.5f);
    EXPECT_TRUE(animator->IsInState("Show"));
    Frame(0.25f);
    EXPECT_FLOAT_EQ(animator->CurrentStateInfo().normalizedTime, 0.75f);
    EXPECT_FLOAT_EQ(card->transform()->LocalPosition().x, -25.0f);
    EXPECT_EQ(animator->CurrentStateInfo().nameHash, Animator::StringToHash("Show"));
    EXPECT_FLOAT_EQ(animator->CurrentStateInfo().length, 1.0f);
}

// Neither transition has a condition or an exit time, so each can be taken as soon as its source
// is entered, and without a limit the step would not end. Both frames run into the limit, yet one
// warning is expected: it is not repeated every frame.
TEST_F(AnimatorTransitionTest, TransitionsThatLoopWithoutTimePassingAreCutOffAndLogged) {
    testing_support::LogCapture log;
    Use(R"({
      "states": [{"name": "A"}, {"name": "B"}],
      "transitions": [{"from": "A", "to": "B"}, {"from": "B", "to": "A"}]
    })");
    Frame(0.25f);
    Frame(0.25f);
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              std::vector<std::string> {
                  "Animator on 'Panel': more than 32 state changes in one step; transitions loop without time passing"});
}
