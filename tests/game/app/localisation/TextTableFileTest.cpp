/*
 * Checks how UI texts are read from a JSON manifest with one JSON file per language, and that the
 * texts shipped with the game are complete. The fixture tests write small tables into a temporary
 * folder and read them through TextTableFile, covering fallback, skipped entries and outright
 * failure. The shipped tables are loaded through LocalizationAssets and compared language by
 * language, the display names also against the actors and scripts of the story database. The
 * language in force is global state, so the fixture clears it when a test ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "app/localisation/LocalizationAssets.h"
#include "app/localisation/TextTableFile.h"
#include "dialogue/database/DialogueDatabase.h"
#include "story/characters/DialogueActorController.h"
#include "tools/CSVDialogueDatabaseImporter.h"
#include "dialogue/DialogueManager.h"
#include "dialogue/text/Localization.h"
#include "dialogue/text/TextTable.h"
#include "engine/assets/Assets.h"
#include "support/LogCapture.h"

namespace fs = std::filesystem;
using engine::LogLevel;

namespace {

// Collects the distinct numbered marks of a text as a set, so two texts compare equal whatever the
// order or repetition of their marks: "{1} of {0}, {0}" gives {0} and {1}. A mark such as {name}
// is not collected, because the pattern accepts digits alone between the braces.
std::set<std::string> Placeholders(const std::string& text) {
    std::set<std::string> found;
    static const std::regex placeholder(R"(\{[0-9]+\})");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it) {
        found.insert(it->str());
    }
    return found;
}

// A text table written into a fresh folder, file by file.
struct TableFolder : ::testing::Test {
    fs::path folder;

    void SetUp() override {
        // The process id keeps parallel runs apart and the test name keeps the tests of one run
        // apart, so no two of them write into the same folder.
        folder = fs::temp_directory_path() /
                 ("text-table-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Files left by an aborted run whose process had the same id would otherwise be read as
        // part of this test. Removing a folder that does not exist is not an error.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        fs::remove_all(folder);
        // The language outlives the fixture object. Without this, the last language a test set,
        // "fr" in the fallback test, would still steer the look-ups of the next one.
        dialogue::Localization::SetLanguage("");
    }
    void Write(const std::string& name, const std::string& text) {
        // The unnamed stream is closed at the end of the statement, so the file is complete before
        // Read opens it. Writing a name again replaces the old content, which the failing-table
        // test relies on from case to case.
        std::ofstream(folder / name) << text;
    }
    // A table that cannot be used comes back as null with the reason in problem, so callers print
    // problem when they expected a table.
    std::shared_ptr<dialogue::TextTable> Read(std::string& problem) { return TextTableFile::Read(folder / "table.json", problem); }
};

// The language files are named relative to the manifest's folder. A test writes en.json itself,
// and zh-TW.json too if it wants that column filled.
const char* MANIFEST = R"({"default": "en", "languages": [
    {"code": "en", "file": "en.json"}, {"code": "zh-TW", "file": "zh-TW.json"}]})";

} // namespace

TEST(ShippedTextTable, OffersEnglishAndBothChineseAndEveryTextIsTranslatedWithItsPlaceholders) {
    // Must come before the load: a table still held from an earlier test would be handed out
    // without being read again, and the check for warnings would then prove nothing.
    LocalizationAssets::ForgetLoaded();
    testing_support::LogCapture log;
    std::shared_ptr<const dialogue::TextTable> table = LocalizationAssets::UITextTable();
    ASSERT_NE(table, nullptr);
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(log.Texts(LogLevel::Warning).empty()) << log.Texts(LogLevel::Warning).front();
    // The order is part of the check: the Default column first, then the languages.
    EXPECT_EQ(table->Languages(), (std::vector<std::string>{"Default", "en", "zh-TW", "zh-CN"}));
    EXPECT_EQ(dialogue::DialogueManager::Instance().GetTextTable(), table.get()) << "the runtime's own table";
    for (const char* key : {"UI_START_GAME", "DIAMOND_REMOVE_FAIL", "GAME_END_CHARACTER_ROUTE", "TUTORIAL_START_GAME",
                            "BREEDING_ITEM_EXCEED_LIMIT", "UI_LANGUAGE_PANEL_TITLE"}) {
        EXPECT_TRUE(table->HasField(key)) << key;
    }
    for (const std::string& key : table->Keys()) {
        const std::string english = table->GetRawText(key, "en");
        EXPECT_FALSE(english.empty()) << key;
        // Default has to hold the English text itself, since it is the column shown when a
        // language or a translation is missing.
        EXPECT_EQ(table->GetRawText(key, "Default"), english) << key;
        for (const char* language : {"zh-TW", "zh-CN"}) {
            const std::string translated = table->GetRawText(key, language);
            EXPECT_FALSE(translated.empty()) << key << " in " << language;
            // Translations may move their marks around, since sets are compared, but one that
            // drops {0} or adds {2} fails.
            EXPECT_EQ(Placeholders(translated), Placeholders(english)) << key << " in " << language;
        }
    }
    EXPECT_NE(table->GetFieldTextForLanguage("UI_SETTINGS", "zh-TW"), table->GetFieldTextForLanguage("UI_SETTINGS", "zh-CN"))
        << "the two scripts are written separately";
    engine::Assets::Reset();
}

TEST_F(TableFolder, AMissingKeyShowsTheKeyAndAMissingTranslationTheDefaultLanguage) {
    Write("table.json", MANIFEST);
    Write("en.json", R"({"UI_START_GAME": "Start", "UI_BACK": "Back"})");
    Write("zh-TW.json", R"({"UI_START_GAME": "開始遊戲"})");
    std::string problem;
    auto table = Read(problem);
    ASSERT_NE(table, nullptr) << problem;

    struct Case {
        const char* language;
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {"zh-TW", "UI_START_GAME", "開始遊戲"},
        {"zh-TW", "UI_BACK", "Back"},        // not translated: the default language
        {"zh-TW", "NO_SUCH_KEY", "NO_SUCH_KEY"},
        {"", "UI_START_GAME", "Start"},      // no language yet: the default column
        {"fr", "UI_BACK", "Back"},           // a language the table lacks
    };
    for (const Case& c : cases) {
        // GetFieldText takes its language from this global setting, so the table is read once and
        // serves all the cases.
        dialogue::Localization::SetLanguage(c.language);
        EXPECT_EQ(table->GetFieldText(c.key), c.text) << c.language << " " << c.key;
    }
}

TEST_F(TableFolder, UnusableLanguagesAndTextsAreSkippedAndTheRestLoads) {
    // Only the first entry is usable. The others fail in different ways: a file that does not
    // exist, a path that leaves the folder, no file at all, and a code that collides with the
    // built-in Default column.
    Write("table.json", R"({"default": "en", "languages": [
        {"code": "en", "file": "en.json"}, {"code": "zh-TW", "file": "missing.json"},
        {"code": "zh-CN", "file": "../escape.json"}, {"code": "ja"}, {"code": "Default", "file": "en.json"}]})");
    // The number under UI_COUNT is not a text, so that key alone is dropped while UI_BACK from the
    // same file stays.
    Write("en.json", R"({"UI_BACK": "Back", "UI_COUNT": 3})");
    testing_support::LogCapture log;
    std::string problem;
    auto table = Read(problem);
    ASSERT_NE(table, nullptr) << problem;
    EXPECT_EQ(table->Languages(), (std::vector<std::string>{"Default", "en"})) << "never an empty column";
    EXPECT_EQ(table->Keys(), (std::vector<std::string>{"UI_BACK"}));
    // One warning for each thing skipped: four language entries and the UI_COUNT value.
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 5u);
}

TEST_F(TableFolder, ATableWithoutAnyUsableLanguageFailsToLoad) {
    struct Case {
        const char* manifest;
        const char* english;
    };
    // The manifests fail at successive stages: the first does not parse, the second parses but is
    // a list instead of an object, and the third is sound but leads to no usable language file.
    const Case cases[] = {
        {"not json", "{}"},
        {"[1, 2]", "{}"},
        {MANIFEST, "[\"a list\"]"},  // en unusable, zh-TW missing
    };
    for (const Case& c : cases) {
        Write("table.json", c.manifest);
        Write("en.json", c.english);
        // Declared inside the loop so that a reason left by one case cannot satisfy the check of
        // the next.
        std::string problem;
        EXPECT_EQ(Read(problem), nullptr) << c.manifest;
        EXPECT_FALSE(problem.empty()) << c.manifest;
    }
}

// Every named character of the shipped story has its two names (how the player first
// knows them, then their name) in the three languages, and every SetDisplayName the
// story calls finds its name.
TEST(ShippedTextTable, TheDisplayNameTableNamesEveryCharacterOfTheStory) {
    testing_support::LogCapture log;
    std::shared_ptr<const dialogue::TextTable> names = LocalizationAssets::DisplayNameTextTable();
    ASSERT_NE(names, nullptr);
    EXPECT_TRUE(log.Texts(LogLevel::Warning).empty()) << log.Texts(LogLevel::Warning).front();
    const fs::path story = engine::Assets::ContentDirFromEnvironment() / "story" / "StoryDatabase.csv";
    dialogue::DialogueDatabase database;
    CSVDialogueDatabaseImporter importer;
    ASSERT_TRUE(importer.ImportCSV(database, story.string())) << importer.FailureMessage();

    // Gathers the fields to look up from two sources, the actor list and the scripts, before
    // checking them in one pass. Duplicates are harmless, as they only repeat a look-up.
    std::vector<std::string> fields;
    for (const dialogue::Actor& actor : database.actors) {
        // The player, the narrator (998) and the system voice (999) are never renamed.
        if (actor.IsPlayer() || actor.id >= 998) continue;
        for (int number : {1, 2}) fields.push_back(DialogueActorController::DisplayNameField(actor.Name(), number));
    }
    // Matches calls with literal numbers, with or without spaces around them. "SetDisplayName(5,
    // 2)" yields actor id 5 and name number 2.
    const std::regex call(R"(SetDisplayName\(\s*([0-9]+)\s*,\s*([0-9]+)\s*\))");
    for (const dialogue::Conversation& conversation : database.conversations) {
        for (const dialogue::DialogueEntry& entry : conversation.dialogueEntries) {
            const std::string& script = entry.script;
            for (auto it = std::sregex_iterator(script.begin(), script.end(), call); it != std::sregex_iterator(); ++it) {
                const dialogue::Actor* actor = database.GetActor(std::stoi((*it)[1]));
                // Stops the test at a script that names an unknown actor id, before the pointer is
                // used on the next line.
                ASSERT_NE(actor, nullptr) << script;
                fields.push_back(DialogueActorController::DisplayNameField(actor->Name(), std::stoi((*it)[2])));
            }
        }
    }
    // Keeps the test from passing on an almost empty import, where the loop below would have
    // little or nothing to check. Six characters with two names each already give 12, before any
    // script call is added.
    ASSERT_GE(fields.size(), 12u);
    for (const std::string& field : fields) {
        for (const char* language : {"en", "zh-TW", "zh-CN"}) {
            EXPECT_FALSE(names->GetRawText(field, language).empty()) << field << " in " << language;
        }
    }
}
