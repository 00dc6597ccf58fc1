// Importing whole files: what lands in the database, the two passes, replacement of
// assets, and the exact log texts of warnings and failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FixturePath.h"
#include "dialogue/database/DialogueDatabase.h"
#include "dialogue/database/EmphasisSetting.h"
#include "support/LogCapture.h"
#include "tools/CSVDialogueDatabaseImporter.h"
#include "tools/CSVReader.h"

namespace {

using dialogue::ConditionPriority;
using dialogue::DialogueDatabase;
using dialogue::FieldType;
using engine::LogLevel;
using testing_support::LogCapture;

// Imports small CSV texts put together from the section strings below, and one fixture file, then
// checks the database and the exact lines logged. ImportText runs the importer under a log capture
// and returns database, success flag, warning count and log as one ImportResult; FailureErrors
// builds the two error texts a failed import must leave. The order of sections carries meaning:
// entries need their conversations and links need their entries, so tests rearrange the strings to
// force a second pass or to lose links.
const std::string BACKTRACK_MESSAGE = "Parlance CSV Importer: Conversations section was after DialogueEntries section. "
                                      "Going back to read DialogueEntries now...";

// Small sections to assemble files from, each ending with a line break.
const std::string DATABASE = "Database,,,,,,,,\n"
                             "Name,Version,Author,Description,Emphasis1,Emphasis2,Emphasis3,Emphasis4\n"
                             "Tiny,1,Me,About,#FF0000FF b--,#00FF00FF -i-,#0000FFFF --u,#FFFFFFFF ---\n"
                             "Global User Script\n"
                             "x = 1\n";
// A section is a heading, a row of column names, a row of column types and then its data rows.
const std::string ACTORS = "Actors\nID,Portrait,AltPortraits,Name,Is Player\nNumber,Files,Files,Text,Boolean\n"
                           "1,,,Player,True\n2,,,Mia,False\n";
// The failure cases depend on this text: its four lines shift their expected line numbers, and
// item 5 is what they look for afterwards.
const std::string ITEMS = "Items\nID,Name\nNumber,Text\n5,Key\n";
const std::string CONVERSATIONS = "Conversations\nID,Title\nNumber,Text\n1,Intro\n";
// The name row and the type row both have 14 cells. An entry row needs at least 13 values, so
// Sequence is the first column past that minimum.
const std::string ENTRY_COLUMNS =
    "entrytag,ConvID,ID,Actor,Conversant,Title,MenuText,DialogueText,IsGroup,FalseConditionAction,"
    "ConditionPriority,Conditions,Script,Sequence\n"
    "Text,Number,Number,Number,Number,Text,Text,Text,Boolean,Text,Text,Text,Text,Text\n";
// Must stay below ENTRY_COLUMNS: strings at this level are built in the order they are written,
// and this one copies from the other.
const std::string ENTRIES = "DialogueEntries\n" + ENTRY_COLUMNS +
                            "t0,1,0,1,2,START,,,False,Block,Normal,,,None()\n"
                            "t1,1,1,2,1,Hi,,Hello.,False,Block,Normal,,,\n";
// The row links entry 0 of conversation 1 to entry 1 of conversation 1. The text ends inside the
// section, so a test can add further links by appending rows.
const std::string LINKS = "OutgoingLinks\nA,B,C,D,E\nNumber,Number,Number,Number,Text\n1,0,1,1,Normal\n";

// Holds what a test may look at once the importer and the log capture are gone.
struct ImportResult {
    DialogueDatabase database;
    bool succeeded = false;
    int warnings = 0;
    std::vector<std::pair<LogLevel, std::string>> log;

    // Counts lines whose level and whole text both match, so a message with one extra character
    // counts as absent.
    int Count(LogLevel level, const std::string& text) const {
        int count = 0;
        for (const auto& [l, t] : log) count += (l == level && t == text) ? 1 : 0;
        return count;
    }
    // Keeps the order of logging, which lets a test compare the result directly with the list from
    // FailureErrors.
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const auto& [l, t] : log) {
            if (l == LogLevel::Error) errors.push_back(t);
        }
        return errors;
    }
};

// Takes the database by value: the importer changes this copy and the caller's own stays as it
// was, which the reimport test uses to start from an earlier result. The capture is created first
// so that it is in place for the whole import.
ImportResult ImportText(const std::string& text, DialogueDatabase database = {}, bool sortByID = false) {
    LogCapture capture;
    CSVDialogueDatabaseImporter importer;
    importer.sortByID = sortByID;
    ImportResult result;
    result.succeeded = importer.ImportCSVText(database, text, "story.csv");
    // Moved out whether or not the import succeeded, so failure tests can see what had been added
    // by then.
    result.database = std::move(database);
    result.warnings = importer.NumWarnings();
    result.log = capture.lines;
    return result;
}

std::vector<std::string> FailureErrors(const std::string& message, int line, const std::string& source) {
    return {"Parlance CSV Importer: CSV import failed: " + message + "\nLine " + std::to_string(line) + ": " + source,
            "Parlance CSV Importer: There was a fatal error that prevented import of story.csv."};
}

TEST(CSVImport, FixtureFillsEveryPartOfTheDatabase) {
    LogCapture capture;
    DialogueDatabase database;
    CSVDialogueDatabaseImporter importer;
    // Goes through ImportCSV, which opens the file itself; most other tests hand over the text
    // directly.
    ASSERT_TRUE(importer.ImportCSV(database, FixturePath("small_story.csv")));
    EXPECT_TRUE(capture.Texts(LogLevel::Error).empty());
    EXPECT_TRUE(capture.Texts(LogLevel::Warning).empty());

    EXPECT_EQ(database.name, "Small Story");
    EXPECT_EQ(database.version, "1.2");
    EXPECT_EQ(database.author, "Story Team");
    EXPECT_EQ(database.description, "A story, small");
    EXPECT_EQ(database.globalUserScript, "helper = 1");
    EXPECT_EQ(database.emphasisSettings[0].color, engine::Color(1, 0, 0, 1));
    EXPECT_TRUE(database.emphasisSettings[0].bold);
    EXPECT_FALSE(database.emphasisSettings[0].italic);
    EXPECT_EQ(database.emphasisSettings[1].color, engine::Color::FromBytes(0, 255, 0, 128));
    EXPECT_TRUE(database.emphasisSettings[1].italic);
    EXPECT_TRUE(database.emphasisSettings[2].underline);
    EXPECT_TRUE(database.emphasisSettings[3].bold && database.emphasisSettings[3].italic &&
                database.emphasisSettings[3].underline);

    ASSERT_EQ(database.actors.size(), 2u);
    const dialogue::Actor* player = database.GetActor("Player");
    // ASSERT ends the test here, because the lines below dereference the pointer; the same holds
    // for the other null checks.
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->IsPlayer());
    EXPECT_EQ(player->DisplayName(), "You");
    // Portrait columns and padding columns with empty names make no fields.
    std::vector<std::string> titles;
    for (const auto& field : player->fields) titles.push_back(field.title);
    EXPECT_EQ(titles, (std::vector<std::string>{"Name", "Display Name", "Is Player", "Age"}));
    // "{{omit}}" drops the field for that actor only.
    const dialogue::Actor* mia = database.GetActor(2);
    ASSERT_NE(mia, nullptr);
    EXPECT_FALSE(mia->FieldExists("Age"));
    EXPECT_EQ(player->FindField("Age")->type, FieldType::Number);

    ASSERT_NE(database.GetItem(5), nullptr);
    EXPECT_EQ(database.GetItem(5)->LookupValue("Description"), "A key, old");
    ASSERT_NE(database.GetLocation(1), nullptr);

    // Initial values take the row's own type; other Text cells are guessed.
    const dialogue::Variable* met = database.GetVariable("Met");
    ASSERT_NE(met, nullptr);
    EXPECT_EQ(met->InitialValueType(), FieldType::Boolean);
    // The row's type cell only decides the type of the initial value and is not kept as a field of
    // its own.
    EXPECT_FALSE(met->FieldExists("InitialValueType"));
    EXPECT_EQ(database.GetVariable("Gold")->InitialValueType(), FieldType::Number);
    EXPECT_EQ(database.GetVariable("Nick")->InitialValue(), "Mimi");

    const dialogue::Conversation* intro = database.GetConversation("Intro");
    ASSERT_NE(intro, nullptr);
    // Compares pointers: the lookups by title and by id must find the same object, not two equal
    // ones.
    EXPECT_EQ(intro, database.GetConversation(1));
    EXPECT_EQ(intro->ActorID(), 1);
    ASSERT_EQ(intro->dialogueEntries.size(), 4u);
    const dialogue::DialogueEntry* greeting = database.GetDialogueEntry(1, 1);
    ASSERT_NE(greeting, nullptr);
    EXPECT_EQ(greeting->conversationID, 1);
    EXPECT_EQ(greeting->ActorID(), 2);
    EXPECT_EQ(greeting->ConversantID(), 1);
    EXPECT_EQ(greeting->Title(), "Greeting");
    EXPECT_EQ(greeting->DialogueText(), "Hello, \"friend\".");
    EXPECT_EQ(greeting->Sequence(), "Continue()@2");
    EXPECT_EQ(greeting->canvasRect.x, 30.0f);
    EXPECT_EQ(greeting->canvasRect.y, 80.0f);
    ASSERT_EQ(greeting->outgoingLinks.size(), 2u);
    // The arguments are origin conversation and entry, then destination conversation and entry:
    // 1.1 leads to 1.3.
    EXPECT_EQ(greeting->outgoingLinks[1], dialogue::Link(1, 1, 1, 3));

    const dialogue::DialogueEntry* replyA = database.GetDialogueEntry(1, 2);
    EXPECT_EQ(replyA->MenuText(), "Wave");
    EXPECT_EQ(replyA->DialogueText(), "I wave\nback.");
    EXPECT_EQ(replyA->conditionPriority, ConditionPriority::High);
    EXPECT_EQ(replyA->script, "Variable[\"Met\"] = true");
    const dialogue::DialogueEntry* replyB = database.GetDialogueEntry(1, 3);
    EXPECT_TRUE(replyB->IsPassthrough());
    EXPECT_EQ(replyB->conditionPriority, ConditionPriority::Low);
    EXPECT_EQ(replyB->conditions, "Variable[\"Gold\"] > 5");
    // A link may lead into another conversation. at() throws if the list is empty, where [] would
    // read past its end.
    EXPECT_EQ(replyB->outgoingLinks.at(0).destinationConversationID, 2);
    // A lookup gives null both for an unknown entry in a known conversation and for an unknown
    // conversation.
    EXPECT_EQ(database.GetDialogueEntry(2, 9), nullptr);
    EXPECT_EQ(database.GetDialogueEntry(7, 0), nullptr);
}

TEST(CSVImport, ConversationsAfterEntriesAreReadInTwoPassesToTheSameDatabase) {
    ImportResult usual = ImportText(DATABASE + ACTORS + CONVERSATIONS + ENTRIES + LINKS);
    // Here the entries come before conversation 1 exists. The first pass skips them and reads the
    // conversations; the second reads the entries and skips the conversations, so each of the
    // messages counted below appears once.
    ImportResult late = ImportText(DATABASE + ENTRIES + LINKS + ACTORS + CONVERSATIONS);
    ASSERT_TRUE(usual.succeeded);
    ASSERT_TRUE(late.succeeded);
    EXPECT_EQ(usual.Count(LogLevel::Info, BACKTRACK_MESSAGE), 0);
    EXPECT_EQ(late.Count(LogLevel::Info, BACKTRACK_MESSAGE), 1);
    EXPECT_EQ(late.Count(LogLevel::Info, "Parlance CSV Importer: Skipping DialogueEntries section"), 1);
    EXPECT_EQ(late.Count(LogLevel::Info, "Parlance CSV Importer: Skipping Conversation section"), 1);
    EXPECT_EQ(late.Count(LogLevel::Info, "Parlance CSV Importer: Reading DialogueEntries section"), 1);
    // The links section is passed twice, yet the link must be there only once.
    EXPECT_EQ(late.database.GetDialogueEntry(1, 0)->outgoingLinks.size(), 1u);
    // Comparing the whole databases also catches what the counts miss, such as actors doubled by
    // the second pass.
    EXPECT_EQ(late.database, usual.database);
}

TEST(CSVImport, FileWithoutEntriesAlsoMakesTheSecondPass) {
    // With no entries section read in the first pass, the importer goes back although there is
    // nothing to find. The database section is therefore read twice, while the actors stay at two
    // because the same ids are replaced.
    ImportResult result = ImportText(DATABASE + ACTORS + CONVERSATIONS);
    EXPECT_TRUE(result.succeeded);
    EXPECT_EQ(result.Count(LogLevel::Info, BACKTRACK_MESSAGE), 1);
    EXPECT_EQ(result.Count(LogLevel::Info, "Parlance CSV Importer: Reading database properties"), 2);
    EXPECT_EQ(result.database.actors.size(), 2u);
}

TEST(CSVImport, LinksBeforeEntriesAreLost) {
    // The conversations come first, so the entries are read in the first pass and there is no
    // second one. The links were met before any entry existed and are skipped for good.
    ImportResult result = ImportText(CONVERSATIONS + LINKS + ENTRIES);
    ASSERT_TRUE(result.succeeded);
    EXPECT_EQ(result.Count(LogLevel::Info, BACKTRACK_MESSAGE), 0);
    EXPECT_EQ(result.Count(LogLevel::Info, "Parlance CSV Importer: Skipping OutgoingLinks section"), 1);
    ASSERT_NE(result.database.GetDialogueEntry(1, 0), nullptr);
    EXPECT_TRUE(result.database.GetDialogueEntry(1, 0)->outgoingLinks.empty());
}

TEST(CSVImport, ReimportReplacesAssetsOfTheSameId) {
    ImportResult first = ImportText(ITEMS + CONVERSATIONS + ENTRIES);
    // Starts from the database of the first import, so the ids 5 and 1 are already taken.
    ImportResult second = ImportText(ITEMS + CONVERSATIONS + ENTRIES, first.database);
    ASSERT_TRUE(second.succeeded);
    EXPECT_EQ(second.database.items.size(), 1u);
    EXPECT_EQ(second.database.conversations.size(), 1u);
    // Two and not four: reading conversation 1 again replaces it together with its old entries,
    // and only then are the two rows added.
    EXPECT_EQ(second.database.conversations[0].dialogueEntries.size(), 2u);
    // Without their conversations, entries are appended again.
    ImportResult entriesOnly = ImportText(CONVERSATIONS + ENTRIES + ENTRIES, {});
    // The conversation is read once and its two entry rows twice, which gives 2 + 2 = 4 entries.
    // Entries with the same id in one conversation are not merged.
    EXPECT_EQ(entriesOnly.database.conversations[0].dialogueEntries.size(), 4u);
}

TEST(CSVImport, UnresolvedLinkWarnsAndIsCounted) {
    // The appended row continues the links section. Its origin, entry 7 of conversation 3, does
    // not exist.
    ImportResult result = ImportText(CONVERSATIONS + ENTRIES + LINKS + "3,7,1,1,Normal\n");
    ASSERT_TRUE(result.succeeded);
    EXPECT_EQ(result.warnings, 1);
    EXPECT_EQ(result.Count(LogLevel::Warning, "Parlance: CSV import error: dialogue entry 3.7 referenced in an "
                                              "outgoing link was not found."),
              1);
    // The closing summary is logged as a warning but is not part of the count, which stays at 1.
    EXPECT_EQ(result.Count(LogLevel::Warning, "Parlance CSV Importer: There were 1 warnings during import of story.csv."),
              1);
    EXPECT_EQ(result.database.GetDialogueEntry(1, 0)->outgoingLinks.size(), 1u);
}

TEST(CSVImport, LinkPriorityReadsNamesAndNumbers) {
    // The names row and the types row are the single cells "A" and "B" here, and the five-cell
    // link rows are still read: this section goes by position. The last cell may be a name, a
    // number (1 is BelowNormal) or something unknown, which gives Normal.
    ImportResult result = ImportText(CONVERSATIONS + ENTRIES + "OutgoingLinks\nA\nB\n1,0,1,1,High\n1,0,1,1,1\n1,0,1,1,x\n");
    // Refers into result.database, so result has to outlive it.
    const auto& links = result.database.GetDialogueEntry(1, 0)->outgoingLinks;
    ASSERT_EQ(links.size(), 3u);
    EXPECT_EQ(links[0].priority, ConditionPriority::High);
    EXPECT_EQ(links[1].priority, ConditionPriority::BelowNormal);
    EXPECT_EQ(links[2].priority, ConditionPriority::Normal);
}

TEST(CSVImport, SortByIdOrdersAssetsAndEntries) {
    // The first literal is wrapped in std::string because + cannot join two plain literals.
    // Actors, conversations and entries are all out of order, so each list has to be sorted on its
    // own.
    const std::string text = std::string("Actors\nID,Name\nNumber,Text\n3,C\n1,A\n2,B\n") +
                             "Conversations\nID,Title\nNumber,Text\n2,Two\n1,One\n" + "DialogueEntries\n" +
                             ENTRY_COLUMNS + "t,1,2,1,2,,,,,,,,,\nt,1,0,1,2,,,,,,,,,\nt,1,1,1,2,,,,,,,,,\n";
    ImportResult unsorted = ImportText(text);
    ImportResult sorted = ImportText(text, {}, true);
    ASSERT_TRUE(sorted.succeeded);
    // Without the flag the order of the file is kept, and actor 3 comes first.
    EXPECT_EQ(unsorted.database.actors[0].id, 3);
    std::vector<int> actorIds;
    for (const auto& actor : sorted.database.actors) actorIds.push_back(actor.id);
    EXPECT_EQ(actorIds, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(sorted.database.conversations[0].id, 1);
    std::vector<int> entryIds;
    // Looks the conversation up by id, since sorting moves it from second place to first.
    for (const auto& entry : sorted.database.GetConversation(1)->dialogueEntries) entryIds.push_back(entry.id);
    EXPECT_EQ(entryIds, (std::vector<int>{0, 1, 2}));
}

TEST(CSVImport, GlobalScriptIsUnwrappedBeforeItsPaddingGoes) {
    struct Case {
        const char* row;
        const char* script;
    };
    // Quotes are removed only when they enclose the whole raw row. In the third case the row ends
    // in commas, so nothing is unwrapped; the commas then go and the quotes stay. Doubled quotes
    // inside the row are left alone, and a backslash followed by n becomes a real line break.
    const Case cases[] = {
        {"x = 1,,,", "x = 1"},
        {"\"x = 1\"", "x = 1"},
        {"\"x = 1\",,,", "\"x = 1\""},
        {"a = \"\"q\"\"", "a = \"\"q\"\""},
        {"s = 'a\\nb'", "s = 'a\nb'"},
    };
    for (const Case& c : cases) {
        // The script is the fifth line of the section, after heading, names, values and title. The
        // names and title rows are passed over whatever they say.
        ImportResult result = ImportText("Database\nnames\nn,v,a,d,#FFFFFFFF ---,#FFFFFFFF ---,#FFFFFFFF ---,"
                                         "#FFFFFFFF ---\ntitle\n" + std::string(c.row) + "\n");
        EXPECT_TRUE(result.succeeded) << c.row;
        EXPECT_EQ(result.database.globalUserScript, c.script) << c.row;
    }
}

TEST(CSVImport, FailuresAreLoggedWithTheLineAndKeepWhatWasAdded) {
    struct Case {
        const char* name;
        std::string text;
        std::string message;
        int line;
        std::string source;
    };
    // One setting is 13 characters and its comma makes 14, so substr(14) below gives the last
    // three settings. Put after the 12-character "#FFFFFFFF --", they make four again, and only
    // the length is wrong.
    const std::string emphasisRow = "#FFFFFFFF ---,#FFFFFFFF ---,#FFFFFFFF ---,#FFFFFFFF ---";
    const Case cases[] = {
        {"blank line after the database section", ITEMS + DATABASE + "\n" + ACTORS, "Line not recognized: ", 10, ""},
        {"unknown heading", ITEMS + DATABASE + "Monsters,,\n", "Line not recognized: Monsters,,", 10, "Monsters,,"},
        {"quoted heading", ITEMS + DATABASE + "\"Actors\"\n", "Line not recognized: \"Actors\"", 10, "\"Actors\""},
        {"short database row", ITEMS + "Database\nnames\nn,v,a,d,e1\n",
         "Incorrect number of values in database properties line", 7, "n,v,a,d,e1"},
        {"short emphasis", ITEMS + "Database\nnames\nn,v,a,d,#FFFFFFFF --," + emphasisRow.substr(14) + "\n",
         "Emphasis setting \"#FFFFFFFF --\" is shorter than 13 characters", 7,
         "n,v,a,d,#FFFFFFFF --," + emphasisRow.substr(14)},
        {"end of file inside a section", ITEMS + "Actors\nID,Name\n", "Unexpected end of file in story.csv", 6,
         "ID,Name"},
        {"entry of a missing conversation", ITEMS + CONVERSATIONS + "DialogueEntries\n" + ENTRY_COLUMNS +
                                                "t,9,3,1,2,,,,,,,,,\n",
         "Conversation 9 referenced in entry 3 not found", 12, "t,9,3,1,2,,,,,,,,,"},
        {"row with fewer values than columns", ITEMS + "Actors\nID,Name,Age\nNumber,Text,Number\n1,Ann\n",
         "Row has 2 values but the section has 3 columns", 8, "1,Ann"},
        {"entry row too short", ITEMS + CONVERSATIONS + "DialogueEntries\nID\nNumber\nt,1,0\n",
         "Dialogue entry row has 3 values; it needs at least 13", 12, "t,1,0"},
    };
    for (const Case& c : cases) {
        ImportResult result = ImportText(c.text);
        EXPECT_FALSE(result.succeeded) << c.name;
        EXPECT_EQ(result.Errors(), FailureErrors(c.message, c.line, c.source)) << c.name;
        // Nothing is rolled back: item 5, read before the failure, is still in the database.
        EXPECT_NE(result.database.GetItem(5), nullptr) << c.name;
    }
}

TEST(CSVImport, MissingFileFailsWithoutThrowing) {
    LogCapture capture;
    DialogueDatabase database;
    CSVDialogueDatabaseImporter importer;
    EXPECT_FALSE(importer.ImportCSV(database, "/no/such/story.csv"));
    EXPECT_EQ(capture.Texts(LogLevel::Error),
              (std::vector<std::string>{"Parlance CSV Importer: CSV import failed: Could not open file "
                                        "\"/no/such/story.csv\"\nLine 0: ",
                                        "Parlance CSV Importer: There was a fatal error that prevented import of "
                                        "/no/such/story.csv."}));
}

TEST(CSVImport, WarningSummaryIsLoggedAfterAFailureToo) {
    // The link from 5.5 is counted as a warning first. DATABASE then ends the links section, and
    // since a heading must follow its five lines, "Monsters" stops the import.
    ImportResult result = ImportText(CONVERSATIONS + ENTRIES + LINKS + "5,5,1,1,Normal\n" + DATABASE + "Monsters\n");
    EXPECT_FALSE(result.succeeded);
    EXPECT_EQ(result.warnings, 1);
    EXPECT_EQ(result.Count(LogLevel::Warning, "Parlance CSV Importer: There were 1 warnings during import of story.csv."),
              1);
}

} // namespace

namespace {

// Lines and menu texts past the documented length are cut with a warning, in every
// language; a script of any length is kept.
TEST(CSVImport, TextsLongerThanALineCanShowAreCutWithAWarning) {
    // The limit counts characters, not bytes, and the warning text below expects it to be 2000.
    const std::size_t max = CSVReader::MaxLineCharacters;
    const std::string longLine(max + 500, 'x');
    std::string longChinese;
    // One character over the limit is enough for a cut. Each takes three bytes, so 6003 bytes go
    // in and the first 6000 must come out, with no character split.
    for (std::size_t i = 0; i < max + 1; ++i) longChinese += "\xE4\xBD\xA0";
    const std::string longScript = "x = '" + std::string(max * 2, 'y') + "'";
    // The same columns as ENTRY_COLUMNS, except that the last is a language column in place of
    // Sequence.
    const std::string columns =
        "entrytag,ConvID,ID,Actor,Conversant,Title,MenuText,DialogueText,IsGroup,FalseConditionAction,"
        "ConditionPriority,Conditions,Script,zh-TW\n"
        "Text,Number,Number,Number,Number,Text,Text,Text,Boolean,Text,Text,Text,Text,Text\n";
    const std::string entries = "DialogueEntries\n" + columns + "t0,1,0,1,2,START,,,False,Block,Normal,,,\n" +
                                "t1,1,1,2,1,Hi," + longLine + "," + longLine + ",False,Block,Normal,," + longScript +
                                "," + longChinese + "\n" + "t2,1,2,2,1,Ok,," + std::string(max, 'z') + ",False,Block,Normal,,,\n";
    ImportResult result = ImportText(CONVERSATIONS + entries);
    ASSERT_TRUE(result.succeeded);
    const dialogue::DialogueEntry* entry = result.database.GetDialogueEntry(1, 1);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->DialogueText(), std::string(max, 'x'));
    EXPECT_EQ(entry->MenuText(), std::string(max, 'x'));
    EXPECT_EQ(entry->LookupValue("zh-TW").size(), max * 3);
    EXPECT_EQ(entry->script, longScript);
    EXPECT_EQ(result.database.GetDialogueEntry(1, 2)->DialogueText(), std::string(max, 'z'));
    // One each for the menu text, the dialogue text and the zh-TW text; the script and the text of
    // t2 add none.
    EXPECT_EQ(result.warnings, 3);
    EXPECT_EQ(result.Count(LogLevel::Warning, "Parlance CSV Importer: the \"Dialogue Text\" text of dialogue entry 1.1 "
                                              "(line 9) is longer than 2000 characters; it is cut there."),
              1);
}

} // namespace

namespace {

// A section has as many rows as the file gives it: past a million rows the next heading
// is still a heading, and a cell quoted over two lines after them is still joined.
TEST(CSVImport, ASectionOfMoreThanAMillionRowsIsReadWhole) {
    const int rows = 1'000'001;
    std::string text = "Items\nID,Name\nNumber,Text\n";
    // Reserves 8 bytes for each 6-byte row and 100 for the closing section, so the text does not
    // have to be moved as it grows.
    text.reserve(text.size() + static_cast<std::size_t>(rows) * 8 + 100);
    // The rows share id 5, so each replaces the one before, and the database holds a single item
    // however many are read.
    for (int i = 0; i < rows; ++i) text += "5,Key\n";
    text += "Conversations\nID,Title\nNumber,Text\n1,\"Intro\nPart two\"\n";
    ImportResult result = ImportText(text);
    // Shows the first logged error if the import fails; the check for an empty list guards the
    // index.
    ASSERT_TRUE(result.succeeded) << (result.Errors().empty() ? "" : result.Errors()[0]);
    EXPECT_EQ(result.database.items.size(), 1u);
    ASSERT_EQ(result.database.conversations.size(), 1u);
    EXPECT_EQ(result.database.conversations[0].Title(), "Intro\nPart two");
}

} // namespace

namespace {

// One bad colour code is a warning and the default colour; the import goes on and the
// cell's bold, italic and underline still count.
TEST(CSVImport, ABadEmphasisColourIsAWarningAndTheDefaultColour) {
    // The first cell has the full 13 characters and fails only on the G, which is no hex digit. A
    // cell that is too short ends the import instead, as the failure cases show.
    const std::string text = "Database\nnames\nn,v,a,d,#FFFFFFFG b-u,#FF0000FF ---,#FFFFFFFF ---,#FFFFFFFF ---\n"
                             "Global User Script\n\n" + ACTORS;
    ImportResult result = ImportText(text);
    ASSERT_TRUE(result.succeeded);
    EXPECT_EQ(result.warnings, 1);
    EXPECT_EQ(result.Count(LogLevel::Warning, "Parlance CSV Importer: emphasis setting \"#FFFFFFFG b-u\" (line 3) does not "
                                              "start with a colour code #RRGGBBAA; it uses the default colour."),
              1);
    // Compares with a newly made setting, so the test still holds if the default colour changes.
    EXPECT_EQ(result.database.emphasisSettings[0].color, dialogue::EmphasisSetting().color);
    EXPECT_TRUE(result.database.emphasisSettings[0].bold);
    EXPECT_TRUE(result.database.emphasisSettings[0].underline);
    EXPECT_EQ(result.database.emphasisSettings[1].color, engine::Color::FromBytes(255, 0, 0, 255));
    // The actors come after the bad cell, so finding one shows that the import went on.
    EXPECT_NE(result.database.GetActor(2), nullptr);
}

} // namespace
