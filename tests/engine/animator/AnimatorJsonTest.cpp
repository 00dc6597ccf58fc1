/*
 * Checks how controllers, clips and override sets are read from JSON text, and how the same data
 * is loaded by address through the asset system. A reader returns nothing on failure and fills a
 * problem text with the path of the bad value and the reason; the asset tests expect that text
 * again behind the file name. Overrides are read on their own and then applied to a controller,
 * which gives a second controller and leaves the first as it was. One card controller serves both
 * the reader tests and the asset tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/animator/Animator.h"
#include "engine/animator/AnimatorAssets.h"
#include "engine/animator/AnimatorJson.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/Time.h"
#include "engine/data/TempFolder.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// The tests address entries by their position, so the order matters: the states are Show 0, Start
// 1, Pose 2 and End 3. Show comes first while "defaultState" names Start, which tells the two
// apart. CardIn gives no length, and its cue at 1.25 lies after its last key at 0.75.
const char* const kCardJson = R"({
  "parameters": [
    {"name": "Show", "type": "trigger"},
    {"name": "Speed", "type": "float", "default": 1.5},
    {"name": "expression", "type": "int", "default": 3},
    {"name": "WaitingContinue", "type": "bool", "default": true}
  ],
  "clips": {
    "CardIn": {"tracks": [{"path": "Card", "property": "Transform.localPosition",
                           "keys": [{"time": 0, "value": [50, 0, 0]}, {"time": 0.75, "value": [0, 0, 0]}]}],
               "cues": [{"time": 1.25, "function": "PlayAnimationAudio", "int": 2}]}
  },
  "defaultState": "Start",
  "states": [
    {"name": "Show", "clip": "CardIn", "speed": 2},
    {"name": "Start"},
    {"name": "Pose", "clip": {"tracks": [{"property": "Transform.localScale", "keys": [{"time": 0, "value": [1, 1, 1]}]}]}},
    {"name": "End", "clip": {"length": 0.5, "loop": true}}
  ],
  "transitions": [
    {"from": "Start", "to": "Show", "conditions": [{"parameter": "Show"}], "duration": 0.25},
    {"from": "Show", "to": "End", "exitTime": 1},
    {"from": "*", "to": "Start", "conditions": [{"parameter": "expression", "mode": "equals", "value": 9}]}
  ]
})";

} // namespace

TEST(AnimatorJsonTest, ReadsParametersStatesClipsAndTransitions) {
    std::string problem;
    auto controller = AnimatorJson::ReadController(kCardJson, problem);
    // The checks below dereference the controller, so the test has to stop here when reading
    // failed, with the reason in the output.
    ASSERT_TRUE(controller) << problem;

    ASSERT_EQ(controller->Parameters().size(), 4u);
    EXPECT_EQ(controller->Parameters()[1].type, AnimatorParameterType::Float);
    EXPECT_FLOAT_EQ(controller->Parameters()[1].defaultFloat, 1.5f);
    EXPECT_EQ(controller->Parameters()[2].defaultInt, 3);
    EXPECT_TRUE(controller->Parameters()[3].defaultBool);
    // The result is the parameter's position in the list, here the third entry.
    EXPECT_EQ(controller->FindParameterByHash(Animator::StringToHash("expression")), 2);

    // The default comes from "defaultState", not from the order of the states.
    EXPECT_EQ(controller->DefaultState(), controller->FindState("Start"));
    const AnimatorState& show = controller->States()[0];
    EXPECT_FLOAT_EQ(show.speed, 2.0f);
    ASSERT_TRUE(show.clip);
    // A clip from the shared "clips" object is named by its key there.
    EXPECT_EQ(show.clip->name, "CardIn");
    EXPECT_FLOAT_EQ(show.clip->length, 1.25f); // the last key or cue, without a "length"
    EXPECT_EQ(show.clip->cues[0].intParameter, 2);
    // The state's length is that of its clip; the speed of 2 does not shorten it to 0.625.
    EXPECT_FLOAT_EQ(show.Length(), 1.25f);

    EXPECT_FALSE(controller->States()[1].clip);
    EXPECT_FLOAT_EQ(controller->States()[1].Length(), 1.0f); // no clip: one second
    ASSERT_TRUE(controller->FindClip("Pose"));                // inline clips take the state's name
    EXPECT_FLOAT_EQ(controller->FindClip("Pose")->length, 1.0f); // a single pose still lasts a second
    EXPECT_TRUE(controller->FindClip("End")->loop);

    ASSERT_EQ(controller->Transitions().size(), 3u);
    // A state keeps the positions of the transitions that leave it, so Start has just the first
    // one. A transition from "*" belongs to no state and goes into a list of its own, checked
    // below.
    EXPECT_EQ(controller->States()[1].transitions, std::vector<int> {0});
    EXPECT_FLOAT_EQ(controller->Transitions()[0].duration, 0.25f);
    // A flag of its own tells a transition with an exit time from one that has none.
    EXPECT_TRUE(controller->Transitions()[1].hasExitTime);
    EXPECT_FALSE(controller->Transitions()[0].hasExitTime);
    EXPECT_EQ(controller->AnyStateTransitions(), std::vector<int> {2});
}

namespace {

// The second text is a part of the expected message, not necessarily the whole of it.
struct BadCase {
    const char* json;
    const char* problem;
};

} // namespace

TEST(AnimatorJsonTest, BadControllersFailWithWhereAndWhy) {
    // The cases go from broken JSON through names, references and conditions to tracks and cues.
    // Paths count from 0, so "states[1].name" is the second of two states called A. Some mistakes
    // are easy to miss: 3000000000 does not fit in 32 bits, where the largest value is 2147483647;
    // a float cannot be compared with "equals"; an int cannot be compared with 1.5; and in the
    // last case the inline clip would be called A, a name the "clips" object already uses.
    const BadCase cases[] = {
        {R"({"states": [{"name": "A"}])", "unexpected end"},
        {R"([1, 2])", "expected an object"},
        {R"({})", "missing \"states\""},
        {R"({"states": []})", "states: a controller needs at least one state"},
        {R"({"states": [{"name": "A", "speedd": 1}]})", "states[0].speedd: unknown key"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "states[1].name: a state named 'A' already exists"},
        {R"({"states": [{"name": "*"}]})", "states[0].name: \"*\" stands for any state"},
        {R"({"states": [{"name": "A", "speed": -1}]})", "states[0].speed: must not be negative"},
        {R"({"states": [{"name": "A", "clip": "Nope"}]})", "states[0].clip: no clip named 'Nope'"},
        {R"({"states": [{"name": "A"}], "defaultState": "B"})", "defaultState: no state named 'B'"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B"}]})", "transitions[0].to: no state named 'B'"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "Go"}]}]})",
         "transitions[0].conditions[0].parameter: no parameter named 'Go'"},
        {R"({"parameters": [{"name": "S", "type": "float"}], "states": [{"name": "A"}],
            "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "S"}]}]})",
         "transitions[0].conditions[0]: a condition on a number needs a \"mode\""},
        {R"({"parameters": [{"name": "S", "type": "float"}], "states": [{"name": "A"}],
            "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "S", "mode": "equals", "value": 1}]}]})",
         "mode \"equals\" does not fit parameter 'S'"},
        {R"({"parameters": [{"name": "T", "type": "trigger"}], "states": [{"name": "A"}],
            "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "T", "mode": "ifNot"}]}]})",
         "mode \"ifNot\" does not fit parameter 'T'"},
        {R"({"parameters": [{"name": "N", "type": "int"}], "states": [{"name": "A"}],
            "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "N", "mode": "greater", "value": 1.5}]}]})",
         "conditions[0].value: expected a whole number"},
        {R"({"parameters": [{"name": "T", "type": "trigger"}], "states": [{"name": "A"}],
            "transitions": [{"from": "*", "to": "A", "exitTime": 1, "conditions": [{"parameter": "T"}]}]})",
         "transitions[0].exitTime: a transition from any state has no exit time"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "*", "to": "A"}]})",
         "transitions[0]: a transition from any state needs a condition"},
        {R"({"parameters": [{"name": "T", "type": "trigger", "default": true}], "states": [{"name": "A"}]})",
         "parameters[0].default: a trigger has no default"},
        {R"({"parameters": [{"name": "T", "type": "string"}], "states": [{"name": "A"}]})", "parameters[0].type: expected"},
        {R"({"parameters": [{"name": "T", "type": "bool"}, {"name": "T", "type": "int"}], "states": [{"name": "A"}]})",
         "parameters[1].name: a parameter named 'T'"},
        {R"({"states": [{"name": "A", "clip": {"tracks": [{"property": "P", "keys": []}]}}]})",
         "states[0].clip.tracks[0].keys: a track needs at least one key"},
        {R"({"states": [{"name": "A", "clip": {"tracks": [{"property": "P", "keys": [{"time": 1, "value": 0}, {"time": 0.5, "value": 1}]}]}}]})",
         "states[0].clip.tracks[0].keys[1]: keys must be in time order"},
        {R"({"states": [{"name": "A", "clip": {"tracks": [{"property": "P", "keys": [{"time": 0, "value": [1, 2]}, {"time": 1, "value": 1}]}]}}]})",
         "keys[1].value: expected 2 numbers like the first key"},
        {R"({"states": [{"name": "A", "clip": {"tracks": [{"property": "P", "keys": [{"time": 0, "value": [1, 2, 3, 4, 5]}]}]}}]})",
         "expected 1 to 4 numbers"},
        {R"({"states": [{"name": "A", "clip": {"tracks": [{"property": "P", "interpolation": "cubic", "keys": [{"time": 0, "value": 0}]}]}}]})",
         "tracks[0].interpolation: expected \"linear\", \"step\" or \"smooth\", found \"cubic\""},
        {R"({"states": [{"name": "A", "clip": {"length": 1, "cues": [{"time": 2, "function": "F"}]}}]})",
         "states[0].clip.length: a cue at 2 lies beyond the clip's length"},
        {R"({"states": [{"name": "A", "clip": {"length": 0}}]})", "states[0].clip.length: must be above 0"},
        {R"({"states": [{"name": "A", "clip": {"cues": [{"time": 0}]}}]})", "states[0].clip.cues[0]: missing \"function\""},
        {R"({"states": [{"name": "A", "clip": {"cues": [{"time": 0, "function": "F", "int": 3000000000}]}}]})",
         "cues[0].int: expected a 32-bit whole number"},
        {R"({"clips": {"A": {}}, "states": [{"name": "A", "clip": {}}]})", "states[0].clip: an inline clip takes its state's name"},
    };
    for (const BadCase& c : cases) {
        // A fresh text for each case, so that a message left by the case before cannot satisfy the
        // search.
        std::string problem;
        EXPECT_FALSE(AnimatorJson::ReadController(c.json, problem)) << c.json;
        // Searching for a part lets a case name just the piece that matters, such as "expected 1
        // to 4 numbers", without the path in front.
        EXPECT_NE(problem.find(c.problem), std::string::npos) << "problem: " << problem << "\nexpected: " << c.problem;
    }
}

TEST(AnimatorJsonTest, ReadsClipAndOverrideFiles) {
    std::string problem;
    // The JSON has no name, so the one passed in is used, and the length comes from the single cue
    // at 0.5.
    auto clip = AnimatorJson::ReadClip(R"({"loop": true, "cues": [{"time": 0.5, "function": "F", "string": "s"}]})",
                                       "fallback", problem);
    ASSERT_TRUE(clip) << problem;
    EXPECT_EQ(clip->name, "fallback");
    EXPECT_FLOAT_EQ(clip->length, 0.5f);
    EXPECT_EQ(clip->cues[0].stringParameter, "s");

    auto overrides = AnimatorJson::ReadOverride(R"({"clips": {"CardIn": {"length": 3}}})", problem);
    ASSERT_TRUE(overrides) << problem;
    ASSERT_EQ(overrides->clips.size(), 1u);
    // Each override is a pair: the name of the clip to replace and the clip that takes its place.
    EXPECT_EQ(overrides->clips[0].first, "CardIn");
    EXPECT_FLOAT_EQ(overrides->clips[0].second->length, 3.0f);

    // A misspelt top-level key is refused rather than ignored; otherwise the set would read as
    // empty and swap nothing without a word.
    EXPECT_FALSE(AnimatorJson::ReadOverride(R"({"clip": {}})", problem));
    EXPECT_EQ(problem, "clip: unknown key");
}

TEST(AnimatorJsonTest, OverridesSwapClipsByNameAndKeepTheRest) {
    std::string problem;
    auto base = AnimatorJson::ReadController(kCardJson, problem);
    ASSERT_TRUE(base) << problem;
    // "CardIn" matches a clip of the controller and "Missing" does not. The unmatched name costs a
    // warning but must not keep the other swap from happening.
    auto overrides = AnimatorJson::ReadOverride(R"({"clips": {"CardIn": {"length": 3}, "Missing": {}}})", problem);
    ASSERT_TRUE(overrides) << problem;
    // The capture has to be in place before WithOverrides runs, since that call logs the warning.
    testing_support::LogCapture log;

    // The result is a separate controller with the replaced clip, so one base can be used with
    // several override sets.
    auto swapped = base->WithOverrides(*overrides);

    EXPECT_FLOAT_EQ(swapped->States()[0].Length(), 3.0f);
    EXPECT_FLOAT_EQ(base->States()[0].Length(), 1.25f); // the base is untouched
    // States and transitions refer to each other by position, so a swap of clips must leave the
    // number of transitions alone.
    EXPECT_EQ(swapped->Transitions().size(), base->Transitions().size());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Animator override: the controller has no clip 'Missing'"));
}

namespace {

// Works on real files in a temporary folder. The catalog ties each address to a type and a file,
// and two of the controllers are bad on purpose. The log capture is a member, so it covers the
// whole test and the errors from failed loads can be checked at its end.
struct AnimatorAssetsTest : ::testing::Test {
    data_tests::TempFolder content;
    AssetSystem assets;
    testing_support::LogCapture log;

    void SetUp() override {
        // Time is static, so it is reset before and after each test; no clock state comes in from
        // an earlier test or goes on to a later one.
        Time::Reset();
        content.Write("catalog.json", R"({"assets": [
          {"address": "UI/Card.controller", "type": "AnimatorController", "file": "card.json"},
          {"address": "UI/Broken.controller", "type": "AnimatorController", "file": "broken.json"},
          {"address": "UI/Dangling.controller", "type": "AnimatorController", "file": "dangling.json"},
          {"address": "UI/Player.overrideController", "type": "AnimatorOverrideController", "file": "player.json"},
          {"address": "UI/CardIn.anim", "type": "AnimationClip", "file": "cardin.json"}
        ]})");
        content.Write("card.json", kCardJson);
        // This text breaks off in the middle of a state and is not valid JSON. The next one is
        // well formed but names a default state that does not exist, so it gets past the parser
        // and fails on its content.
        content.Write("broken.json", R"({"states": [{"name": )");
        content.Write("dangling.json", R"({"states": [{"name": "A"}], "defaultState": "B"})");
        content.Write("player.json", R"({"clips": {"CardIn": {"length": 2}}})");
        content.Write("cardin.json", R"({"length": 1.5})");
        ASSERT_TRUE(assets.SetContentRoot(content.Path()));
        // Registering tells this asset system how to load the animator types, so it has to come
        // before the first LoadNow.
        AnimatorAssets::Register(assets);
    }
    void TearDown() override { Time::Reset(); }
};

} // namespace

TEST_F(AnimatorAssetsTest, LoadsControllersOverridesAndClipsByAddress) {
    auto controller = assets.LoadNow<AnimatorController>("UI/Card.controller");
    ASSERT_TRUE(controller.Succeeded()) << controller.Error();
    EXPECT_EQ(controller->States().size(), 4u);

    auto overrides = assets.LoadNow<AnimatorOverrideController>("UI/Player.overrideController");
    ASSERT_TRUE(overrides.Succeeded()) << overrides.Error();
    // The first state is Show with the clip CardIn, whose 1.25 s give way to the 2 s from the
    // player file.
    EXPECT_FLOAT_EQ(controller->WithOverrides(*overrides)->States()[0].Length(), 2.0f);

    auto clip = assets.LoadNow<AnimationClip>("UI/CardIn.anim");
    ASSERT_TRUE(clip.Succeeded()) << clip.Error();
    EXPECT_EQ(clip->name, "UI/CardIn.anim"); // no "name": the address
    EXPECT_FLOAT_EQ(clip->length, 1.5f);
}

TEST_F(AnimatorAssetsTest, BadControllerFilesFailTheLoadWithTheFileAndTheReason) {
    // Both kinds of bad file must end the same way: a failed status and no controller, rather than
    // one that is half read.
    for (const char* address : {"UI/Broken.controller", "UI/Dangling.controller"}) {
        auto handle = assets.LoadNow<AnimatorController>(address);
        EXPECT_EQ(handle.Status(), AssetStatus::Failed) << address;
        EXPECT_EQ(handle.Get(), nullptr);
    }
    auto dangling = assets.LoadNow<AnimatorController>("UI/Dangling.controller");
    // The error names the file first and then gives the same path and reason that ReadController
    // reports for this JSON.
    EXPECT_NE(dangling.Error().find("dangling.json: defaultState: no state named 'B'"), std::string::npos) << dangling.Error();
    // A failed load is also logged as an error, so it shows up even when the caller never looks at
    // the handle.
    EXPECT_FALSE(log.Texts(LogLevel::Error).empty());
}
