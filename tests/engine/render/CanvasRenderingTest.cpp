/*
 * Renders small scenes with canvases over cameras and checks single pixels, plus the scaler's
 * arithmetic on its own. Canvas positions are in units of a 1920x1080 reference, while the probed
 * pixels depend on the backend size, so each expectation comes from multiplying by the scale and
 * adding any bar. Both count y upwards from the bottom. A scene is built first, then Render draws
 * it, and a later change shows up only after another Render. The small component classes supply
 * alpha, clipping and raw geometry for the canvas to pick up.
 */
#include "engine/render/CanvasScaler.h"
#include "engine/render/ICanvasAlphaSource.h"
#include "engine/render/ICanvasClipSource.h"
#include "engine/render/RenderTestWorld.h"

using namespace engine;

namespace {

// A 16:9 screen at a fifth of the reference: one canvas unit is 0.2 pixels.
struct CanvasRendering : RenderTestWorld {
    void SetUp() override {
        RenderTestWorld::SetUp();
        UseBackend(384, 216);
    }
};

// The test changes the fields directly and nothing is notified, so the renderer has to ask for the
// alpha again on the next frame.
class AlphaGroup : public Component, public ICanvasAlphaSource {
public:
    float CanvasAlpha() const override { return alpha; }
    bool IgnoresParentAlpha() const override { return ignoreParents; }
    float alpha = 1.0f;
    bool ignoreParents = false;
};

// The rectangle is in canvas units, not pixels, and limits this object's children as well.
class ClipBox : public Component, public ICanvasClipSource {
public:
    Rect CanvasClipRect() const override { return clip; }
    Rect clip;
};

// Two triangles over its rectangle, the lower-left one red, the upper-right one green.
class TwoTriangles : public Graphic {
public:
    void Draw(CanvasDrawContext& context) override {
        Rect r = context.ToScreen(rectTransform()->CanvasRect());
        // Screen rectangles count y upwards and SDL vertices downwards, so each y is subtracted
        // from the height. On the 384x216 screen the red corners become (0, 216), (384, 216) and
        // (0, 0).
        float h = context.ScreenSize().y;
        SDL_Color red{255, 0, 0, 255}, green{0, 255, 0, 255};
        SDL_Vertex v[6] = {{{r.x, h - r.y}, red, {}},
                           {{r.x + r.width, h - r.y}, red, {}},
                           {{r.x, h - r.y - r.height}, red, {}},
                           {{r.x + r.width, h - r.y}, green, {}},
                           {{r.x + r.width, h - r.y - r.height}, green, {}},
                           {{r.x, h - r.y - r.height}, green, {}}};
        // With no texture the vertex colours are drawn as they are; six vertices make two separate
        // triangles.
        context.DrawGeometry(nullptr, v, 6);
    }
};

TEST(CanvasScalerMaths, FitsTheReferenceInsideAnyScreenWithBars) {
    struct Case {
        Vector2 screen;
        float scale;
        Rect area;
    };
    // The scale is the smaller of width/1920 and height/1080, and the space left over is split
    // evenly. For 1440x1080 that is min(0.75, 1) = 0.75, giving a height of 810 and bars of (1080
    // - 810) / 2 = 135.
    const Case cases[] = {
        {{1920, 1080}, 1.0f, {0, 0, 1920, 1080}},
        {{1280, 720}, 2.0f / 3.0f, {0, 0, 1280, 720}},
        {{2400, 1080}, 1.0f, {240, 0, 1920, 1080}},      // wider: bars left and right
        {{1440, 1080}, 0.75f, {0, 135, 1440, 810}},      // 4:3: bars top and bottom
        {{3840, 2400}, 2.0f, {0, 120, 3840, 2160}},
    };
    CanvasScaler scaler;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "screen " << c.screen);
        EXPECT_FLOAT_EQ(scaler.ScaleFactor(c.screen), c.scale);
        Rect area = scaler.ScreenRect(c.screen);
        EXPECT_FLOAT_EQ(area.x, c.area.x);
        EXPECT_FLOAT_EQ(area.y, c.area.y);
        EXPECT_FLOAT_EQ(area.width, c.area.width);
        EXPECT_FLOAT_EQ(area.height, c.area.height);
        // Equal bars on both sides keep the canvas centre at the screen centre for any shape of
        // screen.
        Vector2 centre = scaler.CanvasToScreen({960, 540}, c.screen);
        EXPECT_FLOAT_EQ(centre.x, c.screen.x / 2);
        EXPECT_FLOAT_EQ(centre.y, c.screen.y / 2);
        Vector2 back = scaler.ScreenToCanvas(scaler.CanvasToScreen({100, 900}, c.screen), c.screen);
        EXPECT_NEAR(back.x, 100.0f, 1e-3f);
        EXPECT_NEAR(back.y, 900.0f, 1e-3f);
    }
}

// 400x300 is 4:3: the 16:9 canvas is 400x225, with 37.5-pixel bars above and below.
TEST_F(CanvasRendering, CanvasIsLetterboxedOverTheCameras) {
    UseBackend(400, 300);
    AddCamera("Camera", {}, 1.0f, GREY);
    AddSprite("Behind", GREEN, {0, 0, 0}, {50, 50}, 10.0f); // big enough to fill the screen
    Canvas* canvas = AddCanvas("Canvas");
    AddBox(canvas->transform(), "Full", {0, 0}, {1920, 1080}, RED);
    Render();
    // The canvas covers rows 37.5 to 262.5. The probes at 38 and 261 lie inside and those at 36
    // and 264 outside, avoiding the half-covered rows.
    EXPECT_PIXEL(200, 150, RED);
    EXPECT_PIXEL(0, 38, RED);
    EXPECT_PIXEL(399, 261, RED);
    EXPECT_PIXEL(200, 36, GREEN); // the bars show the world behind
    EXPECT_PIXEL(200, 264, GREEN);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 400.0f / 1920.0f);
}

TEST_F(CanvasRendering, BoxesLandWhereTheirCanvasRectangleSays) {
    UseBackend(960, 540); // half the reference: one canvas unit is half a pixel
    AddCamera("Camera");
    Canvas* canvas = AddCanvas("Canvas");
    AddBox(canvas->transform(), "Box", {200, 100}, {400, 200}, BLUE);
    Render();
    // At half scale the box spans 100 to 300 across and 50 to 150 up, so the probes sit one or two
    // pixels either side of its edges.
    EXPECT_PIXEL(101, 51, BLUE);
    EXPECT_PIXEL(298, 148, BLUE);
    EXPECT_PIXEL(98, 60, GREY);
    EXPECT_PIXEL(302, 60, GREY);
    EXPECT_PIXEL(150, 152, GREY);
}

TEST_F(CanvasRendering, SortOrderAndHierarchyDecideWhatIsOnTop) {
    AddCamera("Camera");
    // The canvas with the higher order is created first, so creation order alone would put the
    // wrong one on top.
    Canvas* high = AddCanvas("High", 5);
    Canvas* low = AddCanvas("Low", 1);
    AddBox(high->transform(), "Green", {0, 0}, {960, 1080}, GREEN);
    AddBox(low->transform(), "Red", {0, 0}, {1920, 1080}, RED);
    FillGraphic* parent = AddBox(low->transform(), "Parent", {1200, 0}, {400, 1080}, BLUE);
    AddBox(parent->transform(), "Child", {0, 0}, {200, 1080}, GREEN); // children draw over parents
    Render();
    // In pixels, the high canvas's green ends at 192, the parent spans 240 to 320 and its child
    // 240 to 280. The probes at 210, 260 and 300 hit the red box, the child and the uncovered part
    // of the parent.
    EXPECT_PIXEL(100, 100, GREEN);
    EXPECT_PIXEL(210, 100, RED);
    EXPECT_PIXEL(260, 100, GREEN);
    EXPECT_PIXEL(300, 100, BLUE);
    EXPECT_EQ(RenderSystem::LastFrame().canvases, 2);

    // 0 is now below the other canvas's 1, so the red box covers the green one.
    high->SetSortOrder(0);
    Render();
    EXPECT_PIXEL(100, 100, RED);
    EXPECT_PIXEL(350, 100, RED);
}

TEST_F(CanvasRendering, AlphaSourcesFadeTheirSubtree) {
    AddCamera("Camera", {}, 1.0f, Color::Black());
    Canvas* canvas = AddCanvas("Canvas");
    FillGraphic* box = AddBox(canvas->transform(), "Box", {0, 0}, {1920, 1080}, Color::White());
    // The group sits on the box's own object, so it fades the box as well as its child.
    auto* group = box->gameObject()->AddComponent<AlphaGroup>();
    AddBox(box->transform(), "Child", {0, 0}, {960, 1080}, RED);

    group->alpha = 0.5f;
    Render();
    EXPECT_NEAR(Pixel(300, 100).g, 0.5f, 0.02f);
    // White at half over black gives 0.5 in each channel; red at half over that gives 0.5 + 0.25 =
    // 0.75 red and 0.25 green.
    EXPECT_NEAR(Pixel(100, 100).r, 0.75f, 0.02f); // red at half over white at half over black
    EXPECT_NEAR(Pixel(100, 100).g, 0.25f, 0.02f);

    group->alpha = 0.0f;
    Render();
    EXPECT_PIXEL(100, 100, Color::Black());
    EXPECT_PIXEL(300, 100, Color::Black());

    // A group that ignores its parents shows at its own alpha, even under a group at zero.
    auto* own = scene->CreateGameObject("Own", box->transform());
    auto* ownRect = own->AddComponent<RectTransform>();
    // Anchors at opposite corners with no size delta stretch this rectangle over its parent, so
    // the blue box inside it can be placed in plain canvas units.
    ownRect->SetAnchorMin({0, 0});
    ownRect->SetAnchorMax({1, 1});
    ownRect->SetSizeDelta({0, 0});
    own->AddComponent<AlphaGroup>()->ignoreParents = true;
    FillGraphic* blue = AddBox(own->transform(), "Blue", {1440, 0}, {480, 1080}, BLUE);
    Render();
    EXPECT_EQ(ownRect->CanvasRect(), (Rect{0, 0, 1920, 1080}));
    EXPECT_EQ(blue->rectTransform()->CanvasRect(), (Rect{1440, 0, 480, 1080}));
    EXPECT_PIXEL(100, 100, Color::Black());
    EXPECT_PIXEL(380, 100, BLUE);
    // The blue box covers pixels 288 to 384 across, so it would hide the probe at 300 in the last
    // check.
    own->SetActive(false);

    group->alpha = 1.0f;
    box->SetColor(Color::White().WithAlpha(0.0f)); // the box's own alpha hides only the box
    Render();
    EXPECT_PIXEL(100, 100, RED);
    EXPECT_PIXEL(300, 100, Color::Black());
}

TEST_F(CanvasRendering, ClipSourcesLimitTheirSubtree) {
    AddCamera("Camera");
    Canvas* canvas = AddCanvas("Canvas");
    GameObject* mask = scene->CreateGameObject("Mask", canvas->transform());
    auto* maskRect = mask->AddComponent<RectTransform>();
    maskRect->SetAnchorMin({0, 0});
    maskRect->SetAnchorMax({1, 1});
    maskRect->SetSizeDelta({0, 0});
    auto* clip = mask->AddComponent<ClipBox>();
    // At a fifth of the reference the clip spans pixels 96 to 288; the probes at 98 and 286 fall
    // inside, those at 93 and 291 outside.
    clip->clip = {480, 0, 960, 1080}; // the middle half of the screen
    AddBox(mask->transform(), "Content", {0, 0}, {1920, 1080}, RED);
    AddBox(canvas->transform(), "After", {0, 0}, {240, 540}, BLUE); // outside the mask: not clipped
    Render();
    EXPECT_PIXEL(200, 100, RED);
    EXPECT_PIXEL(98, 150, RED);
    EXPECT_PIXEL(286, 150, RED);
    EXPECT_PIXEL(93, 150, GREY);
    EXPECT_PIXEL(291, 150, GREY);
    EXPECT_PIXEL(20, 20, BLUE);

    // An empty rectangle hides the whole subtree; it does not mean that there is no clip.
    clip->clip = {0, 0, 0, 0};
    Render();
    EXPECT_PIXEL(200, 100, GREY);
}

TEST_F(CanvasRendering, GeometryIsRecordedWithTheRestOfTheFrame) {
    AddCamera("Camera");
    Canvas* canvas = AddCanvas("Canvas");
    TwoTriangles* triangles = AddBox<TwoTriangles>(canvas->transform(), "Triangles", {0, 0}, {1920, 1080});
    Render();
    EXPECT_PIXEL(20, 20, RED);
    EXPECT_PIXEL(360, 200, GREEN);
    // Nothing changed since the last frame, so this one is skipped. Geometry must therefore take
    // part in the comparison of frames, or the move below would go unnoticed.
    Render();
    EXPECT_TRUE(RenderSystem::LastFrame().skipped);
    // 960 units are 192 pixels, so the left part of the screen is uncovered and shows the camera's
    // grey.
    static_cast<RectTransform*>(triangles->transform())->SetAnchoredPosition({960, 0});
    Render();
    EXPECT_FALSE(RenderSystem::LastFrame().skipped);
    EXPECT_PIXEL(20, 20, GREY);
}

TEST_F(CanvasRendering, InactiveObjectsAndDisabledGraphicsDrawNothing) {
    AddCamera("Camera");
    Canvas* canvas = AddCanvas("Canvas");
    FillGraphic* box = AddBox(canvas->transform(), "Box", {0, 0}, {1920, 1080}, RED);
    // Hiding is tried at two levels: first the graphic's own enabled flag, then the canvas object
    // above it while the graphic stays enabled.
    box->SetEnabled(false);
    Render();
    EXPECT_PIXEL(200, 100, GREY);
    box->SetEnabled(true);
    canvas->gameObject()->SetActive(false);
    Render();
    EXPECT_PIXEL(200, 100, GREY);
    canvas->gameObject()->SetActive(true);
    Render();
    EXPECT_PIXEL(200, 100, RED);
}

} // namespace
