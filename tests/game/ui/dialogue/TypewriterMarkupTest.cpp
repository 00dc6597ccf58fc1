#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichTextParser.h"
#include "engine/ui/SpriteAtlas.h"
#include "ui/dialogue/TypewriterMarkup.h"

using engine::RichTextParser;
using engine::RichTextSpan;

namespace {

const std::string HIDE = TypewriterMarkup::HIDDEN_COLOR_TAG;

// The text the renderer would draw visibly: spans not written in the hidden colour
// (line breaks, which draw nothing, left out).
std::string VisibleText(const std::string& markup) {
    std::string out;
    for (const RichTextSpan& span : RichTextParser::Parse(markup)) {
        if (span.kind == RichTextSpan::Kind::Text && !(span.color && span.color->a == 0.0f)) out += span.text;
        if (span.kind == RichTextSpan::Kind::Sprite) out += "[" + span.sprite + "]";
    }
    return out;
}

// Everything the renderer lays out, hidden or not, colours aside.
std::string LaidOutText(const std::string& markup) {
    std::string out;
    for (const RichTextSpan& span : RichTextParser::Parse(markup)) {
        if (span.kind == RichTextSpan::Kind::LineBreak) out += "\n";
        if (span.kind != RichTextSpan::Kind::Text) continue;
        for (char c : span.text) {
            out += c;
            if (span.bold) out += '^';
            if (span.italic) out += '~';
        }
    }
    return out;
}

} // namespace

TEST(TypewriterMarkupTest, CountsCharactersAndShowsAPrefixWithTheRestHidden) {
    struct Case {
        std::string markup;
        int count;
        int visible;
        std::string partial;
    };
    const std::vector<Case> cases{
        {"Hello", 5, 2, "He" + HIDE + "llo</color>"},
        {"Hello", 5, 0, HIDE + "Hello</color>"},
        {"Hello", 5, -3, HIDE + "Hello</color>"},
        {"Hello", 5, 5, "Hello"},
        {"Hello", 5, 9, "Hello"},
        // Tags take no time; a tag after the cut goes with the hidden rest.
        {"<b>Hi</b> there", 8, 2, "<b>Hi" + HIDE + "</b> there</color>"},
        // Colours of the rest are dropped, or they would show it.
        {"<color=red>ab</color>cd", 4, 1, "<color=red>a" + HIDE + "bcd</color>"},
        {"<color=#FFD27A>ab</color>cd", 4, 3, "<color=#FFD27A>ab</color>c" + HIDE + "d</color>"},
        // Breaks are no step: they appear with the next character.
        {"a<br>b", 2, 1, "a" + HIDE + "<br>b</color>"},
        {"a\nb", 2, 1, "a" + HIDE + "\nb</color>"},
        // Tags the renderer shows as text are characters.
        {"x<foo>y", 7, 2, "x<" + HIDE + "foo>y</color>"},
        {"1 < 2", 5, 3, "1 <" + HIDE + " 2</color>"},
        // UTF-8: one step per code point, never half of one.
        {"h\xC3\xA9llo", 5, 2, "h\xC3\xA9" + HIDE + "llo</color>"},
        {"\xE4\xBD\xA0\xE5\xA5\xBD", 2, 1, "\xE4\xBD\xA0" + HIDE + "\xE5\xA5\xBD</color>"},
        // An icon is one step; icons still to come are left out (they draw in the text's colour).
        {"a<sprite name=\"Coin\">b", 3, 1, "a" + HIDE + "b</color>"},
        {"a<sprite name=\"Coin\">b", 3, 2, "a<sprite name=\"Coin\">" + HIDE + "b</color>"},
        {"", 0, 0, ""},
        {"<b></b>", 0, 0, "<b></b>"},
    };
    for (const Case& c : cases) {
        TypewriterMarkup markup(c.markup);
        EXPECT_EQ(markup.CharacterCount(), c.count) << c.markup;
        EXPECT_EQ(markup.Partial(c.visible), c.partial) << c.markup << " @" << c.visible;
        EXPECT_EQ(markup.Full(), c.markup);
    }
}

TEST(TypewriterMarkupTest, EveryStepShowsTheNextCharacterAndLaysOutTheWholeLine) {
    const std::string line = "<i>Look</i>, the <color=#FFD27A><b>first</b> one</color> is up!<br>Quick\xE2\x80\x94 make a wish.";
    const std::string plain = "Look, the first one is up!Quick\xE2\x80\x94 make a wish.";
    TypewriterMarkup markup(line);
    std::string previous;
    for (int n = 0; n <= markup.CharacterCount(); ++n) {
        std::string partial = markup.Partial(n);
        std::string visible = VisibleText(partial);
        EXPECT_EQ(plain.compare(0, visible.size(), visible), 0) << "step " << n << " shows " << visible;
        EXPECT_EQ(LaidOutText(partial), LaidOutText(line)) << "step " << n << " lays out differently";
        if (n > 0) {
            EXPECT_GT(visible.size(), previous.size()) << "step " << n;
        }
        previous = visible;
    }
    EXPECT_EQ(VisibleText(markup.Partial(markup.CharacterCount())), plain);
}

// Splitting and parsing a very long line are linear in its length: every "<" used to
// look for its ">" to the end of the text, so a line of brackets froze the story scene.
TEST(TypewriterMarkupTest, AVeryLongLineOfOpenBracketsIsCharacters) {
    const std::string line = std::string(100000, '<') + "b>"; // the last "<" opens a tag
    TypewriterMarkup markup(line);
    EXPECT_EQ(markup.CharacterCount(), 99999);
    EXPECT_EQ(VisibleText(markup.Partial(3)), "<<<");
    std::size_t characters = 0;
    for (const RichTextSpan& span : RichTextParser::Parse(line)) {
        if (span.kind == RichTextSpan::Kind::Text) characters += span.text.size();
    }
    EXPECT_EQ(characters, 99999u);
}
