/*
 * Feeds markup to the rich text parser and compares the spans it returns with spans built by hand.
 * Small helpers make the three kinds of span, and the tests cover recognised tags, broken ones,
 * plain mode, colour values and generated noise. Nothing is drawn and no atlas is looked up, so an
 * icon span is just a pair of names here.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichTextParser.h"

using namespace engine;
using Kind = RichTextSpan::Kind;

namespace {

// The kind is left at its default, so these expectations also rely on that default being text. No
// colour means the span takes the colour of the text object.
RichTextSpan TextSpan(std::string text, std::optional<Color> color = std::nullopt, bool bold = false, bool italic = false) {
    RichTextSpan s;
    s.text = std::move(text);
    s.color = color;
    s.bold = bold;
    s.italic = italic;
    return s;
}
// Only the kind is given and the other fields keep their defaults, so a break is expected to carry
// no text or style.
RichTextSpan Break() { return {Kind::LineBreak}; }
RichTextSpan Icon(std::string atlas, std::string name) {
    RichTextSpan s;
    s.kind = Kind::Sprite;
    s.atlas = std::move(atlas);
    s.sprite = std::move(name);
    return s;
}

} // namespace

TEST(RichTextParserTest, ParsesTheTagsTheGameUses) {
    const Color red{1, 0, 0, 1};
    // Eight digits carry alpha last: 0x80 is 128 of 255, about half opaque.
    const Color semi = Color::FromBytes(0x12, 0x34, 0x56, 0x80);
    struct Case {
        std::string markup;
        std::vector<RichTextSpan> expected;
    };
    // The cases also fix some rules that are easy to miss. Closing a colour returns to the one
    // around it, so "out" is red again. A sprite with only a name uses the TextEmoji atlas, but
    // one with only an atlas stays text. A rejected tag joins the text around it in a single span,
    // while a stray closing colour tag disappears.
    const std::vector<Case> cases = {
        {"plain", {TextSpan("plain")}},
        {"a<color=red>b</color>c", {TextSpan("a"), TextSpan("b", red), TextSpan("c")}},
        {"<color=#FF0000>x</color>", {TextSpan("x", red)}},
        {"<color=\"#12345680\">x</color>", {TextSpan("x", semi)}},
        {"<color=#ff0000><color=#12345680>in</color>out</color>", {TextSpan("in", semi), TextSpan("out", red)}},
        {"one<br>two\nthree", {TextSpan("one"), Break(), TextSpan("two"), Break(), TextSpan("three")}},
        {"<b>bold <i>both</i></b>", {TextSpan("bold ", {}, true), TextSpan("both", {}, true, true)}},
        {"Buy 10 <sprite=\"TextEmoji\" name=\"Diamond\">", {TextSpan("Buy 10 "), Icon("TextEmoji", "Diamond")}},
        {"<sprite name=\"Coin\">250", {Icon("TextEmoji", "Coin"), TextSpan("250")}},
        {"<sprite=Icons name=Star>", {Icon("Icons", "Star")}},
        // Unknown or broken tags stay as text.
        {"a <3 b", {TextSpan("a <3 b")}},
        {"<size=40>big</size>", {TextSpan("<size=40>big</size>")}},
        {"<color=nocolour>x", {TextSpan("<color=nocolour>x")}},
        {"<sprite=\"TextEmoji\">", {TextSpan("<sprite=\"TextEmoji\">")}},
        {"</color>stray", {TextSpan("stray")}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RichTextParser::Parse(c.markup), c.expected) << c.markup;
    }
}

// Plain mode leaves tags as they are but still splits at a newline, so line breaks work in both
// modes.
TEST(RichTextParserTest, PlainTextKeepsTags) {
    EXPECT_EQ(RichTextParser::Plain("<b>x</b>\ny"),
              (std::vector<RichTextSpan>{TextSpan("<b>x</b>"), Break(), TextSpan("y")}));
}

TEST(RichTextParserTest, ColourValues) {
    EXPECT_EQ(RichTextParser::ParseColor("white"), Color::White());
    EXPECT_EQ(RichTextParser::ParseColor("#000000FF"), Color::Black());
    // Six digits mean fully opaque. Other lengths, such as five digits, and letters beyond F give
    // no value at all rather than a fallback colour.
    EXPECT_EQ(RichTextParser::ParseColor("#00FF00"), Color(0, 1, 0, 1));
    EXPECT_FALSE(RichTextParser::ParseColor("#12345").has_value());
    EXPECT_FALSE(RichTextParser::ParseColor("#GG0000").has_value());
}

TEST(RichTextParserTest, AnyInputParsesWithoutInventingText) {
    // Markup-heavy noise: every span's text must come from the input, never from nowhere.
    const std::string alphabet = "<>=\"'/#abcolrspitenmBRG0123456789 \n中";
    unsigned seed = 12345;
    for (int round = 0; round < 2000; ++round) {
        std::string input;
        int length = static_cast<int>(seed % 40);
        for (int i = 0; i < length; ++i) {
            // The fixed seed gives the same inputs on each run, so a failure can be repeated.
            // Unsigned overflow wraps by definition, and the upper bits are used because the low
            // bits of such a generator repeat quickly.
            seed = seed * 1103515245u + 12345u;
            input += alphabet[(seed >> 16) % alphabet.size()];
        }
        // Counted in bytes and summed over all spans: tags only take away, so "<b>x</b>" shows 1
        // of its 8 bytes. Icon names are not part of the sum.
        std::size_t shown = 0;
        for (const RichTextSpan& span : RichTextParser::Parse(input)) shown += span.text.size();
        EXPECT_LE(shown, input.size()) << input;
    }
}
