/*
 * Runs the string helpers over tables of inputs: a row holds a text with its expected results, and
 * one loop makes the calls for the whole table. SCOPED_TRACE adds the row's text to a failure,
 * which names the input at fault. Most checks compare contents, but one test compares pointers,
 * because trimming returns views into the caller's text.
 */
#include <gtest/gtest.h>

#include "engine/core/StringUtil.h"

using namespace engine;

namespace {

// start, end and both are the text left after TrimStart, TrimEnd and Trim; blanks is the set of
// characters to strip.
struct TrimCase {
    std::string_view text;
    std::string_view blanks;
    std::string_view start, end, both;
};

TEST(StringUtil, TrimsOnlyTheChosenCharactersAtTheChosenEnds) {
    const TrimCase cases[] = {
        {"", ASCII_WHITESPACE, "", "", ""},
        {" \t\n\v\f\r", ASCII_WHITESPACE, "", "", ""},
        {"  a b  ", ASCII_WHITESPACE, "a b  ", "  a b", "a b"},
        {"\v\fx\r\n", ASCII_WHITESPACE, "x\r\n", "\v\fx", "x"},
        {"a", ASCII_WHITESPACE, "a", "a", "a"},
        // Inner blanks, non-breaking spaces and other bytes stay.
        {"\xC2\xA0x\xC2\xA0", ASCII_WHITESPACE, "\xC2\xA0x\xC2\xA0", "\xC2\xA0x\xC2\xA0", "\xC2\xA0x\xC2\xA0"},
        {" \vx\f ", SPACES_AND_LINE_BREAKS, "\vx\f ", " \vx\f", "\vx\f"},
        {"\t word \t", " ", "\t word \t", "\t word \t", "\t word \t"},
        {"  word\t ", " ", "word\t ", "  word\t", "word\t"},
    };
    for (const TrimCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        EXPECT_EQ(TrimStart(c.text, c.blanks), c.start);
        EXPECT_EQ(TrimEnd(c.text, c.blanks), c.end);
        EXPECT_EQ(Trim(c.text, c.blanks), c.both);
        // A text is blank exactly when trimming both ends leaves nothing, so the empty text counts
        // as blank.
        EXPECT_EQ(IsBlank(c.text, c.blanks), c.both.empty());
    }
}

TEST(StringUtil, TrimmedViewsPointIntoTheText) {
    std::string_view text = "  ab  ";
    // Two leading spaces put the trimmed view at offset 2; trimming the end changes the length and
    // leaves the start alone.
    EXPECT_EQ(Trim(text).data(), text.data() + 2);
    EXPECT_EQ(TrimEnd(text).data(), text.data());
    // An empty set of blanks strips nothing, so the six characters stay.
    EXPECT_EQ(Trim(text, "").size(), text.size());
}

TEST(StringUtil, CaseFoldingTouchesOnlyAsciiLetters) {
    struct Case {
        std::string_view a, b;
        bool equal;
    };
    const Case cases[] = {
        {"", "", true},
        {"True", "true", true},
        {"WARNINGS", "warnings", true},
        {"zh-Hant", "ZH-hANT", true},
        {"true", "true ", false},
        {"tru", "true", false},
        {"[", "{", false},  // 0x5B and 0x7B are 32 apart but are not letters
        {"@", "`", false},
        {"\xC3\x89", "\xC3\xA9", false}, // É and é: bytes past ASCII are compared as they are
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.a) + " | " + std::string(c.b)));
        EXPECT_EQ(EqualsIgnoreCase(c.a, c.b), c.equal);
        // The swapped call checks symmetry, for instance that "true " against "true" fails with
        // either one first.
        EXPECT_EQ(EqualsIgnoreCase(c.b, c.a), c.equal);
    }
    // '@' and '[' border A-Z, '`' and '{' border a-z, so a range that is off by one shows up here.
    EXPECT_EQ(ToLower("AZaz09[@`{ \xC3\x89"), "azaz09[@`{ \xC3\x89");
    EXPECT_EQ(ToLower(""), "");
}

TEST(StringUtil, SplitKeepsEveryPartEvenEmptyOnes) {
    struct Case {
        std::string_view text;
        std::vector<std::string_view> parts;
    };
    // A text with n separators gives n + 1 parts: "a,,b," has three commas and four parts. Without
    // a comma the text comes back whole, spaces included.
    const Case cases[] = {
        {"", {""}},
        {"a", {"a"}},
        {"a,b", {"a", "b"}},
        {",", {"", ""}},
        {"a,,b,", {"a", "", "b", ""}},
        {" a ; b", {" a ; b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        EXPECT_EQ(Split(c.text, ','), c.parts);
    }
    EXPECT_EQ(Split("1;2.5; 3", ';'), (std::vector<std::string_view>{"1", "2.5", " 3"}));
}

} // namespace
