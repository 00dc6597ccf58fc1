/*
 * Checks how text on a canvas is laid out, rendered and drawn, from font fallback and bold to
 * wrapping and broken UTF-8. The fixture puts a canvas and a black camera on a small screen; its
 * tests change a text, call Render, then count lit pixels or read the text's size and its number
 * of renderings. Text sizes are in canvas units but pixel checks are in screen pixels, five units
 * to one unless a test swaps the backend. The layout rules at the end need no world and run on
 * plain strings.
 */
#include "engine/core/Log.h"
#include "engine/render/FontCache.h"
#include "engine/render/RenderTestWorld.h"
#include "engine/render/Text.h"
#include "engine/render/TextLayout.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// A 16:9 screen at a fifth of the reference, black behind the canvas.
struct TextRendering : RenderTestWorld {
    Canvas* canvas = nullptr;

    void SetUp() override {
        RenderTestWorld::SetUp();
        UseBackend(384, 216);
        AddCamera("Camera", {}, 1.0f, Color::Black());
        canvas = AddCanvas("Canvas");
    }

    // min and size are in canvas units, so a font size of 100 comes to 20 pixels on this screen.
    // The text is white so that LitPixels can see it against the black camera.
    Text* AddText(const std::string& content, Vector2 min, Vector2 size, float fontSize = 100.0f) {
        Text* text = AddBox<Text>(canvas->transform(), "Text", min, size, Color::White());
        text->SetText(content);
        text->SetFontSize(fontSize);
        return text;
    }

    // Lit pixels (any channel above a quarter) in a screen rectangle, origin bottom-left.
    int LitPixels(int x0, int y0, int x1, int y1) const {
        int lit = 0;
        // x1 and y1 are excluded, so rectangles that share an edge count no pixel twice and (0, 0,
        // 384, 216) is the whole screen.
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                Color c = Pixel(x, y);
                if (c.r > 0.25f || c.g > 0.25f || c.b > 0.25f) ++lit;
            }
        }
        return lit;
    }
};

TEST_F(TextRendering, TextDrawsInsideItsRectangleAndIsRenderedOnce) {
    Text* text = AddText("Hello", {200, 200}, {1400, 300}); // screen 40..320 x 40..100
    Render();
    EXPECT_GT(LitPixels(40, 40, 320, 100), 100);
    EXPECT_EQ(LitPixels(0, 0, 384, 38) + LitPixels(0, 102, 384, 216), 0);
    EXPECT_EQ(text->RenderCount(), 1);

    // Colour, alpha and position changes only tint and move the cached rendering.
    text->SetColor(RED.WithAlpha(0.8f));
    // From (200, 200) this is 20 units right and 100 up, or 4 and 20 pixels: the box is now
    // 44..324 x 60..120, inside the area checked below.
    static_cast<RectTransform*>(text->transform())->SetAnchoredPosition({220, 300});
    Render();
    Render();
    EXPECT_EQ(text->RenderCount(), 1);
    EXPECT_GT(LitPixels(40, 55, 330, 125), 100);
    int reddish = 0;
    for (int y = 55; y < 125; ++y) {
        for (int x = 40; x < 330; ++x) {
            Color c = Pixel(x, y);
            if (c.r > 0.3f) ++reddish;
            // Text still drawn in its original white would fail here, since its green is as strong
            // as its red.
            EXPECT_LT(c.g, 0.05f);
        }
    }
    EXPECT_GT(reddish, 5);

    text->SetText("Hello again");
    Render();
    EXPECT_EQ(text->RenderCount(), 2);
}

TEST_F(TextRendering, InvisibleTextIsNotRendered) {
    Text* text = AddText("Hidden", {0, 0}, {1920, 1080});
    // Zero alpha must not cost a rendering, so the first one happens when the text turns opaque
    // and the count goes from 0 to 1.
    text->SetColor(Color::White().WithAlpha(0.0f));
    Render();
    EXPECT_EQ(text->RenderCount(), 0);
    EXPECT_EQ(LitPixels(0, 0, 384, 216), 0);
    text->SetColor(Color::White());
    Render();
    EXPECT_EQ(text->RenderCount(), 1);
    EXPECT_GT(LitPixels(0, 0, 384, 216), 0);
}

TEST_F(TextRendering, ChineseFallsBackToTheCjkFont) {
    // The Latin font has no Chinese: the text renders in the fallback, whose Chinese
    // glyphs are one em wide each.
    Text* text = AddText("你好世界", {0, 0}, {1920, 1080});
    ASSERT_EQ(text->FontPath(), FontCache::LATIN_FONT);
    Render();
    EXPECT_GT(LitPixels(0, 0, 384, 216), 200);
    // Four glyphs of 100 units each, about 400. The size is in canvas units; on the screen the
    // line is only some 80 pixels wide.
    EXPECT_NEAR(text->RenderedSize().x, 4 * 100.0f, 40.0f);
    Vector2 preferred = text->PreferredSize();
    EXPECT_NEAR(preferred.x, 4 * 100.0f, 40.0f);
    EXPECT_GT(preferred.y, 100.0f);

    // Six ideographs and two punctuation marks. The bound counts the ideographs alone, 6 * 60 =
    // 360, so the width of the punctuation does not matter.
    Text* traditional = AddText("繁體中文，測試。", {0, 0}, {1920, 1080}, 60.0f);
    traditional->SetFontPath(FontCache::CJK_FONT);
    Render();
    EXPECT_GT(traditional->RenderedSize().x, 6 * 60.0f);
}

TEST_F(TextRendering, BoldUsesTheBoldFaceOrEmboldens) {
    Text* text = AddText("Hello world", {0, 0}, {1920, 1080}, 60.0f);
    Text* chinese = AddText("你好世界", {0, 0}, {1920, 1080}, 60.0f);
    Vector2 regular = text->PreferredSize();
    Render();
    int regularInk = LitPixels(0, 0, 384, 216);
    text->SetBold(true);
    chinese->SetBold(true);
    // Read before the next Render: measuring must follow the new style without waiting for a
    // frame. The bold flag does change the glyphs, so unlike a colour it costs each text a second
    // rendering.
    EXPECT_GT(text->PreferredSize().x, regular.x);
    Render();
    EXPECT_EQ(text->RenderCount(), 2);
    EXPECT_EQ(chinese->RenderCount(), 2);
    EXPECT_GT(LitPixels(0, 0, 384, 216), regularInk);
}

TEST_F(TextRendering, AlignmentPlacesTheBlockInTheRectangle) {
    struct Case {
        HorizontalAlignment horizontal;
        VerticalAlignment vertical;
        int x0, y0, x1, y1; // the quarter of the screen that holds the text
    };
    // Each area is 192x108 pixels. As y grows upwards, Top is the half from 108 to 216.
    const Case cases[] = {
        {HorizontalAlignment::Left, VerticalAlignment::Top, 0, 108, 192, 216},
        {HorizontalAlignment::Right, VerticalAlignment::Bottom, 192, 0, 384, 108},
        {HorizontalAlignment::Center, VerticalAlignment::Middle, 96, 54, 288, 162},
    };
    Text* text = AddText("Ab", {0, 0}, {1920, 1080});
    for (const Case& c : cases) {
        text->SetAlignment(c.horizontal, c.vertical);
        Render();
        int inside = LitPixels(c.x0, c.y0, c.x1, c.y1);
        EXPECT_GT(inside, 50);
        // Equal counts mean that no lit pixel lies outside the expected area.
        EXPECT_EQ(LitPixels(0, 0, 384, 216), inside);
    }
}

TEST_F(TextRendering, LongTextWrapsAtTheRectangleWidth) {
    Text* text = AddText("one two three four five six", {0, 0}, {600, 1080}, 60.0f);
    Render();
    Vector2 wrapped = text->RenderedSize();
    text->SetWrap(false);
    Render();
    Vector2 oneLine = text->RenderedSize();
    EXPECT_LE(wrapped.x, 600.0f);
    EXPECT_GT(oneLine.x, 600.0f);
    // One line could not be 1.8 times as high as another, so this shows that the text took at
    // least two.
    EXPECT_GT(wrapped.y, 1.8f * oneLine.y);
}

TEST_F(TextRendering, RunawayAndBrokenTextIsCutOrReplacedNotFatal) {
    testing_support::LogCapture log;
    UseBackend(1920, 1080); // one canvas unit per pixel
    // 20000 wide letters run far past 8192 pixels. With one unit per pixel the size can be
    // compared with that limit directly, and the lower bound shows that the line is cut close to
    // it, not dropped.
    Text* text = AddText(std::string(20000, 'W'), {0, 0}, {1920, 1080}, 40.0f);
    text->SetWrap(false);
    Render();
    EXPECT_LE(text->RenderedSize().x, 8192.0f);
    EXPECT_GT(text->RenderedSize().x, 8000.0f);
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 1u);

    // FF and FE never occur in UTF-8, and E4 BD is a three-byte character without its last byte.
    text->SetText("bad \xFF\xFE bytes \xE4\xBD");
    Render();
    EXPECT_GT(text->RenderedSize().x, 0.0f);
}

TEST(TextLayoutRules, BreaksLinesAtSpacesAndBetweenChineseCharacters) {
    // Ten units per character, so widths are easy to follow.
    auto measure = [](std::string_view s) { return static_cast<int>(TextLayout::Decode(s).size()) * 10; };
    struct Case {
        const char* text;
        int width;
        std::vector<std::string> lines;
    };
    // Width 0 means no limit, and a line may fill the width exactly: "one two" is 70. A word wider
    // than the line is split, as "three" is at 30. In "你好，世界。" the first two characters fit 20,
    // but the comma would then start a line, so 好 moves down with it. Spaces at the end of a line
    // are dropped.
    const Case cases[] = {
        {"one two three", 0, {"one two three"}},
        {"one two three", 70, {"one two", "three"}},
        {"one two three", 30, {"one", "two", "thr", "ee"}},
        {"a\nb\n\nc", 100, {"a", "b", "", "c"}},
        {"你好世界", 20, {"你好", "世界"}},
        {"你好，世界。", 20, {"你", "好，", "世", "界。"}}, // no line starts with closing punctuation
        {"Hi 你好", 40, {"Hi 你", "好"}},
        {"trailing   ", 50, {"trail", "ing"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextLayout::BreakLines(c.text, c.width, measure), c.lines);
    }
}

TEST(TextLayoutRules, DecodesUtf8AndReplacesBrokenBytes) {
    EXPECT_EQ(TextLayout::Decode("a你"), (std::vector<char32_t>{U'a', U'你'}));
    // Each of the two bytes of the unfinished character gets its own replacement, not one for the
    // pair.
    EXPECT_EQ(TextLayout::Decode("\xE4\xBD"), (std::vector<char32_t>{0xFFFD, 0xFFFD}));
    EXPECT_TRUE(TextLayout::IsCjk(U'中'));
    EXPECT_FALSE(TextLayout::IsCjk(U'z'));
}

} // namespace
