// Field types from the column-type row, and the guess that turns numbers and flags in
// "Text" columns into Number and Boolean fields.
#include <gtest/gtest.h>

#include "dialogue/database/ConditionPriority.h"
#include "tools/CSVReader.h"

namespace {

using dialogue::FieldType;

// Feeds tables of cell texts and names to static functions of CSVReader and to
// ParseConditionPriority, and compares the results with the expected types, flags and priorities.
// A guess case holds a cell value, the type name of its column and the field type that should come
// out. No reader is built and no file is loaded, so the cases can stand in any order.
struct GuessCase {
    const char* value;
    const char* columnType;
    FieldType expected;
};

TEST(CSVFieldType, GuessesFromValueInTextColumnsOnly) {
    // The guess goes by the column's type name, not by the field type it maps to: "Text" and
    // "Multiline" both map to FieldType::Text, yet "12" turns into a Number only under "Text". An
    // empty cell stays Text.
    const GuessCase cases[] = {
        {"12", "Text", FieldType::Number},
        {"TRUE", "Text", FieldType::Boolean},
        {"false", "Text", FieldType::Boolean},
        {"12", "Number", FieldType::Number},
        {"", "Text", FieldType::Text},
        {"abc", "Text", FieldType::Text},
        {"Truth", "Text", FieldType::Text},
        {"true", "Multiline", FieldType::Text},
        {"12", "Multiline", FieldType::Text},
        {"12", "Boolean", FieldType::Boolean},
        {"x", "Files", FieldType::Files},
        {"x", "Localization", FieldType::Localization},
        {"3", "Actor", FieldType::Actor},
        {"3", "Item", FieldType::Item},
        {"3", "Location", FieldType::Location},
        {"x", "Unknown", FieldType::Text},
        {"12", "text", FieldType::Text}, // type names are case-sensitive: no guess either
    };
    for (const GuessCase& c : cases) {
        EXPECT_EQ(CSVReader::GuessFieldType(c.value, c.columnType), c.expected)
            << "value \"" << c.value << "\" in a " << c.columnType << " column";
    }
}

TEST(CSVFieldType, NumbersReadInTheInvariantFormatWithEveryStyle) {
    // "\xC2\xA4" and "5" are separate literals because a hex escape takes all the hex digits after
    // it: "\xA45" would be read as one escape.
    const char* numbers[] = {"0", "-7", "+7", " 12 ", "12.", ".5", "1,000", "1,2,3", "1,000.25", "(5)",
                             "5-", "1e5", "1E-5", "2.5e+3", "\xC2\xA4" "5", "-\xC2\xA4 5", "5 \xC2\xA4",
                             "Infinity", "-Infinity", "NaN", "\t3\n"};
    for (const char* text : numbers) EXPECT_TRUE(CSVReader::IsInvariantNumber(text)) << text;
    // Commas are accepted between digits without a check of group size ("1,2,3"), but not in front
    // (",5") or after the decimal point ("1.000,5"). A sign may stand before or after the digits,
    // not both.
    const char* notNumbers[] = {"", " ", "-", ".", "e5", "1e", "1.2.3", ",5", "1.000,5", "(5", "5)",
                                "- 5", "--5", "+-5", "-5-", "0x10", "5 6", "12abc", "infinity", "\xC2\xA4",
                                "1e5.0", "( 5 )", "\xEF\xBC\x95"};
    for (const char* text : notNumbers) EXPECT_FALSE(CSVReader::IsInvariantNumber(text)) << text;
}

TEST(CSVFieldType, ColumnTypeNames) {
    EXPECT_EQ(CSVReader::FieldTypeFromName("Text"), FieldType::Text);
    EXPECT_EQ(CSVReader::FieldTypeFromName("Multiline"), FieldType::Text);
    EXPECT_EQ(CSVReader::FieldTypeFromName("Number"), FieldType::Number);
    EXPECT_EQ(CSVReader::FieldTypeFromName("Boolean"), FieldType::Boolean);
    EXPECT_EQ(CSVReader::FieldTypeFromName("Files"), FieldType::Files);
    EXPECT_EQ(CSVReader::FieldTypeFromName("Localization"), FieldType::Localization);
    EXPECT_EQ(CSVReader::FieldTypeFromName("Actor"), FieldType::Actor);
    EXPECT_EQ(CSVReader::FieldTypeFromName("Item"), FieldType::Item);
    EXPECT_EQ(CSVReader::FieldTypeFromName("Location"), FieldType::Location);
    // A name that is not known gives Text instead of an error, and a difference in case is enough
    // for that.
    EXPECT_EQ(CSVReader::FieldTypeFromName("number"), FieldType::Text);
    EXPECT_EQ(CSVReader::FieldTypeFromName(""), FieldType::Text);
}

TEST(CSVFieldType, ConditionPriorityNamesAreExact) {
    using dialogue::ConditionPriority;
    EXPECT_EQ(dialogue::ParseConditionPriority("Low"), ConditionPriority::Low);
    EXPECT_EQ(dialogue::ParseConditionPriority("BelowNormal"), ConditionPriority::BelowNormal);
    EXPECT_EQ(dialogue::ParseConditionPriority("AboveNormal"), ConditionPriority::AboveNormal);
    EXPECT_EQ(dialogue::ParseConditionPriority("High"), ConditionPriority::High);
    // Digits are not read here, so "4" falls back to Normal; the priority column of the links
    // section does take numbers.
    for (const char* other : {"Normal", "", "high", "4", " High"}) {
        EXPECT_EQ(dialogue::ParseConditionPriority(other), ConditionPriority::Normal) << other;
    }
}

} // namespace
