// The text-table sheet: quoting, reading rows back with their lines, export then import
// giving the same tables, the older layout, unknown tables and malformed files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/TempFolder.h"
#include "support/LogCapture.h"
#include "tools/texttables/CSVText.h"
#include "tools/texttables/ShippedTextTables.h"
#include "tools/texttables/TextTableHelper.h"
#include "tools/texttables/TextTableManifestFile.h"

using dialogue::TextTable;
using engine::LogLevel;
using testing_support::LogCapture;

namespace {

// Checks the text-table sheet from the bottom up: first the quoting and parsing of CSV rows, then
// whole tables exported and imported through the helper. Round trips compare a text dump of the
// table before and after, while a log capture shows which infos, warnings and errors were raised
// on the way. The failure tests hold the importer to changing either every table a sheet names or,
// on an error, none of them. The shipped tables are found through GAME_SOURCE_DIR, which must be
// set in the environment.
std::filesystem::path SheetShippedDataFolder() { return std::filesystem::path(std::getenv("GAME_SOURCE_DIR")) / "data"; }

// Every language, key and stored text of a table, for comparing two tables exactly.
std::string SheetTableDump(const TextTable& table) {
    // Languages and keys are written in the order the table returns them, so two tables with the
    // same texts in another order give different dumps. The angle brackets make outer spaces and
    // empty texts visible: a key K with the texts "a " and "" becomes "K: <a > <>".
    std::string dump;
    for (const std::string& language : table.Languages()) dump += "[" + language + "]";
    dump += "\n";
    for (const std::string& key : table.Keys()) {
        dump += key + ":";
        for (const std::string& language : table.Languages()) dump += " <" + table.GetRawText(key, language) + ">";
        dump += "\n";
    }
    return dump;
}

bool SheetLogHas(const LogCapture& log, LogLevel level, const std::string& fragment) {
    for (const std::string& text : log.Texts(level)) {
        if (text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

} // namespace

TEST(TextTableSheetCSV, FieldsAreQuotedOnlyWhereTheTextWouldNotReadBack) {
    struct Case {
        const char* text;
        const char* written;
    };
    // A comma, a quote, a line feed, a carriage return, or a space or tab at either end forces
    // quotes, and inner quotes are doubled. An inner space does not, nor does a backslash followed
    // by the letter n, which is two plain characters here and no line break.
    const Case cases[] = {
        {"plain", "plain"},
        {"", ""},
        {"茱恩", "茱恩"},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\rhere", "\"cr\rhere\""},
        {" leading", "\" leading\""},
        {"trailing\t", "\"trailing\t\""},
        {"in side", "in side"},
        {"back\\nslash", "back\\nslash"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CSVText::QuoteField(c.text), c.written) << c.text;
        // The text goes second, behind "key", so that even the empty text gives a row of two
        // fields, "key,", and not a blank line.
        CSVText::ParseResult parsed = CSVText::Parse(CSVText::JoinRow({"key", c.text}) + "\n");
        ASSERT_TRUE(parsed.Ok()) << c.text << ": " << parsed.error;
        ASSERT_EQ(parsed.rows.size(), 1u) << c.text;
        EXPECT_EQ(parsed.rows[0].fields, (std::vector<std::string>{"key", c.text})) << c.text;
    }
    EXPECT_EQ(CSVText::JoinRow({"a", " b", "c"}), "a,\" b\",c");
}

TEST(TextTableSheetCSV, RowsKeepTheLineTheyStartOnAcrossQuotedLineBreaks) {
    CSVText::ParseResult parsed =
        CSVText::Parse("\xEF\xBB\xBF" "a,b\r\n\"one\ntwo\nthree\",x\n\n,,\nlast,\"\"\"q\"\"\"");
    ASSERT_TRUE(parsed.Ok()) << parsed.error;
    ASSERT_EQ(parsed.rows.size(), 5u);
    EXPECT_EQ(parsed.rows[0].line, 1);
    EXPECT_EQ(parsed.rows[0].fields, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(parsed.rows[1].line, 2);
    EXPECT_EQ(parsed.rows[1].fields, (std::vector<std::string>{"one\ntwo\nthree", "x"}));
    EXPECT_EQ(parsed.rows[2].line, 5);
    // Blank lines come back as rows instead of being dropped, since the sheet reader needs them to
    // see where a table ends. A row of nothing but commas counts as empty too, as spreadsheets pad
    // blank rows that way.
    EXPECT_TRUE(parsed.rows[2].IsEmpty());
    EXPECT_EQ(parsed.rows[3].line, 6);
    EXPECT_TRUE(parsed.rows[3].IsEmpty());
    EXPECT_EQ(parsed.rows[4].line, 7);
    // The last row has no line break after it and must still be returned. Its field is written as
    // three quotes, q, three quotes: the outer pair encloses it and each doubled pair inside gives
    // one quote.
    EXPECT_EQ(parsed.rows[4].fields, (std::vector<std::string>{"last", "\"q\""}));
}

TEST(TextTableSheetCSV, BrokenQuotesAreReportedWithTheirLine) {
    struct Case {
        const char* text;
        int line;
        const char* why;
    };
    const Case cases[] = {
        {"a,b\nc,\"never\nclosed\n", 2, "no closing quote"},
        {"a,b\n\"fine\",\"quoted\"text\n", 2, "follows the closing quote"},
        {"a,\"multi\nline\" x,b\n", 2, "follows the closing quote"},
    };
    for (const Case& c : cases) {
        CSVText::ParseResult parsed = CSVText::Parse(c.text);
        EXPECT_FALSE(parsed.Ok()) << c.text;
        EXPECT_EQ(parsed.errorLine, c.line) << c.text;
        EXPECT_NE(parsed.error.find(c.why), std::string::npos) << parsed.error;
    }
}

// Every shipped table, in all of its languages, comes back from its sheet unchanged.
TEST(TextTableSheet, ShippedTablesComeBackExactlyInEveryLanguage) {
    std::vector<ShippedTextTables::Entry> shipped = ShippedTextTables::Find(SheetShippedDataFolder());
    std::vector<std::string> names;
    for (const ShippedTextTables::Entry& entry : shipped) names.push_back(entry.name);
    // The order matters as well as the names, because the check on copies[1] at the end relies on
    // the display names coming second.
    ASSERT_EQ(names, (std::vector<std::string>{"UITextTable", "DisplayNameTextTable", "StoryChapterTitleTextTable"}));

    // Owns the opened tables for the whole test, as originals only points into them. The
    // unique_ptr keeps each table at its address while the vector grows.
    std::vector<std::unique_ptr<TextTableManifestFile>> files;
    std::vector<NamedTextTable> originals;
    // Sized up front because targets keeps pointers to the elements; adding them one by one could
    // move them and leave those pointers dangling.
    std::vector<TextTable> copies(shipped.size());
    std::vector<NamedTextTable> targets;
    for (std::size_t i = 0; i < shipped.size(); ++i) {
        std::string problem;
        files.push_back(TextTableManifestFile::Open(shipped[i].manifest, problem));
        ASSERT_NE(files.back(), nullptr) << problem;
        originals.push_back({shipped[i].name, &files.back()->Table()});
        targets.push_back({shipped[i].name, &copies[i]});
    }
    data_tests::TempFolder folder;
    // Starts after the manifests are opened, so the checks for no warnings and no errors cover
    // just the export and the import.
    LogCapture log;
    ASSERT_TRUE(TextTableHelper::ExportAsCSV(originals, folder / "all.csv"));
    ASSERT_TRUE(TextTableHelper::ImportCSV(targets, folder / "all.csv"));
    EXPECT_TRUE(log.Texts(LogLevel::Warning).empty());
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
    for (std::size_t i = 0; i < shipped.size(); ++i) {
        const TextTable& original = *originals[i].table;
        EXPECT_EQ(original.Languages(), (std::vector<std::string>{"Default", "en", "zh-TW", "zh-CN"}));
        // Keeps the comparison below from passing on tables that are empty on both sides.
        EXPECT_GT(original.Keys().size(), 1u);
        EXPECT_EQ(SheetTableDump(copies[i]), SheetTableDump(original)) << shipped[i].name;
    }
    EXPECT_EQ(copies[1].GetRawText("June_02", "zh-TW"), "茱恩");
}

TEST(TextTableSheet, AwkwardTextsComeBackExactlyAndTheFileHasNoSpacesAfterSeparators) {
    TextTable table;
    struct Text {
        const char* key;
        const char* en;
        const char* zh;
    };
    // Separators, quotes, both kinds of line break, outer spaces and an empty text each have to
    // survive, in the keys as well as in the texts. ESCAPED holds a backslash and an n, which must
    // not turn into a real line break on the way back.
    const Text texts[] = {
        {"COMMA", "Yes, please", "好，謝謝"},
        {"QUOTES", "She said \"go\"", "她說「走」"},
        {"LINES", "one\ntwo\r\nthree", "一\n二"},
        {"SPACES", "  leading", "trailing  "},
        {"ESCAPED", "literal \\n stays", "{0} <sprite=\"TextEmoji\" name=\"Coin\">"},
        {"EMPTY", "", "只有中文"},
        {"KEY, WITH COMMA", "k", "鍵"},
        {" KEY WITH SPACE", "s", "空"},
    };
    for (const Text& text : texts) {
        table.SetFieldText(text.key, "Default", text.en);
        table.SetFieldText(text.key, "en", text.en);
        table.SetFieldText(text.key, "zh-TW", text.zh);
    }
    data_tests::TempFolder folder;
    LogCapture log;
    ASSERT_TRUE(TextTableHelper::ExportAsCSV({{"Awkward", &table}}, folder / "awkward.csv"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Field ID QUOTES, language name zh-TW"));

    const std::string written = data_tests::TempFolder::Read(folder / "awkward.csv");
    // The first "COMMA" is the key of the first field row, so the text before it is exactly the
    // name row and the language row.
    EXPECT_EQ(written.substr(0, written.find("COMMA")), "TextTableName,Awkward\nKey,Default,en,zh-TW\n");
    EXPECT_NE(written.find("\nSPACES,\"  leading\",\"  leading\",\"trailing  \"\n"), std::string::npos);
    // The Default and en texts are both empty, which leaves three commas in a row with no quotes
    // between them.
    EXPECT_NE(written.find("\nEMPTY,,,只有中文\n"), std::string::npos);
    // One line feed ends the last field row and the other is the blank line that closes the table.
    EXPECT_EQ(written.substr(written.size() - 2), "\n\n");

    TextTable copy;
    ASSERT_TRUE(TextTableHelper::ImportCSV({{"Awkward", &copy}}, folder / "awkward.csv"));
    EXPECT_EQ(SheetTableDump(copy), SheetTableDump(table));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "TextTable Awkward added 8 fields."));
}

// Keys that the sheet could not give back (an empty one ends a table, "TextTableName"
// starts one) are left out with a warning rather than breaking the tables after them.
TEST(TextTableSheet, KeysASheetCannotHoldAreLeftOutWithAWarning) {
    TextTable table;
    table.SetFieldText("", "en", "nameless");
    table.SetFieldText("TextTableName", "en", "looks like a table");
    table.SetFieldText("KEPT", "en", "kept");
    TextTable next;
    next.SetFieldText("AFTER", "en", "after");
    LogCapture log;
    const std::string csv = TextTableHelper::ToCSV({{"First", &table}, {"Second", &next}});
    // One warning for each of the two keys left out; KEPT raises none.
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 2u);

    TextTable firstCopy;
    TextTable secondCopy;
    ASSERT_TRUE(TextTableHelper::ImportCSVText({{"First", &firstCopy}, {"Second", &secondCopy}}, csv, "sheet"));
    EXPECT_EQ(firstCopy.Keys(), (std::vector<std::string>{"KEPT"}));
    // Had the empty key been written, its row would have ended the first table early, and the
    // "TextTableName" row would have begun a new one. An intact second table shows that neither
    // happened.
    EXPECT_EQ(SheetTableDump(secondCopy), SheetTableDump(next));
}

// The older layout: a "Default" language row and field rows keyed by their first text,
// tables ended by a row with an empty first field; spreadsheets pad rows with commas.
TEST(TextTableSheet, TheOlderLayoutAndPaddedRowsImport) {
    TextTable ui;
    ui.SetFieldText("OK", "en", "OK");
    TextTable names;
    LogCapture log;
    // Here "Default" only marks the language row and is not a language column. The ",,," row ends
    // the first table, so the stray row after it belongs to none and is skipped without a warning.
    // The padding after zh-CN and after June's text must not count as nameless languages or extra
    // columns.
    const std::string sheet =
        "TextTableName,UITextTable,,\n"
        "Default,en,zh-TW,\n"
        "OK,OK,確定,\n"
        "Cancel,Cancel,取消,\n"
        ",,,\n"
        "stray row,outside,any,table\n"
        "TextTableName,Names,,\n"
        "Default,zh-CN,,\n"
        "June,茱恩,,\n";
    ASSERT_TRUE(TextTableHelper::ImportCSVText({{"UITextTable", &ui}, {"Names", &names}}, sheet, "old.csv"));

    EXPECT_EQ(ui.Keys(), (std::vector<std::string>{"OK", "Cancel"}));
    EXPECT_EQ(ui.Languages(), (std::vector<std::string>{"Default", "en", "zh-TW"}));
    EXPECT_EQ(ui.GetRawText("Cancel", "zh-TW"), "取消");
    EXPECT_EQ(ui.GetRawText("OK", "Default"), "");
    EXPECT_EQ(names.GetRawText("June", "zh-CN"), "茱恩");
    // OK was in the table before the import, so only Cancel counts as added, though the sheet has
    // a row for both.
    EXPECT_TRUE(log.Contains(LogLevel::Info, "TextTable UITextTable added 1 fields."));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "TextTable Names added 1 fields."));
    EXPECT_TRUE(log.Texts(LogLevel::Warning).empty());
}

TEST(TextTableSheet, AnUnknownTableIsAWarningAndTheNextTableIsStillRead) {
    TextTable names;
    LogCapture log;
    const std::string sheet =
        "TextTableName,NoSuchTable\nKey,en\nA,a\n\n"
        "TextTableName,Names\nKey,en\nJune_02,June\n";
    // An unknown name does not fail the import. The rows beneath it are passed over, so the key A
    // must not end up in the table read next.
    ASSERT_TRUE(TextTableHelper::ImportCSVText({{"Names", &names}}, sheet, "sheet.csv"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Import TextTable csv warning: No such TextTable with name:NoSuchTable"));
    EXPECT_EQ(names.GetRawText("June_02", "en"), "June");
    EXPECT_FALSE(names.HasField("A"));
}

TEST(TextTableSheet, MalformedSheetsNameTheLineAndChangeNoTable) {
    struct Case {
        const char* name;
        const char* sheet;
        const char* where;
        const char* why;
    };
    // Each starts with a good table, which must stay untouched too.
    const std::string good = "TextTableName,First\nKey,en\nNEW,new\nOLD,changed\n\n";
    const Case cases[] = {
        {"unterminated quote", "TextTableName,Second\nKey,en\nA,\"open\n", "line 8", "no closing quote"},
        {"too many columns", "TextTableName,Second\nKey,en\nA,a,extra\n", "line 8", "3 columns where"},
        {"too few columns", "TextTableName,Second\nKey,en,zh-TW\nA,a\n", "line 8", "2 columns where"},
        {"no language row", "TextTableName,Second\n\nA,a\n", "line 6", "has no language row"},
        {"name at the end", "TextTableName,Second\n", "line 6", "has no language row"},
        {"name row without a name", "TextTableName\nKey,en\n", "line 6", "names no table"},
        {"language without a name", "TextTableName,Second\nKey,en,,zh-CN\n", "line 7", "column 3"},
        {"language twice", "TextTableName,Second\nKey,en,en\n", "line 7", "appears twice"},
    };
    for (const Case& c : cases) {
        // The good table would change OLD and add NEW in this one. An importer that applied tables
        // as it read them would therefore alter the dump before it reached the bad part.
        TextTable first;
        first.SetFieldText("OLD", "en", "old");
        TextTable second;
        second.SetFieldText("A", "en", "kept");
        const std::string before = SheetTableDump(first) + SheetTableDump(second);
        LogCapture log;
        EXPECT_FALSE(TextTableHelper::ImportCSVText({{"First", &first}, {"Second", &second}}, good + c.sheet, "bad.csv"))
            << c.name;
        EXPECT_EQ(SheetTableDump(first) + SheetTableDump(second), before) << c.name;
        // Reading stops at the first fault, so a sheet gives one error and not a series of
        // follow-on ones.
        ASSERT_EQ(log.Texts(LogLevel::Error).size(), 1u) << c.name;
        const std::string error = log.Texts(LogLevel::Error)[0];
        EXPECT_NE(error.find("bad.csv " + std::string(c.where) + ":"), std::string::npos) << c.name << ": " << error;
        EXPECT_NE(error.find(c.why), std::string::npos) << c.name << ": " << error;
        EXPECT_NE(error.find("no table was changed"), std::string::npos) << error;
    }
}

TEST(TextTableSheet, AMissingFileOrEmptyPathChangesNothing) {
    TextTable table;
    LogCapture log;
    EXPECT_FALSE(TextTableHelper::ImportCSV({{"T", &table}}, "/no/such/sheet.csv"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Reading path: /no/such/sheet.csv"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "File path not exists: /no/such/sheet.csv"));
    EXPECT_FALSE(TextTableHelper::ImportCSV({{"T", &table}}, ""));
    EXPECT_FALSE(TextTableHelper::ExportAsCSV({{"T", &table}}, ""));
    // Both lines come from the missing file: the path being read, then the warning. The two calls
    // with an empty path return false without logging.
    EXPECT_EQ(log.lines.size(), 2u);
}

// The helper's own fields: the export goes to folder + file name, the import reads its path.
TEST(TextTableSheet, TheHelpersFieldsNameTheFiles) {
    TextTable table;
    table.SetFieldText("HELLO", "zh-TW", "你好");
    data_tests::TempFolder folder;
    TextTableHelper helper;
    helper.targetTextTables = {{"Greetings", &table}};
    helper.exportFilePath = folder.Path();
    helper.fileName = "texts.csv";
    ASSERT_TRUE(helper.ExportAllTextTableToCSV());

    TextTable copy;
    // A second helper, with no export folder or file name set, shows that the import depends on
    // importCSVPath alone.
    TextTableHelper reader;
    reader.targetTextTables = {{"Greetings", &copy}};
    reader.importCSVPath = folder / "texts.csv";
    ASSERT_TRUE(reader.ImportCSV());
    EXPECT_EQ(SheetTableDump(copy), SheetTableDump(table));
}
