#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <vector>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/RenderTestWorld.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

using SpriteRendering = RenderTestWorld;

// The default world: camera size 1 on a 400x200 screen, 100 pixels per unit, world
// (0, 0) at screen (200, 100).
TEST_F(SpriteRendering, SpriteAppearsWhereTheCameraProjectsIt) {
    AddCamera("Camera");
    AddSprite("Red", RED, {1.0f, 0.5f, 0.0f}); // 50 px at 50 ppu: one unit, 100 px on screen
    Render();
    EXPECT_PIXEL(300, 150, RED);
    EXPECT_PIXEL(255, 105, RED);
    EXPECT_PIXEL(344, 194, RED);
    EXPECT_PIXEL(245, 150, GREY);
    EXPECT_PIXEL(355, 150, GREY);
    EXPECT_PIXEL(300, 95, GREY);
}

TEST_F(SpriteRendering, PivotAndPixelsPerUnitPlaceAndSizeTheSprite) {
    struct Case {
        Vector2 pivot;
        float pixelsPerUnit;
        int left, bottom, size; // expected screen square
    };
    const Case cases[] = {
        {{0.5f, 0.5f}, 50.0f, 150, 50, 100},
        {{0.0f, 0.0f}, 50.0f, 200, 100, 100},
        {{1.0f, 1.0f}, 50.0f, 100, 0, 100},
        {{0.0f, 0.0f}, 100.0f, 200, 100, 50},
        {{0.5f, 0.5f}, 25.0f, 100, 0, 200},
    };
    AddCamera("Camera");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pivot " << c.pivot << " ppu " << c.pixelsPerUnit);
        SpriteRenderer* sprite = AddSprite("Sprite", RED, {}, {50, 50}, c.pixelsPerUnit, c.pivot);
        Render();
        EXPECT_PIXEL(c.left + 2, c.bottom + 2, RED);
        EXPECT_PIXEL(c.left + c.size - 3, c.bottom + c.size - 3, RED);
        if (c.left >= 3) { EXPECT_PIXEL(c.left - 3, c.bottom + 5, GREY); }
        if (c.bottom >= 3) { EXPECT_PIXEL(c.left + 5, c.bottom - 3, GREY); }
        if (c.left + c.size + 3 < 400) { EXPECT_PIXEL(c.left + c.size + 2, c.bottom + 5, GREY); }
        sprite->gameObject()->SetActive(false);
    }
}

TEST_F(SpriteRendering, CameraPositionAndSizeChooseTheView) {
    Camera* camera = AddCamera("Camera", {1.0f, 0.5f});
    AddSprite("Red", RED, {1.0f, 0.5f, 0.0f});
    Render();
    EXPECT_PIXEL(200, 100, RED); // the sprite sits in the middle of the view
    EXPECT_PIXEL(145, 100, GREY);

    camera->SetOrthographicSize(2.0f); // half the pixels per unit: the sprite is 50 px wide
    Render();
    EXPECT_PIXEL(222, 100, RED);
    EXPECT_PIXEL(228, 100, GREY);
    EXPECT_FLOAT_EQ(camera->Aspect(), 2.0f);
    Rect view = camera->WorldView(backend->Size());
    EXPECT_FLOAT_EQ(view.width, 8.0f);
    EXPECT_FLOAT_EQ(view.height, 4.0f);
}

TEST_F(SpriteRendering, WorldAndScreenPointsRoundTrip) {
    Camera* camera = AddCamera("Camera", {3.0f, -1.0f}, 2.5f);
    Screen::SetSize(400, 200);
    Vector3 screen = camera->WorldToScreenPoint({4.0f, 0.0f, 5.0f});
    EXPECT_FLOAT_EQ(screen.x, 200.0f + 40.0f);
    EXPECT_FLOAT_EQ(screen.y, 100.0f + 40.0f);
    EXPECT_FLOAT_EQ(screen.z, 15.0f);
    Vector3 world = camera->ScreenToWorldPoint(screen);
    EXPECT_FLOAT_EQ(world.x, 4.0f);
    EXPECT_FLOAT_EQ(world.y, 0.0f);
}

TEST_F(SpriteRendering, SortingLayerThenOrderThenDepthDecideWhatIsOnTop) {
    struct Case {
        const char* name;
        int redLayer, redOrder;
        float redZ;
        int greenLayer, greenOrder;
        float greenZ;
        Color top;
    };
    const Case cases[] = {
        {"higher order on top", 0, 2, 0.0f, 0, 1, 0.0f, RED},
        {"order beats depth", 0, 0, 5.0f, 0, 1, 0.0f, GREEN},
        {"nearer on top at equal order", 0, 0, -1.0f, 0, 0, 2.0f, RED},
        {"layer beats order", 1, -5, 0.0f, 0, 9, 0.0f, RED},
        {"ties: the newer draws last", 0, 0, 0.0f, 0, 0, 0.0f, GREEN},
    };
    AddCamera("Camera");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteRenderer* red = AddSprite("Red", RED, {0.0f, 0.0f, c.redZ});
        SpriteRenderer* green = AddSprite("Green", GREEN, {0.2f, 0.0f, c.greenZ});
        red->SetSortingLayerOrder(c.redLayer);
        red->SetSortingOrder(c.redOrder);
        green->SetSortingLayerOrder(c.greenLayer);
        green->SetSortingOrder(c.greenOrder);
        Render();
        EXPECT_PIXEL(210, 100, c.top);
        EXPECT_PIXEL(160, 100, RED);   // only red here
        EXPECT_PIXEL(260, 100, GREEN); // only green here
        red->gameObject()->SetActive(false);
        green->gameObject()->SetActive(false);
    }
}

TEST_F(SpriteRendering, RotationScaleAndFlipsTurnAboutThePivot) {
    AddCamera("Camera");
    // Two units wide, half a unit high, pivot at the left end.
    SpriteRenderer* bar = AddSprite("Bar", RED, {}, {100, 25}, 50.0f, {0.0f, 0.5f});
    Render();
    EXPECT_PIXEL(380, 100, RED);
    EXPECT_PIXEL(180, 100, GREY);

    bar->transform()->SetEulerAngles({0, 0, 90}); // counter-clockwise: now points up
    Render();
    EXPECT_PIXEL(200, 190, RED);
    EXPECT_PIXEL(300, 100, GREY);

    bar->transform()->SetEulerAngles({});
    bar->SetFlipX(true); // mirrored about the pivot: points left
    Render();
    EXPECT_PIXEL(20, 100, RED);
    EXPECT_PIXEL(300, 100, GREY);

    bar->SetFlipX(false);
    bar->transform()->SetLocalScale({0.5f, 2.0f, 1.0f});
    Render();
    EXPECT_PIXEL(290, 100, RED);
    EXPECT_PIXEL(200 + 5, 100 + 45, RED);
    EXPECT_PIXEL(310, 100, GREY);

    bar->transform()->SetLocalScale({1, 1, 1});
    bar->transform()->SetEulerAngles({0, 180, 0}); // a half turn about y mirrors too
    Render();
    EXPECT_PIXEL(20, 100, RED);
    EXPECT_PIXEL(300, 100, GREY);
}

TEST_F(SpriteRendering, CamerasDrawInDepthOrderInTheirViewports) {
    Camera* back = AddCamera("Back", {}, 1.0f, GREY);
    Camera* front = AddCamera("Front", {}, 1.0f, BLUE);
    front->SetDepth(1.0f);
    front->SetViewport({0.5f, 0.0f, 0.5f, 1.0f});
    front->SetCullingMask(1u << 2);
    back->SetCullingMask(1u << 0);
    AddSprite("Red", RED, {-1.0f, 0.0f, 0.0f});  // layer 0: back camera only
    SpriteRenderer* green = AddSprite("Green", GREEN, {0.0f, 0.0f, 0.0f});
    green->SetRenderLayer(2); // front camera only, centred in its 200x200 viewport
    Render();
    EXPECT_PIXEL(100, 100, RED);
    EXPECT_PIXEL(150, 100, GREY);
    EXPECT_PIXEL(300, 100, GREEN);
    EXPECT_PIXEL(205, 100, BLUE);
    EXPECT_PIXEL(395, 100, BLUE);
    EXPECT_EQ(RenderSystem::LastFrame().cameras, 2);
    EXPECT_EQ(RenderSystem::LastFrame().sprites, 2);

    // A camera that does not clear draws over the one below.
    front->SetClearFlags(CameraClearFlags::Nothing);
    front->SetViewport({0, 0, 1, 1});
    Render();
    EXPECT_PIXEL(100, 100, RED);
    EXPECT_PIXEL(200, 100, GREEN);
    EXPECT_PIXEL(350, 100, GREY);

    back->SetDepth(2.0f); // now drawn last, clearing the whole screen
    Render();
    EXPECT_PIXEL(200, 100, GREY);
    EXPECT_EQ(Camera::Main(), front);
}

TEST_F(SpriteRendering, NothingIsDrawnForHiddenOrCulledSprites) {
    AddCamera("Camera");
    SpriteRenderer* faded = AddSprite("Faded", RED, {0, 0, 0});
    faded->SetColor(RED.WithAlpha(0.0f));
    AddSprite("Behind", RED, {0.5f, 0, -20.0f});   // behind the camera at z -10
    AddSprite("Far away", RED, {50.0f, 0, 0});     // outside the view
    SpriteRenderer* off = AddSprite("Disabled", RED, {-0.5f, 0, 0});
    off->SetEnabled(false);
    SpriteRenderer* inactive = AddSprite("Inactive", RED, {-1.0f, 0, 0});
    inactive->gameObject()->SetActive(false);
    Render();
    EXPECT_EQ(RenderSystem::LastFrame().sprites, 0);
    EXPECT_PIXEL(200, 100, GREY);
    EXPECT_PIXEL(250, 100, GREY);

    faded->SetColor(RED.WithAlpha(0.5f));
    Render();
    EXPECT_EQ(RenderSystem::LastFrame().sprites, 1);
    Color half = Pixel(200, 100);
    EXPECT_NEAR(half.r, (1.0f + GREY.r) / 2, 0.02f);
    EXPECT_NEAR(half.g, GREY.g / 2, 0.02f);
}

// Faded draws take a different path from opaque ones; both must cover the same pixels.
TEST_F(SpriteRendering, FadedSpritesCoverTheSamePixelsAsOpaqueOnes) {
    AddCamera("Camera", {}, 1.0f, Color::Black());
    struct Case {
        Vector3 position;
        float pixelsPerUnit;
        bool flip;
    };
    const Case cases[] = {{{0.3f, 0.2f, 0}, 50.0f, false}, {{-0.77f, 0.1f, 0}, 37.0f, true}, {{0.5f, 0.5f, 0}, 100.0f, false}};
    for (const Case& c : cases) {
        SpriteRenderer* sprite = AddSprite("Sprite", Color::White(), c.position, {40, 30}, c.pixelsPerUnit);
        sprite->SetFlipX(c.flip);
        auto bounds = [this] {
            int x0 = 400, x1 = -1, y0 = 200, y1 = -1;
            for (int y = 0; y < 200; ++y) {
                for (int x = 0; x < 400; ++x) {
                    if (Pixel(x, y).r < 0.2f) continue;
                    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
            }
            return std::vector<int>{x0, x1, y0, y1};
        };
        Render();
        std::vector<int> opaque = bounds();
        sprite->SetColor(Color::White().WithAlpha(0.6f));
        Render();
        std::vector<int> faded = bounds();
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(faded[i], opaque[i], 1) << "side " << i << " ppu " << c.pixelsPerUnit;
        EXPECT_NEAR(Pixel((opaque[0] + opaque[1]) / 2, (opaque[2] + opaque[3]) / 2).r, 0.6f, 0.02f);
        sprite->gameObject()->SetActive(false);
    }
}

// Whatever lies wholly under a later opaque picture is left out; anything that shows
// at an edge, through a fade or in another viewport is still drawn.
TEST_F(SpriteRendering, DrawsWhollyUnderAnOpaquePictureAreLeftOut) {
    Camera* back = AddCamera("Back");
    back->SetCullingMask(1u << 0);
    AddSprite("Behind", RED, {0, 0, 0});
    Camera* front = AddCamera("Front", {}, 1.0f, BLUE);
    front->SetDepth(1.0f);
    front->SetClearFlags(CameraClearFlags::Nothing);
    front->SetCullingMask(1u << 3);
    // 400x200 pixels at 100 per unit: the whole screen, opaque.
    SpriteRenderer* cover = AddSprite("Cover", GREEN, {0, 0, 0}, {400, 200}, 100.0f);
    cover->SetRenderLayer(3);
    Render();
    EXPECT_PIXEL(200, 100, GREEN);
    // The back camera's clear and its sprite.
    EXPECT_EQ(RenderSystem::LastFrame().hidden, 2);

    struct Case {
        const char* name;
        Vector3 position;
        Color color;
        int hidden;
    } cases[] = {
        {"a pixel short of the left edge: the clear shows, the sprite does not", {0.01f, 0, 0}, GREEN, 1},
        {"faded", {0, 0, 0}, GREEN.WithAlpha(0.5f), 0},
        {"covering again", {0, 0, 0}, GREEN, 2},
    };
    for (const Case& c : cases) {
        cover->transform()->SetPosition(c.position);
        cover->SetColor(c.color);
        Render();
        EXPECT_EQ(RenderSystem::LastFrame().hidden, c.hidden) << c.name;
    }
    cover->SetColor(GREEN.WithAlpha(0.5f));
    Render();
    Color seen = Pixel(200, 100);
    EXPECT_NEAR(seen.r, 0.5f, 0.02f); // the red sprite shows through
}

// On a backend that keeps its pixels a changed frame is drawn again only where it
// changed, and ends up exactly as a frame drawn whole.
TEST_F(SpriteRendering, OnlyTheChangedAreaIsDrawnAgain) {
    AddCamera("Camera");
    AddSprite("Back", BLUE, {0, 0, 1.0f}, {400, 200}, 100.0f);
    SpriteRenderer* mover = AddSprite("Mover", RED, {-1.0f, 0, 0}, {20, 20});
    SpriteRenderer* faded = AddSprite("Faded", GREEN.WithAlpha(0.5f), {1.0f, 0.5f, 0}, {30, 30});
    Render();
    EXPECT_EQ(RenderSystem::LastFrame().redrawnPixels, 400 * 200);

    mover->transform()->SetPosition({-0.8f, 0.1f, 0});
    faded->SetColor(GREEN.WithAlpha(0.8f));
    Render();
    // One box around where the mover was and is and the faded square: 250 x 101 pixels.
    EXPECT_EQ(RenderSystem::LastFrame().redrawnPixels, 25250);
    SDL_Surface* kept = SDL_ConvertSurfaceFormat(backend->Surface(), SDL_PIXELFORMAT_ARGB8888, 0);

    UseBackend(400, 200); // a fresh backend draws the same frame whole
    Render();
    EXPECT_EQ(RenderSystem::LastFrame().redrawnPixels, 400 * 200);
    SDL_Surface* whole = backend->Surface();
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 400; ++x) {
            auto at = [&](SDL_Surface* s) { return static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x]; };
            ASSERT_EQ(at(kept), at(whole)) << x << ", " << y;
        }
    }
    SDL_FreeSurface(kept);
}

TEST_F(SpriteRendering, AnUnchangedFrameIsNotDrawnAgain) {
    AddCamera("Camera");
    SpriteRenderer* sprite = AddSprite("Red", RED, {});
    Render();
    EXPECT_FALSE(RenderSystem::LastFrame().skipped);
    Render();
    EXPECT_TRUE(RenderSystem::LastFrame().skipped);
    EXPECT_PIXEL(200, 100, RED);

    sprite->transform()->SetPosition({1.0f, 0, 0});
    Render();
    EXPECT_FALSE(RenderSystem::LastFrame().skipped);
    EXPECT_PIXEL(200, 100, GREY);
    EXPECT_PIXEL(300, 100, RED);

    // A new backend starts blank, so it is drawn even though the frame is the same.
    UseBackend(400, 200);
    Render();
    EXPECT_FALSE(RenderSystem::LastFrame().skipped);
    EXPECT_PIXEL(300, 100, RED);
}

TEST_F(SpriteRendering, UploadsAreSharedAndFreedAfterTheirTextureGoes) {
    AddCamera("Camera");
    auto texture = Texture::CreateSolid(8, 8, Color::White());
    auto sprite = Sprite::Create(texture, 8.0f);
    GameObject* a = scene->CreateGameObject("A");
    a->AddComponent<SpriteRenderer>(sprite);
    scene->CreateGameObject("B")->AddComponent<SpriteRenderer>(sprite)->transform()->SetPosition({1, 0, 0});
    // The offscreen backend blends unturned sprites from their own pixels: no upload.
    Render();
    EXPECT_EQ(backend->Textures().Count(), 0u);
    // Turned ones go through the renderer, which needs the texture uploaded, once.
    a->transform()->SetEulerAngles({0, 0, 30});
    scene->Find("B")->transform()->SetEulerAngles({0, 0, 30});
    Render();
    EXPECT_EQ(backend->Textures().Count(), 1u);

    texture->MarkPixelsChanged(); // the same entry is uploaded again, not a second one
    Render();
    EXPECT_EQ(backend->Textures().Count(), 1u);

    std::weak_ptr<Texture> watch = texture;
    texture.reset();
    sprite.reset();
    GameObject::Destroy(a);
    GameObject::Destroy(scene->Find("B"));
    scenes.ProcessDestroys();
    Render(); // the last frame's list still held the texture
    Render();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(backend->Textures().Count(), 0u);
}

TEST_F(SpriteRendering, WithoutCamerasTheScreenIsBlack) {
    AddSprite("Red", RED, {});
    Render();
    EXPECT_PIXEL(200, 100, Color::Black());
}

TEST_F(SpriteRendering, SpritesLoadFromPngFiles) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "render_test_png";
    std::filesystem::create_directories(dir);
    std::string path = (dir / "green.png").string();
    auto solid = Texture::CreateSolid(20, 10, GREEN);
    ASSERT_EQ(IMG_SavePNG(solid->Surface(), path.c_str()), 0);

    auto sprite = Sprite::Load(path, {0.0f, 0.0f}, 10.0f);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetTexture()->Width(), 20);
    EXPECT_EQ(sprite->WorldSize(), Vector2(2.0f, 1.0f));
    EXPECT_EQ(Sprite::Load(path)->GetTexture(), sprite->GetTexture()); // one copy per file

    AddCamera("Camera");
    GameObject* object = scene->CreateGameObject("Loaded");
    object->AddComponent<SpriteRenderer>(sprite);
    Render();
    EXPECT_PIXEL(205, 105, GREEN);
    EXPECT_PIXEL(395, 195, GREEN);
    EXPECT_PIXEL(195, 105, GREY);

    testing_support::LogCapture log;
    EXPECT_EQ(Sprite::Load((dir / "missing.png").string()), nullptr);
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
    std::filesystem::remove_all(dir);
}

} // namespace
