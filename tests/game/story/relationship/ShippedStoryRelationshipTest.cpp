/*
 * Plays sections of the shipped story database with fixed choices and compares the relationship
 * record they leave with a table of expected values. SetUp imports the CSV into the builder's
 * database before Build() loads it into the dialogue system. The paths share one system and one
 * text panel, with the record reset in between, and a logged error counts as a failure. Without
 * GAME_CONTENT_DIR the test is skipped.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "dialogue/sequencer/SequencerCommandRegistry.h"
#include "dialogue/ui/TextDialogueUI.h"
#include "game/story/relationship/RelationshipWorld.h"
#include "support/LogCapture.h"
#include "tools/CSVDialogueDatabaseImporter.h"
#include "tools/StoryCommandWords.h"

namespace {

namespace fs = std::filesystem;
using testing_support::LogCapture;

// One path through a shipped section and the relationship values it must leave
// (data/story/README.md lists each choice's change).
struct ShippedPath {
    std::string title;
    int conversationID;
    // Responses in the order they are picked; the trace message reads the first two, so a path
    // needs at least two.
    std::vector<int> choices;
    struct Value {
        bool common;
        int characterID;
        int value;
    };
    std::vector<Value> values;
};

struct ShippedStoryRelationshipTest : RelationshipWorld {
    void SetUp() override {
        RelationshipWorld::SetUp();
        const char* content = std::getenv("GAME_CONTENT_DIR");
        // The skip returns from SetUp at once; gtest then leaves out the test body but still calls
        // TearDown.
        if (!content) GTEST_SKIP() << "GAME_CONTENT_DIR is not set";
        fs::path csv = fs::path(content) / "story" / "StoryDatabase.csv";
        CSVDialogueDatabaseImporter importer;
        ASSERT_TRUE(importer.ImportCSV(story.database, csv.string())) << csv;
        StoryCommandWords::DeclareIn(dialogue::SequencerCommandRegistry::Global());
        Build();
        // The story's other Lua functions belong to the stage; here they only need to exist.
        for (const char* name : {"SetCharacterOutlook", "SetDisplayName"}) {
            system.Lua().RegisterFunction(name, [](std::span<const dialogue::LuaValue>) { return dialogue::LuaValue(); });
        }
    }
};

TEST_F(ShippedStoryRelationshipTest, EveryChoiceLeavesItsValuesWithoutLuaErrors) {
    const std::vector<ShippedPath> paths {
        {"CP01_SE01", 1, {1, 1}, {{true, 7, 1}, {true, 6, 2}}},
        {"CP01_SE01", 1, {2, 2}, {{true, 7, 2}, {true, 6, 1}, {false, 6, 1}}},
        {"CP01_SE01", 1, {3, 3}, {{true, 7, -1}, {true, 6, -1}}},
        {"CP01_SE02", 2, {1, 1}, {{true, 5, 2}, {false, 5, 1}, {true, 10, 2}}},
        {"CP01_SE02", 2, {3, 3}, {{true, 5, -1}, {true, 10, -1}}},
    };
    std::ostringstream transcript;
    dialogue::TextDialogueUI panel(system, transcript);
    system.SetDialogueUI(&panel);
    for (const ShippedPath& path : paths) {
        SCOPED_TRACE(path.title + " choosing " + std::to_string(path.choices[0]) + "," + std::to_string(path.choices[1]));
        // Without the reset, the fourth path would still find characters 7 and 6 from the third
        // and count five models instead of three.
        Record().Reset();
        LogCapture log;
        // Queued before the start, since nothing in this loop calls Continue() or picks a response
        // afterwards.
        panel.QueueChoices(path.choices);
        ASSERT_TRUE(system.StartConversation(path.title));
        system.StopConversation();
        for (const std::string& error : log.Texts(engine::LogLevel::Error)) ADD_FAILURE() << error;
        for (const ShippedPath::Value& expected : path.values) {
            CharacterRelationshipModel* model = expected.common ? Record().GetCommonRelationshipModel(expected.characterID)
                                                                : Record().GetIndividualRelationshipModel(expected.characterID);
            ASSERT_NE(model, nullptr) << "character " << expected.characterID;
            ASSERT_EQ(model->RelationshipConversations().size(), 1u);
            EXPECT_EQ(model->RelationshipConversations()[0]->ConversationID(), path.conversationID);
            EXPECT_EQ(model->RelationshipConversations()[0]->RelationshipValue(), expected.value)
                << "character " << expected.characterID;
        }
        // A character counts once per kind: in the second path 7 common, 6 common and 6 individual
        // make three models for three expected values.
        std::size_t models = Record().CommonRelationshipModels().size() + Record().IndividualRelationshipModels().size();
        EXPECT_EQ(models, path.values.size()) << "no other character changes";
    }
    // The panel is a local while the system belongs to the fixture, so the system lets go of it
    // before it is destroyed.
    system.SetDialogueUI(nullptr);
}

} // namespace
