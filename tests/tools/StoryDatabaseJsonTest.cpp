// The JSON dump of a database: every part present under the documented keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "FixturePath.h"
#include "support/LogCapture.h"
#include "tools/CSVDialogueDatabaseImporter.h"
#include "tools/StoryDatabaseJson.h"

namespace {

TEST(StoryDatabaseJson, DumpsEveryPartOfTheFixture) {
    testing_support::LogCapture capture;
    dialogue::DialogueDatabase database;
    CSVDialogueDatabaseImporter importer;
    ASSERT_TRUE(importer.ImportCSV(database, FixturePath("small_story.csv")));
    nlohmann::json json = nlohmann::json::parse(StoryDatabaseJson::Write(database));

    EXPECT_EQ(json["name"], "Small Story");
    EXPECT_EQ(json["emphasisSettings"][1]["color"], "#00FF0080");
    EXPECT_EQ(json["emphasisSettings"][1]["italic"], true);
    EXPECT_EQ(json["globalUserScript"], "helper = 1");
    EXPECT_EQ(json["actors"][0]["fields"][0], (nlohmann::json{{"title", "Name"}, {"value", "Player"}, {"type", "Text"}}));
    EXPECT_EQ(json["items"][0]["id"], 5);
    EXPECT_EQ(json["locations"].size(), 1u);
    EXPECT_EQ(json["variables"][0]["fields"][1]["type"], "Boolean");
    const nlohmann::json& entry = json["conversations"][0]["dialogueEntries"][3];
    EXPECT_EQ(entry["id"], 3);
    EXPECT_EQ(entry["conversationID"], 1);
    EXPECT_EQ(entry["falseConditionAction"], "Passthrough");
    EXPECT_EQ(entry["conditionPriority"], "Low");
    EXPECT_EQ(entry["conditions"], "Variable[\"Gold\"] > 5");
    EXPECT_EQ(entry["canvasRect"]["x"], 200.0);
    EXPECT_EQ(entry["outgoingLinks"][0],
              (nlohmann::json{{"originConversationID", 1}, {"originDialogueID", 3}, {"destinationConversationID", 2},
                              {"destinationDialogueID", 0}, {"priority", "Normal"}}));
}

TEST(StoryDatabaseJson, TextThatIsNotUtf8IsReplacedNotThrown) {
    dialogue::DialogueDatabase database;
    database.name = "bad \xFF byte";
    nlohmann::json json = nlohmann::json::parse(StoryDatabaseJson::Write(database));
    EXPECT_EQ(json["name"], "bad \xEF\xBF\xBD byte");
}

} // namespace

namespace {

// The dump is written piece by piece (a whole story's tree took many times the story's
// memory), but its text is exactly what one dump of the whole tree gives, pretty or
// compact, with empty lists too.
TEST(StoryDatabaseJson, TheTextIsExactlyTheDumpOfItsOwnTree) {
    testing_support::LogCapture capture;
    dialogue::DialogueDatabase database;
    CSVDialogueDatabaseImporter importer;
    ASSERT_TRUE(importer.ImportCSV(
        database, (std::filesystem::path(__FILE__).parent_path() / "fixtures" / "small_story.csv").string()));
    database.items.clear(); // an empty list among full ones
    for (int indent : {2, 4, 0, -1}) {
        SCOPED_TRACE(indent);
        std::string text = StoryDatabaseJson::Write(database, indent);
        EXPECT_EQ(text, nlohmann::ordered_json::parse(text).dump(indent));
    }
    EXPECT_EQ(StoryDatabaseJson::Write(dialogue::DialogueDatabase {}),
              nlohmann::ordered_json::parse(StoryDatabaseJson::Write(dialogue::DialogueDatabase {})).dump(2));
}

} // namespace
