// Loading a file into rows: line ends, trailing white space, the byte-order mark and the
// joining of quoted cells that run over several lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/CSVImportError.h"
#include "tools/CSVReader.h"

namespace {

// Loads texts held in memory through CSVReader and compares the rows that come out, each paired
// with the physical line it starts on. Load runs a reader to its end and collects these pairs; the
// defaulted equality lets whole lists be compared, and PrintTo makes a mismatch readable.
// LoadSourceFile has to run before rows are taken, and running it again returns the reader to the
// first row.
struct LoadedRow {
    std::string text;
    int physicalLine;
    bool operator==(const LoadedRow&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LoadedRow.
void PrintTo(const LoadedRow& row, std::ostream* out) { *out << row.physicalLine << ": " << row.text; }

std::vector<LoadedRow> Load(const std::string& text) {
    CSVReader reader("test.csv", text);
    reader.LoadSourceFile();
    std::vector<LoadedRow> rows;
    while (!reader.IsSourceAtEnd()) {
        std::string line = reader.GetNextSourceLine();
        // Asked only after the row is taken, since the number belongs to the current row.
        rows.push_back({line, reader.CurrentPhysicalLineNumber()});
    }
    return rows;
}

struct LoadCase {
    const char* name;
    std::string text;
    std::vector<LoadedRow> expected;
};

TEST(CSVReaderLoad, SplitsTrimsAndJoinsLines) {
    const LoadCase cases[] = {
        {"empty file", "", {}},
        {"LF", "a\nb\n", {{"a", 1}, {"b", 2}}},
        {"CR LF", "a\r\nb\r\n", {{"a", 1}, {"b", 2}}},
        {"CR", "a\rb", {{"a", 1}, {"b", 2}}},
        {"CR before a later LF", "a\rb\nc\r\r\nd", {{"a", 1}, {"b", 2}, {"c", 3}, {"", 4}, {"d", 5}}},
        {"mixed, with empty lines", "a\r\n\rb\n\nc", {{"a", 1}, {"", 2}, {"b", 3}, {"", 4}, {"c", 5}}},
        {"byte-order mark", "\xEF\xBB\xBF" "Actors,\n", {{"Actors,", 1}}},
        {"trailing white space", "a, \t\nb\xC2\xA0\n c\xE3\x80\x80", {{"a,", 1}, {"b", 2}, {" c", 3}}},
        {"quoted cell over three lines", "1,\"one\ntwo\nthree\",x\n2", {{"1,\"one\\ntwo\\nthree\",x", 1}, {"2", 4}}},
        {"blank line inside a quoted cell", "1,\"a\n\nb\"\n2", {{"1,\"a\\n\\nb\"", 1}, {"2", 4}}},
        {"an escaped quote does not open a cell", "1,a\\\"b\n2", {{"1,a\\\"b", 1}, {"2", 2}}},
        {"unclosed cell on the last line is closed", "1,\"a\nb", {{"1,\"a\\nb\"", 1}}},
        {"doubled quotes keep the count even", "1,\"a\"\"b\"\n2", {{"1,\"a\"\"b\"", 1}, {"2", 2}}},
        {"white space is trimmed before joining", "1,\"a  \n  b\"", {{"1,\"a\\n  b\"", 1}}},
    };
    for (const LoadCase& c : cases) {
        EXPECT_EQ(Load(c.text), c.expected) << c.name;
    }
}

TEST(CSVReaderLoad, QuotedCellOverThreeLinesBecomesOneValueWithTwoLineBreaks) {
    std::vector<LoadedRow> rows = Load("1,\"one\ntwo\nthree\",x");
    ASSERT_EQ(rows.size(), 1u);
    // Splitting the row into values is what turns the two-character breaks back into real ones.
    EXPECT_EQ(CSVReader::GetValues(rows[0].text), (std::vector<std::string>{"1", "one\ntwo\nthree", "x"}));
}

TEST(CSVReaderLoad, TakingRowsCountsAndFailsAtTheEnd) {
    CSVReader reader("story.csv", std::string("a\nb"));
    reader.LoadSourceFile();
    EXPECT_EQ(reader.PeekNextSourceLine(), "a");
    // Peeking does not take the row, so the count is still 0.
    EXPECT_EQ(reader.CurrentLineNumber(), 0);
    EXPECT_EQ(reader.GetNextSourceLine(), "a");
    EXPECT_EQ(reader.GetNextSourceLine(), "b");
    EXPECT_EQ(reader.CurrentLineNumber(), 2);
    EXPECT_EQ(reader.CurrentSourceLine(), "b");
    EXPECT_TRUE(reader.IsSourceAtEnd());
    // At the end a peek gives an empty text, while taking a row throws.
    EXPECT_EQ(reader.PeekNextSourceLine(), "");
    try {
        reader.GetNextSourceLine();
        FAIL() << "no error at the end";
    } catch (const CSVImportError& e) {
        EXPECT_STREQ(e.what(), "Unexpected end of file in story.csv");
    }
    reader.LoadSourceFile();
    EXPECT_EQ(reader.CurrentLineNumber(), 0);
    EXPECT_EQ(reader.CurrentSourceLine(), "");
    EXPECT_EQ(reader.GetNextSourceLine(), "a");
}

} // namespace
