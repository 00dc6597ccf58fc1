/*
 * Pins down the value type ChapterID, a pair of chapter and section numbers, through its text
 * form, order, hash, range tests and JSON form. Tables of cases drive the text tests, with the
 * failing input or result shown by the expectation. Identifier() and FromIdentifier() are no full
 * inverses: chapter 105 is written with ten characters, as CP105_SE03, while the parser accepts
 * nine and turns CP104_SE17 away.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <unordered_set>

#include "content/ChapterID.h"
#include "engine/storage/Json.h"

namespace {

struct IdentifierCase {
    int chapter;
    int section;
    const char* text;
};

TEST(ChapterIDTest, IdentifierPadsEachNumberToTwoDigits) {
    // Two digits are a minimum width, so 105 stays whole. A minus sign stands before the padding,
    // which makes -1 into -01.
    const IdentifierCase cases[] = {
        {4, 17, "CP04_SE17"}, {11, 1, "CP11_SE01"}, {1, 2, "CP01_SE02"},
        {11, 21, "CP11_SE21"}, {105, 3, "CP105_SE03"}, {-1, -1, "CP-01_SE-01"},
        {0, 0, "CP00_SE00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChapterID(c.chapter, c.section).Identifier(), c.text);
    }
}

struct ParseCase {
    const char* text;
    std::optional<ChapterID> expected;
};

TEST(ChapterIDTest, FromIdentifierReadsCharactersThreeToFourAndEightToNine) {
    // The letters and the underscore are not compared, so AB12CDE34 reads as (12, 34). A number
    // may carry a sign or a leading blank, but two blanks are no number.
    const ParseCase cases[] = {
        {"CP04_SE17", ChapterID(4, 17)},
        {"CP4_SE17", std::nullopt},   // 8 characters
        {"CP104_SE17", std::nullopt}, // 10 characters
        {"AB12CDE34", ChapterID(12, 34)},
        {"CP-1_SE 5", ChapterID(-1, 5)},
        {"CP+3_SE07", ChapterID(3, 7)},
        {"CPxx_SE01", std::nullopt},
        {"CP01_SE-", std::nullopt},
        {"CP01_SE  ", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChapterID::FromIdentifier(c.text), c.expected) << c.text;
    }
}

TEST(ChapterIDTest, OrderIsChapterThenSection) {
    EXPECT_GT(ChapterID(3, 1), ChapterID(2, 15));
    EXPECT_GT(ChapterID(3, 2), ChapterID(3, 1));
    EXPECT_LT(ChapterID(1, 10), ChapterID(2, 1));
    // Sections compare as numbers: as unpadded text, 10 would sort before 2.
    EXPECT_LT(ChapterID(1, 2), ChapterID(1, 10));
    EXPECT_LE(ChapterID(1, 2), ChapterID(1, 2));
    EXPECT_EQ(ChapterID(3, 2), ChapterID(3, 2));
    EXPECT_TRUE(ChapterID(3, 2).Equals(ChapterID(3, 2)));
    EXPECT_NE(ChapterID(3, 2), ChapterID(2, 3));
    EXPECT_EQ(ChapterID(1, 10).CompareTo(ChapterID(2, 1)), -1);
    EXPECT_EQ(ChapterID(2, 1).CompareTo(ChapterID(1, 10)), 1);
    EXPECT_EQ(ChapterID(2, 1).CompareTo(ChapterID(2, 1)), 0);
}

TEST(ChapterIDTest, AbsentIdentifiersCompareAsTheDesignSays) {
    std::optional<ChapterID> none;
    std::optional<ChapterID> alsoNone;
    std::optional<ChapterID> some = ChapterID(1, 1);
    EXPECT_TRUE(none == alsoNone);
    EXPECT_FALSE(none == some);
    EXPECT_FALSE(some == none);
}

TEST(ChapterIDTest, HashWrapsIn32Bits) {
    // chapter * -1521134295 + section + 1533587918, wrapped to 32 bits.
    EXPECT_EQ(ChapterID(1, 2).GetHashCode(), 12453625);
    // 2 * -1521134295 is -3042268590, below the 32-bit range, yet the wrapped sum comes back to
    // -1508680672.
    EXPECT_EQ(ChapterID(2, 0).GetHashCode(), -1508680672);
    EXPECT_EQ(ChapterID(0, 0).GetHashCode(), 1533587918);
    // Equal pairs collapse into one entry, while the swapped pair (17, 4) stays separate.
    std::unordered_set<ChapterID> set {ChapterID(4, 17), ChapterID(4, 17), ChapterID(17, 4)};
    EXPECT_EQ(set.size(), 2u);
}

TEST(ChapterIDTest, RangesTestTheChapterNumberOnly) {
    // The loop steps over both edges of each range, and chapters 15 to 19 belong to none of them.
    for (int chapter = -1; chapter <= 26; ++chapter) {
        ChapterID id(chapter, 99);
        EXPECT_EQ(ChapterID::IsCommonChapter(id), chapter >= 1 && chapter <= 4) << chapter;
        EXPECT_EQ(ChapterID::IsCharacterChapter(id), chapter >= 11 && chapter <= 14) << chapter;
        EXPECT_EQ(ChapterID::IsSideStory(id), chapter >= 20 && chapter <= 24) << chapter;
    }
}

TEST(ChapterIDTest, JsonFormIsAnObjectOfBothNumbers) {
    EXPECT_EQ(engine::Json::Write(ChapterID(1, 2)), R"({"chapter":1,"section":2})");
    std::vector<ChapterID> read;
    // The second object has no chapter, which reads as 0 instead of failing the list.
    ASSERT_TRUE(engine::Json::Read(R"([{"chapter":4,"section":17},{"section":3}])", read));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0], ChapterID(4, 17));
    EXPECT_EQ(read[1], ChapterID(0, 3));
}

} // namespace
