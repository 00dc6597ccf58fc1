// How rows split into cell values: the hand-written scanner must give exactly what the
// regular expression it replaces gives, which the comparison below checks line by line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/CSVReferenceRules.h"
#include "tools/CSVReader.h"

namespace {

using Values = std::vector<std::string>;

using csv_reference::ReferenceUnwrap;
using csv_reference::RegexValues;

struct SplitCase {
    const char* line;
    Values expected;
};

const SplitCase splitCases[] = {
    {"", {""}},
    {"a", {"a"}},
    {"a,b,c", {"a", "b", "c"}},
    {"a,,b", {"a", "", "b"}},
    {"a,", {"a", ""}},
    {"Actors,,,", {"Actors", "", "", ""}},
    {"1,\"x, y\",2", {"1", "x, y", "2"}},
    {"\"a\"\"b\"", {"a\"b"}},
    {"1,\"\",2", {"1", "", "2"}},
    {"1,\"\"\"\"", {"1", "\""}},
    {"1,\"\"\"", {"1", ""}},                        // the last doubled quote closes the cell
    {"1,\"abc\"\"", {"1", "abc"}},                  // ...and the quote after it belongs to no cell
    {"1,\"a\"b,c", {"1", "a", "c"}},                // text after a closing quote is dropped
    {"1,\"unclosed,2", {"1", "\"unclosed", "2"}},   // no closing quote: a plain cell
    {"1,\",2", {"1", "\"", "2"}},                    // a lone quote is kept as it is
    {"1,a\"b,2", {"1", "a\"b", "2"}},                // quotes inside a plain cell are data
    {"1,line\\none", {"1", "line\none"}},
    {"1,\"two\\nlines\"", {"1", "two\nlines"}},
    {"1,cr\\rhere", {"1", "cr\rhere"}},
    {"1,back\\\\slash", {"1", "back\\\\slash"}},
    {"1, spaced ,2", {"1", " spaced ", "2"}},
    {"1,\"  \"", {"1", "  "}},
    {"1,\"a,b\",\"c\"\"d\",e", {"1", "a,b", "c\"d", "e"}},
    {"1,\u4f60\u597d,\"\u4e16,\u754c\"", {"1", "\u4f60\u597d", "\u4e16,\u754c"}},
    // A row starting with a comma: its first cell is empty and the rest splits as usual.
    {",a,b", {"", "a", "b"}},
    {",", {"", ""}},
};

TEST(CSVReaderValues, SplitsRowsIntoCells) {
    for (const SplitCase& c : splitCases) {
        EXPECT_EQ(CSVReader::GetValues(c.line), c.expected) << "line: " << c.line;
    }
}

TEST(CSVReaderValues, ScannerMatchesTheRegularExpression) {
    // Every split case above, plus lines built from the characters that matter.
    std::vector<std::string> lines;
    for (const SplitCase& c : splitCases) lines.push_back(c.line);
    const std::string pieces[] = {"", ",", "\"", "\"\"", "a", "b c", "\\n", ",\"", "\","};
    for (const std::string& a : pieces) {
        for (const std::string& b : pieces) {
            for (const std::string& c : pieces) {
                for (const std::string& d : pieces) lines.push_back("x" + a + b + c + d);
            }
        }
    }
    for (const std::string& line : lines) {
        EXPECT_EQ(CSVReader::GetValues(line), RegexValues(line)) << "line: " << line;
    }
}

TEST(CSVReaderValues, FirstFieldIsTheTextBeforeTheFirstComma) {
    EXPECT_EQ(CSVReader::GetFirstField("Actors,,,"), "Actors");
    EXPECT_EQ(CSVReader::GetFirstField("Actors"), "Actors");
    EXPECT_EQ(CSVReader::GetFirstField("\"Actors\",x"), "\"Actors\"");
    EXPECT_EQ(CSVReader::GetFirstField(",x"), "");
}

TEST(CSVReaderValues, TrailingCommasAreRemovedUpToTheLimit) {
    EXPECT_EQ(CSVReader::RemoveTrailingCommas("a = 1,,,"), "a = 1");
    EXPECT_EQ(CSVReader::RemoveTrailingCommas(",,,"), "");
    std::string many(CSVReader::MaxTrailingCommas + 5, ',');
    EXPECT_EQ(CSVReader::RemoveTrailingCommas("x" + many), "x,,,,,");
}

} // namespace
