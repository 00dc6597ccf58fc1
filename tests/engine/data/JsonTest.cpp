/*
 * Checks the JSON layer that turns objects with a VisitFields method into text and back. Record
 * gathers the supported kinds of field, and its unusual start values show whether a read changed a
 * field or left it alone. Read failures arrive in a JsonResult that tests as false and carries a
 * message, so the cases compare messages instead of catching exceptions. Parse is also tested
 * alone, since it accepts a top-level array that a Record read refuses.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/JsonTextLimits.h"
#include "engine/storage/Json.h"

using namespace engine;

namespace {

// The gap between the values shows that the enumerator's number is written, not its position:
// Amber becomes 3, not 1.
enum class Route { Common = 0, Amber = 3 };

struct Chapter {
    int chapter = 1;
    int section = 1;
    // The visitor gets each key with a reference to its field, so the same list can serve writing
    // and reading. Renaming a key here changes the stored format.
    template <class V>
    void VisitFields(V& v) {
        v("chapter", chapter);
        v("section", section);
    }
};

// Keys deliberately out of alphabetical order; every field has a non-default start value.
struct Record {
    std::string zeta = "z";
    bool isAvailable = true;
    std::uint8_t level = 2;
    float volume = 0.5f;
    Route route = Route::Amber;
    std::vector<Chapter> saved;
    std::optional<int> bonus;
    // Differs from Chapter's own 1 and 1, so a key missing inside "current" reveals whether this
    // start value survives or a new Chapter replaced it.
    Chapter current {4, 2};
    std::vector<std::string> tags;

    // The order of these calls is the order of the keys in the written text.
    template <class V>
    void VisitFields(V& v) {
        v("zeta", zeta);
        v("isAvailable", isAvailable);
        v("level", level);
        v("volume", volume);
        v("route", route);
        v("saved", saved);
        v("bonus", bonus);
        v("current", current);
        v("tags", tags);
    }
};

TEST(JsonTest, WritesKeysInDeclarationOrder) {
    Record record;
    // 0.1f must come out as 0.1; widened to double first, it would print as 0.10000000149011612.
    record.volume = 0.1f;
    record.saved = {{3, 1}, {12, 10}};
    record.tags = {"CG"};
    EXPECT_EQ(Json::Write(record),
              R"({"zeta":"z","isAvailable":true,"level":2,"volume":0.1,"route":3,)"
              R"("saved":[{"chapter":3,"section":1},{"chapter":12,"section":10}],"bonus":null,)"
              R"("current":{"chapter":4,"section":2},"tags":["CG"]})");
}

TEST(JsonTest, ReadsBackWhatItWrote) {
    Record record;
    // Holds a non-ASCII letter, quotes and a line break, so the round trip covers both UTF-8 and
    // escaping.
    record.zeta = "ü \"quoted\"\n";
    record.isAvailable = false;
    record.level = 255;
    record.volume = 0.3f;
    record.route = Route::Common;
    record.saved = {{105, 3}};
    record.bonus = 40;
    record.tags = {"a", ""};
    Record read;
    ASSERT_TRUE(Json::Read(Json::Write(record), read));
    // Record has no equality operator, so the two objects are compared through their written text.
    EXPECT_EQ(Json::Write(read), Json::Write(record));
    EXPECT_EQ(read.volume, 0.3f) << "floats come back exactly";
    ASSERT_TRUE(read.bonus.has_value());
    EXPECT_EQ(*read.bonus, 40);
}

TEST(JsonTest, UnknownKeysAreIgnoredAndMissingKeysKeepTheNewObjectsValue) {
    Record read;
    JsonResult result = Json::Read(R"({"addedLater": {"deep": [1, 2]}, "level": 9, "current": {"section": 7}})", read);
    ASSERT_TRUE(result) << result.error;
    EXPECT_EQ(read.level, 9);
    EXPECT_EQ(read.zeta, "z");
    EXPECT_TRUE(read.isAvailable);
    EXPECT_EQ(read.volume, 0.5f);
    EXPECT_EQ(read.route, Route::Amber);
    EXPECT_EQ(read.current.chapter, 4) << "missing inside a nested object too";
    EXPECT_EQ(read.current.section, 7);
}

TEST(JsonTest, NullClearsAnOptionalAndLeavesAFloatAsItWas) {
    Record read;
    read.bonus = 5;
    ASSERT_TRUE(Json::Read(R"({"bonus": null, "volume": null})", read));
    EXPECT_FALSE(read.bonus.has_value());
    EXPECT_EQ(read.volume, 0.5f);
}

TEST(JsonTest, WrongTypesAreReportedWithWhereTheyAre) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Each message begins with the path to the bad value, such as saved[1].chapter for the second
    // array element. A mismatch at the top level has no path, so its message starts directly with
    // "expected".
    const std::vector<Case> cases = {
        {R"({"zeta": 1})", "zeta: expected a string, found the number 1"},
        {R"({"isAvailable": "true"})", "isAvailable: expected a boolean, found a string"},
        {R"({"level": 256})", "level: the number 256 is out of range for an unsigned 8-bit integer"},
        {R"({"level": -1})", "level: the number -1 is out of range for an unsigned 8-bit integer"},
        {R"({"level": 1.5})", "level: expected an unsigned 8-bit integer, found the number 1.5"},
        {R"({"volume": 1e300})", "volume: the number 1e+300 is out of range for a 32-bit float"},
        {R"({"route": "Amber"})", "route: expected an enumeration value, found a string"},
        {R"({"saved": [{"chapter": 1}, {"chapter": true}]})", "saved[1].chapter: expected a 32-bit integer, found true"},
        {R"({"saved": {"chapter": 1}})", "saved: expected an array, found an object"},
        {R"({"current": [4, 2]})", "current: expected an object, found an array"},
        {R"({"tags": ["a", null]})", "tags[1]: expected a string, found null"},
        {R"([1, 2])", "expected an object, found an array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Record read;
        JsonResult result = Json::Read(c.text, read);
        EXPECT_FALSE(result);
        EXPECT_EQ(result.error, c.error);
    }
}

TEST(JsonTest, TextThatIsNotJsonFailsWithoutThrowing) {
    // In order: empty text, an unclosed object, a trailing comma, a cut-off literal, and extra
    // text after a complete value.
    for (const char* text : {"", "{", R"({"zeta": "z",})", "nul", R"({"a": 1} trailing)"}) {
        SCOPED_TRACE(text);
        Record read;
        JsonResult result = Json::Read(text, read);
        EXPECT_FALSE(result);
        EXPECT_TRUE(result.error.starts_with("not valid JSON: ")) << result.error;
    }
}

// The library copies and frees values by recursion: a text nested far deeper than any
// real file must be refused before it is parsed, wherever the brackets are.
TEST(JsonTest, TextsPastTheNestingBoundAreRefusedAndTextsWithinItParse) {
    // Wraps the number 1 in the given number of brackets: nested(2, "[", "]") gives [[1]].
    auto nested = [](std::size_t depth, const std::string& open, const std::string& close) {
        std::string text;
        for (std::size_t i = 0; i < depth; ++i) text += open;
        text += "1";
        for (std::size_t i = 0; i < depth; ++i) text += close;
        return text;
    };
    struct Case {
        const char* what;
        std::string text;
        bool parses;
    };
    // Both sides of the bound are tried, so an off-by-one in the depth count shows. In the last
    // case an escaped quote follows the brackets; a scanner that took it for the end of the string
    // would misjudge what comes after.
    const Case cases[] = {
        {"objects 200,000 deep", nested(200000, R"({"a":)", "}"), false},
        {"arrays 200,000 deep", nested(200000, "[", "]"), false},
        {"a record field 200,000 deep", R"({"tags":)" + nested(200000, "[", "]") + "}", false},
        {"one level past the bound", nested(JsonTextLimits::MAX_DEPTH + 1, "[", "]"), false},
        {"exactly the bound", nested(JsonTextLimits::MAX_DEPTH, "[", "]"), true},
        {"brackets inside a text do not count", R"({"zeta":")" + std::string(100000, '[') + R"(\"]"})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        JsonValue json;
        JsonResult parsed = Json::Parse(c.text, json);
        EXPECT_EQ(bool(parsed), c.parses) << parsed.error;
        if (!c.parses) {
            // The 512 is a literal here, while the cases above follow MAX_DEPTH.
            EXPECT_EQ(parsed.error, "the JSON text is nested deeper than 512 levels");
        }
        Record read;
        // A Record needs an object at the top. The array nested exactly to the bound parses but is
        // still refused here, so the last case is the one that reads.
        EXPECT_EQ(bool(Json::Read(c.text, read)), c.parses && c.text.starts_with("{"));
    }
}

TEST(JsonTest, TextsThatJsonCannotHoldDoNotThrow) {
    Record record;
    // The byte 0xFF cannot occur in valid UTF-8, and infinity has no JSON number.
    record.zeta = "bad \xff byte";
    record.volume = std::numeric_limits<float>::infinity();
    std::string text = Json::Write(record);
    // The bad byte becomes U+FFFD, which is EF BF BD in UTF-8. Those bytes sit in an ordinary
    // literal because a raw one would not interpret the escapes.
    EXPECT_NE(text.find(R"("zeta":"bad )" "\xEF\xBF\xBD" R"( byte")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("volume":null)"), std::string::npos) << text;
    Record read;
    EXPECT_TRUE(Json::Read(text, read));
}

} // namespace
