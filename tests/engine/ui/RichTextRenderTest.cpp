/*
 * Draws text and images on an offscreen backend and checks the outcome by reading pixels and by
 * the text's own counters and measurements. The fixture provides the backend, a canvas and a
 * registered atlas with two icons in plain colours that a pixel scan can tell apart. A test makes
 * a text, sets its style, draws, and only then reads line counts, sizes or pixels. The counters
 * add up over a text's life, so they show which changes cost a new parse or render and which do
 * not.
 */
#include "UITestWorld.h"

#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/SpriteAtlas.h"
#include "support/LogCapture.h"

using namespace engine;

// Draws on the offscreen backend at the reference size, so pixels are canvas units.
struct RichTextRenderTest : UITestWorld {
    // Owned by the fixture; one test replaces it with a smaller one.
    std::unique_ptr<OffscreenBackend> backend;
    Canvas* canvas = nullptr;

    void SetUp() override {
        UITestWorld::SetUp();
        backend = OffscreenBackend::Create(1920, 1080);
        // A failed assertion in SetUp keeps the test body from running, so tests can use the
        // backend without checking it.
        ASSERT_NE(backend, nullptr);
        canvas = MakeCanvas("Canvas");
        auto atlas = std::make_shared<SpriteAtlas>();
        atlas->Add("Diamond", Sprite::Create(Texture::CreateSolid(32, 32, {0, 1, 1, 1})));
        atlas->Add("Coin", Sprite::Create(Texture::CreateSolid(32, 32, {1, 0.8f, 0, 1})));
        // Registered under the name the parser uses for a sprite tag without an atlas, so both
        // forms of the tag find these icons. The registry is shared beyond this fixture, which is
        // why TearDown removes the entry.
        SpriteAtlas::Register("TextEmoji", atlas);
    }
    void TearDown() override {
        SpriteAtlas::Unregister("TextEmoji");
        UITestWorld::TearDown();
    }
    void Draw() {
        RenderSystem::Render(*backend);
        backend->Present();
    }
    RichText* MakeText(Rect area, const std::string& markup) {
        auto* text = MakeRect(canvas->gameObject(), "Text", area)->gameObject()->AddComponent<RichText>();
        text->SetText(markup);
        return text;
    }
    // Pixel at canvas coordinates (origin bottom-left).
    Color At(int x, int y) const { return backend->PixelAt(x, 1079 - y); }
};

TEST_F(RichTextRenderTest, ParsesOnceAndRendersOnlyOnChange) {
    RichText* text = MakeText({100, 100, 800, 200}, "Hello <color=#FF0000FF>red</color> world");
    Draw();
    Draw();
    EXPECT_EQ(text->ParseCount(), 1);
    EXPECT_EQ(text->RenderCount(), 1);
    text->SetColor({0.2f, 0.4f, 1.0f, 0.5f}); // a fade or tint costs no re-render
    Draw();
    EXPECT_EQ(text->RenderCount(), 1);
    text->SetText("Hello <color=#FF0000FF>red</color> world");
    Draw();
    EXPECT_EQ(text->ParseCount(), 1) << "the same text is not parsed again";
    // New text costs one parse and one render, so both counters go to 2. The new width below adds
    // a render.
    text->SetText("Changed");
    Draw();
    EXPECT_EQ(text->ParseCount(), 2);
    EXPECT_EQ(text->RenderCount(), 2);
    text->rectTransform()->SetSizeDelta({400, 200}); // a new wrap width lays out again
    Draw();
    EXPECT_EQ(text->RenderCount(), 3);
}

TEST_F(RichTextRenderTest, DrawsTaggedColoursAndInlineIcons) {
    RichText* text = MakeText({100, 500, 1600, 100}, "<color=#FF0000>XXXX</color> <sprite=\"TextEmoji\" name=\"Diamond\"> <sprite name=\"Coin\">");
    text->SetFontSize(60);
    // Multiplying by this green would turn the red run black, the cyan icon green and the gold one
    // a darker green, so each of the three scans below would come up empty if the tint reached its
    // target.
    text->SetColor({0, 1, 0, 1}); // untagged colour must not tint the tagged run
    Draw();
    // Scan the text's row band for the three colours.
    bool red = false, cyan = false, gold = false;
    for (int y = 500; y < 600; ++y) {
        for (int x = 100; x < 900; ++x) {
            // The limits leave room for blended edges; one pixel from inside a glyph or icon is
            // enough for each colour.
            Color c = At(x, y);
            red |= c.r > 0.9f && c.g < 0.1f && c.b < 0.1f;
            cyan |= c.r < 0.1f && c.g > 0.9f && c.b > 0.9f;
            gold |= c.r > 0.9f && c.g > 0.7f && c.g < 0.9f && c.b < 0.1f;
        }
    }
    EXPECT_TRUE(red);
    EXPECT_TRUE(cyan);
    EXPECT_TRUE(gold);
}

TEST_F(RichTextRenderTest, MissingIconIsLoggedAndLeftOut) {
    // Must exist before the text is made and drawn, so that the warning is caught whenever the
    // icon is looked up.
    testing_support::LogCapture log;
    RichText* text = MakeText({100, 100, 800, 100}, "a <sprite name=\"Ruby\"> b");
    Draw();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Rich text found no sprite \"TextEmoji/Ruby\"; it is left out."));
    EXPECT_EQ(text->LineCount(), 1);
}

TEST_F(RichTextRenderTest, WrapsAndAutoSizesIntoTheRect) {
    const std::string longText = "The quick brown fox jumps over the lazy dog. 狐狸跳過了懶狗。 The end.";
    RichText* wrapped = MakeText({100, 100, 300, 600}, longText);
    wrapped->SetFontSize(30);
    Draw();
    EXPECT_GT(wrapped->LineCount(), 3);
    // The extra unit allows for rounding when the text is measured; the height check below does
    // the same.
    EXPECT_LE(wrapped->RenderedSize().x, 300 + 1);

    RichText* fitted = MakeText({500, 100, 400, 120}, longText);
    // The size may move between 10 and 80. The long text cannot stay at 80 in 400 x 120, and the
    // short one later must climb back, which shows that the size is chosen anew for new text and
    // not just lowered.
    fitted->SetAutoSize(true, 10, 80);
    Draw();
    EXPECT_LT(fitted->AppliedFontSize(), 80);
    EXPECT_GE(fitted->AppliedFontSize(), 10);
    EXPECT_LE(fitted->RenderedSize().y, 120 + 1);

    fitted->SetText("Hi");
    Draw();
    EXPECT_FLOAT_EQ(fitted->AppliedFontSize(), 80) << "short text takes the largest size";
}

TEST_F(RichTextRenderTest, OutlineSurroundsTheGlyphs) {
    RichText* text = MakeText({100, 100, 800, 200}, "IIII");
    text->SetFontSize(80);
    text->SetColor({1, 1, 1, 1});
    Draw();
    Vector2 plain = text->RenderedSize();
    text->SetOutlineColor({1, 0, 0, 1});
    // Four units on each side make the text 8 wider. Colour and width are both set before the draw
    // and together cost one render, so the count is 2 and not 3.
    text->SetOutlineWidth(4);
    Draw();
    EXPECT_EQ(text->RenderCount(), 2);
    EXPECT_NEAR(text->RenderedSize().x, plain.x + 8, 0.01f);
    bool redEdge = false;
    for (int y = 100; y < 300; ++y) {
        // Starts at 90 to take in the outline that reaches left of the text's edge at 100. The
        // glyphs are white, so low green is what picks out the outline.
        for (int x = 90; x < 400; ++x) redEdge |= At(x, y).r > 0.9f && At(x, y).g < 0.1f;
    }
    EXPECT_TRUE(redEdge);
}

TEST_F(RichTextRenderTest, ImageFillAndPreserveAspectDraw) {
    auto* image = MakeRect(canvas->gameObject(), "Bar", {100, 100, 400, 100})->gameObject()->AddComponent<Image>();
    image->SetSprite(Sprite::Create(Texture::CreateSolid(8, 8, Color::White())));
    image->SetColor({0, 0, 1, 1});
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(FillMethod::Horizontal);
    image->SetFillAmount(0.5f);
    Draw();
    // The bar spans 100 to 500, so half filled from the left it ends at 300: 150 lies inside and
    // 450 outside.
    EXPECT_GT(At(150, 150).b, 0.9f);
    EXPECT_LT(At(450, 150).b, 0.1f) << "the unfilled half stays empty";

    image->SetFillMethod(FillMethod::Radial360);
    image->SetFillOrigin(2);     // from the top
    image->SetFillAmount(0.25f); // clockwise: the top-right quarter
    image->SetType(Image::Type::Filled);
    // Now 400 x 400 with its centre at (300, 300). The three points checked lie in the top-right,
    // top-left and bottom-right quarters, and only the first may be filled.
    image->rectTransform()->SetSizeDelta({400, 400});
    Draw();
    EXPECT_GT(At(400, 400).b, 0.9f);
    EXPECT_LT(At(200, 400).b, 0.1f);
    EXPECT_LT(At(400, 200).b, 0.1f);

    image->SetType(Image::Type::Simple);
    image->SetPreserveAspect(true);
    image->rectTransform()->SetSizeDelta({400, 100});
    // A square sprite in a 400 x 100 rectangle is limited by the height, so it is drawn 100 wide.
    // The native size then takes the sprite's own 8 x 8.
    EXPECT_EQ(image->DrawRect().width, 100);
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->Size(), Vector2(8, 8));
}

TEST_F(RichTextRenderTest, WordWiderThanTheLineBreaksBetweenCharacters) {
    // There is no space to wrap at, so staying within 200 is possible only by splitting the word.
    RichText* text = MakeText({100, 100, 200, 600}, "https://example.invalid/a/very/long/address/that/cannot/fit");
    text->SetFontSize(30);
    Draw();
    EXPECT_GT(text->LineCount(), 2);
    EXPECT_LE(text->RenderedSize().x, 200 + 1);
}

// A very long line is laid out in time linear in its length (bench_ui measures it): a
// word of 100,000 characters once froze the story scene for minutes. Ten times the text
// takes ten times the lines.
TEST_F(RichTextRenderTest, AVeryLongWordIsLaidOutOverLinesInProportionToItsLength) {
    auto linesOf = [&](const std::string& markup) {
        RichText* text = MakeText({100, 100, 800, 200}, markup);
        text->SetFontSize(30);
        // The horizontal pass comes first because the height depends on the width the text wraps
        // to. Nothing is drawn; the preferred height stands in for the number of lines.
        text->CalculateLayoutInputHorizontal();
        text->CalculateLayoutInputVertical();
        return text->PreferredHeight();
    };
    // A one-byte letter and a three-byte character, neither with a space to break at, and a short
    // word that does have one.
    const std::string words[] = {"x", "\xE4\xBD\xA0", "ab "};
    for (const std::string& unit : words) {
        SCOPED_TRACE(unit);
        std::string shortLine, longLine;
        for (int i = 0; i < 3000; ++i) shortLine += unit;
        for (int i = 0; i < 10; ++i) longLine += shortLine;
        float shortHeight = linesOf(shortLine);
        float longHeight = linesOf(longLine);
        // Taller than ten times the font size, so there are several lines to compare and a text
        // stuck on one line cannot pass. The tolerance of 0.5 covers a part-filled last line.
        EXPECT_GT(shortHeight, 30.0f * 10);
        EXPECT_NEAR(longHeight / shortHeight, 10.0f, 0.5f);
    }
}

TEST_F(RichTextRenderTest, BoldChineseIsThickenedWithoutABoldFace) {
    RichText* regular = MakeText({100, 600, 800, 100}, "粗體文字");
    RichText* bold = MakeText({100, 300, 800, 100}, "<b>粗體文字</b>");
    regular->SetFontSize(48);
    bold->SetFontSize(48);
    Draw();
    EXPECT_GT(bold->RenderedSize().x, regular->RenderedSize().x);
    // Counts bright pixels in a band 100 high, which is exactly one text's rectangle, so the two
    // counts do not mix. Bold must have over a tenth more; the sum is in integers.
    auto ink = [&](int y0) {
        int count = 0;
        for (int y = y0; y < y0 + 100; ++y) {
            for (int x = 100; x < 500; ++x) count += At(x, y).r > 0.5f ? 1 : 0;
        }
        return count;
    };
    EXPECT_GT(ink(300), ink(600) * 11 / 10);
}

TEST_F(RichTextRenderTest, ScaledObjectStretchesItsTextWithoutRenderingAgain) {
    RichText* text = MakeText({100, 100, 400, 100}, "Scale me");
    text->SetFontSize(40);
    Draw();
    // Finds the rightmost bright pixel and measures from the text's left edge at 100. The scanned
    // area is larger than the 800 x 200 the rectangle covers once doubled, so the scaled text is
    // not cut off.
    auto inkWidth = [&] {
        int right = 0;
        for (int y = 100; y < 400; ++y) {
            for (int x = 100; x < 1200; ++x) {
                if (At(x, y).r > 0.5f) right = std::max(right, x);
            }
        }
        return right - 100;
    };
    int before = inkWidth();
    text->transform()->SetLocalScale({2, 2, 1}); // the pivot is the bottom-left corner
    Draw();
    EXPECT_EQ(text->RenderCount(), 1);
    // The drawn text is stretched rather than rendered again, so its edge can be a few pixels off
    // an exact doubling.
    EXPECT_NEAR(inkWidth(), before * 2, 4);
}

TEST_F(RichTextRenderTest, OddContentDrawsWithoutTrouble) {
    // The checks below pick entries by index, so new ones belong at the end. They include bytes
    // that are not valid UTF-8 and a word of 5000 letters, too long for one line even at the
    // smallest size.
    const std::string odd[] = {"", "    ", "<b></b>", "\xff\xfe broken bytes \xc3", "<br><br><br>", std::string(5000, 'x'),
                               "<sprite name=\"Coin\"><sprite name=\"Coin\"><sprite name=\"Coin\">"};
    std::vector<RichText*> texts;
    for (const std::string& text : odd) {
        texts.push_back(MakeText({100, 100, 300, 50}, text));
        texts.back()->SetAutoSize(true, 8, 40);
    }
    Draw();
    EXPECT_EQ(texts[0]->LineCount(), 0);
    // Three breaks separate four lines, all of them empty, whereas an empty string has no line at
    // all.
    EXPECT_EQ(texts[4]->LineCount(), 4);
    EXPECT_GT(texts[5]->LineCount(), 1) << "one huge word still breaks to the width";
}

// A text of icons alone has no glyph layer to measure: its block keeps the size it was
// rendered at, so on a scaled screen the icon stays put and a still frame is not drawn
// again (it once grew by the scale every frame until it was drawn at infinity).
TEST_F(RichTextRenderTest, AnIconAloneStaysWhereItIsOnAScaledScreen) {
    // Replaces the backend from SetUp with one two thirds its size, so a canvas unit is no longer
    // a pixel. The fixture's pixel helper assumes 1080 rows, so pixels are read straight from the
    // backend here.
    backend = OffscreenBackend::Create(1280, 720);
    ASSERT_NE(backend, nullptr);
    MakeText({900, 500, 60, 60}, "<sprite=\"TextEmoji\" name=\"Diamond\">");
    Draw();
    // Searches the whole screen, so an icon that moved or grew is still counted. Only exact cyan
    // counts, which leaves out blended edges.
    auto cyanPixels = [&] {
        int count = 0;
        for (int y = 0; y < 720; ++y)
            for (int x = 0; x < 1280; ++x) count += backend->PixelAt(x, y) == Color {0, 1, 1, 1} ? 1 : 0;
        return count;
    };
    const int first = cyanPixels();
    // Without this, an icon that was never drawn would pass the final comparison as 0 against 0.
    EXPECT_GT(first, 100);
    for (int frame = 0; frame < 4; ++frame) Draw();
    // Being skipped shows that the last frame found nothing changed; the equal count shows that
    // the icon kept its size on screen through all four.
    EXPECT_TRUE(RenderSystem::LastFrame().skipped);
    EXPECT_EQ(cyanPixels(), first);
}
