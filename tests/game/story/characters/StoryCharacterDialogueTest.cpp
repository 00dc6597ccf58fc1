/*
 * Covers the dialogue side of story characters: talk commands added to spoken lines, display names
 * looked up by actor and number, and the debug stepping through expression names. The line handler
 * edits the subtitle in place, so the tests read the result from the object they passed in. A
 * display name travels from the text table into the Lua actor fields and from there into the
 * character info used for later lines.
 */
#include <gtest/gtest.h>

#include "dialogue/DialogueSystem.h"
#include "dialogue/flow/Subtitle.h"
#include "dialogue/text/Localization.h"
#include "dialogue/text/TextTable.h"
#include "engine/core/SceneManager.h"
#include "story/characters/DebugStoryCharacterRuntime.h"
#include "story/characters/DialogueActorController.h"
#include "story/characters/StoryCharacterOnConversationBehaviour.h"
#include "support/LogCapture.h"

using engine::LogLevel;

TEST(StoryCharacterTalkPrefixTest, SpokenLinesGetTheTalkCommandsSilentOnesAndThoughtsDoNot) {
    struct Case {
        const char* text;
        bool talks;
    };
    // A line is silent if it is exactly six dots, or if it opens with a bracket and ends with one.
    // So "(a) and (b)" counts as a thought although it has text between its brackets, while
    // "(unfinished", five dots and empty text count as speech.
    const Case cases[] = {
        {"Welcome to the motel.", true},
        {"......", false},
        {"(thinking)", false},
        {"(a) and (b)", false},
        {"said (softly)", true},
        {"(unfinished", true},
        {".....", true},
        {"", true},
    };
    StoryCharacterOnConversationBehaviour behaviour;
    for (const Case& c : cases) {
        dialogue::Subtitle line;
        line.formattedText = c.text;
        // An existing command shows that the talk commands go in front of the line's own sequence
        // and do not replace it.
        line.sequence = "GoToLocation(1);";
        behaviour.OnConversationLine(line);
        EXPECT_EQ(line.sequence, c.talks ? "CharacterTalk(true);required CharacterTalk(false)@2;GoToLocation(1);"
                                         : "GoToLocation(1);")
            << c.text;
    }
    // With the switch off even a spoken line keeps its sequence, here the empty one of a new
    // subtitle.
    behaviour.isTalk = false;
    dialogue::Subtitle line;
    line.formattedText = "Welcome.";
    behaviour.OnConversationLine(line);
    EXPECT_EQ(line.sequence, "");
}

TEST(StoryCharacterTalkPrefixTest, WatchesTheRuntimesLinesOnlyWhileEnabled) {
    engine::SceneManager scenes;
    scenes.RegisterScene("Test", [](engine::Scene&) {});
    engine::Scene* scene = scenes.LoadScene("Test");
    dialogue::DialogueSystem system;
    engine::GameObject* object = scene->CreateGameObject("Dialogue Manager");
    // Inactive until the dialogue system is assigned, so the component is first enabled with its
    // source already in place.
    object->SetActive(false);
    auto* behaviour = object->AddComponent<StoryCharacterOnConversationBehaviour>();
    behaviour->dialogueSystem = &system;
    object->SetActive(true);

    dialogue::Subtitle line;
    line.formattedText = "Hello.";
    system.OnConversationLine().Invoke(line);
    EXPECT_EQ(line.sequence, StoryCharacterOnConversationBehaviour::TALK_SEQUENCE);

    behaviour->SetEnabled(false);
    // A new subtitle, because the first one already carries the talk commands and would hide
    // whether the handler ran again.
    dialogue::Subtitle later;
    later.formattedText = "Hello.";
    system.OnConversationLine().Invoke(later);
    EXPECT_EQ(later.sequence, "");
}

TEST(DialogueActorControllerTest, DisplayNameFieldsUseAtLeastTwoDigits) {
    EXPECT_EQ(DialogueActorController::DisplayNameField("Ye", 7), "Ye_07");
    EXPECT_EQ(DialogueActorController::DisplayNameField("Ye", 0), "Ye_00");
    EXPECT_EQ(DialogueActorController::DisplayNameField("Ye", 12), "Ye_12");
    EXPECT_EQ(DialogueActorController::DisplayNameField("Ye", 105), "Ye_105");
    // The sign does not count towards the two digits: -3 is padded to -03, not left as -3.
    EXPECT_EQ(DialogueActorController::DisplayNameField("Ye", -3), "Ye_-03");
}

TEST(DialogueActorControllerTest, SetsTheActorsDisplayNameFromTheTextTableInTheCurrentLanguage) {
    dialogue::DialogueDatabase database;
    dialogue::Actor ye(5);
    ye.SetName("Ye");
    database.actors.push_back(ye);
    dialogue::DialogueSystem system;
    system.LoadDatabase(database);

    dialogue::TextTable names;
    // The two languages hold different texts, so the result shows which one was looked up.
    names.SetFieldText("Ye_07", "Default", "The mechanic");
    names.SetFieldText("Ye_07", "zh-TW", "技師");

    DialogueActorController controller;
    controller.displayNameTextTable = &names;
    controller.dialogueSystem = &system;

    // The language is global to the process. It is put back before the first assertion, so a
    // failing ASSERT cannot leave it changed for later tests.
    const std::string language = dialogue::Localization::Language();
    dialogue::Localization::SetLanguage("zh-TW");
    testing_support::LogCapture log;
    controller.SetDisplayName(5, 7);
    dialogue::Localization::SetLanguage(language);

    const dialogue::LuaValue* shown = system.Lua().Variables().FindActorField("Ye", "Display Name");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->AsText(), "技師");
    EXPECT_EQ(system.MakeCharacterInfo(5, nullptr).name, "技師") << "later lines show the new name";
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Text table field id: Ye_07"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Set display name to 技師"));

    testing_support::LogCapture missing;
    // Actor 99 is not in the database, which must give exactly one warning.
    controller.SetDisplayName(99, 1);
    EXPECT_EQ(missing.Texts(LogLevel::Warning).size(), 1u);
}

TEST(DebugStoryCharacterRuntimeTest, StepsWrapAroundAndStartFromTheEndsForUnknownNames) {
    const std::vector<std::string> names {"Normal_01", "Happy_01", "Sad_01"};
    struct Case {
        const char* current;
        int step;
        const char* expected;
    };
    // Stepping on from index 2 of 3 wraps to 0, and back from 0 wraps to 2. An unknown name such
    // as "Grin" has no index, so a forward step lands on the first entry and a backward step on
    // the last.
    const Case cases[] = {
        {"Normal_01", 1, "Happy_01"}, {"Sad_01", 1, "Normal_01"}, {"Normal_01", -1, "Sad_01"},
        {"Happy_01", -1, "Normal_01"}, {"Grin", 1, "Normal_01"},  {"Grin", -1, "Sad_01"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DebugStoryCharacterRuntime::Step(names, c.current, c.step), c.expected) << c.current << c.step;
    }
    // An empty list has nothing to step to and gives an empty name.
    EXPECT_EQ(DebugStoryCharacterRuntime::Step({}, "Normal_01", 1), "");
}
