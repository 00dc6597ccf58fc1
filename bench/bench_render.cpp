// bench-deps: engine_render
// One frame of a busy scene on the offscreen backend at 1920x1080: a full-screen
// opaque background, 1,000 sprites through one camera (round pictures of 32 to 88
// pixels with transparent corners, like real art; one in ten turned, one in ten half
// faded) and a canvas with 50 texts (one in four Chinese).
#include <benchmark/benchmark.h>

#include "bench/BenchMain.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RectTransform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

// Measures what a rendered frame costs depending on how much of it changed since the one before.
// Four benchmarks share BusyScene and differ in what they alter between frames: all sprites,
// nothing, one sprite, or all texts along with the sprites. The last two build small scenes of
// their own for a full-screen blend and a post-processing look. No engine loop runs here, so each
// scene calls RunStarts itself once it is filled, then renders and presents by hand. A frame
// identical to the last is not drawn again, so the benchmarks that mean to time drawing must
// change something each time.
constexpr int SPRITES = 1000;

// A disc of `size` pixels: opaque inside, clear outside, a one-pixel soft edge.
std::shared_ptr<Texture> Disc(int size, Color color) {
    auto texture = Texture::CreateSolid(size, size, color);
    SDL_Surface* surface = texture->Surface();
    float r = size * 0.5f;
    for (int y = 0; y < size; ++y) {
        // The pitch counts bytes and may include padding, so the row is found on a byte pointer
        // before the cast to 32-bit pixels.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < size; ++x) {
            float dx = x + 0.5f - r, dy = y + 0.5f - r;
            float coverage = std::clamp(r - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            // Needs a 32-bit format with alpha in the top byte. The lower 24 bits keep the colour,
            // even where the pixel is fully clear.
            row[x] = (static_cast<Uint32>(coverage * 255.0f) << 24) | (row[x] & 0x00FFFFFFu);
        }
    }
    // The pixels were written straight into the surface, so the texture has to be told.
    texture->MarkPixelsChanged();
    return texture;
}
constexpr int TEXTS = 50;

// The raw pointers refer to objects that live in the loaded scene, so they are good for as long as
// that scene stays loaded.
struct BusyScene {
    SceneManager scenes;
    Scene* scene = nullptr;
    std::unique_ptr<OffscreenBackend> backend = OffscreenBackend::Create(1920, 1080);
    std::vector<SpriteRenderer*> sprites;
    std::vector<Text*> texts;

    BusyScene() {
        Log::SetStderrEnabled(false);
        // The builder is empty because the constructor fills the scene itself after loading it,
        // which lets it keep pointers to the sprites and texts.
        scenes.RegisterScene("Bench", [](Scene&) {});
        scene = scenes.LoadScene("Bench");
        GameObject* cameraObject = scene->CreateGameObject("Camera");
        cameraObject->transform()->SetPosition({0, 0, -10});
        cameraObject->AddComponent<Camera>()->SetOrthographicSize(5.4f);

        auto background = Sprite::Create(Texture::CreateSolid(1920, 1080, Color::FromBytes(30, 40, 60)));
        scene->CreateGameObject("Background")->AddComponent<SpriteRenderer>(background)->SetSortingOrder(-1);

        // A fixed seed gives each BusyScene the same layout, so the results of the benchmarks that
        // share it can be compared. Adding or moving a Random call below changes everything drawn
        // after it.
        Random::Seed(7);
        std::vector<std::shared_ptr<Sprite>> kinds;
        for (int i = 0; i < 8; ++i) {
            Color tint = Color(Random::Range(0.2f, 1.0f), Random::Range(0.2f, 1.0f), Random::Range(0.2f, 1.0f));
            // Eight sizes, 32, 40 and so on up to 88 pixels.
            kinds.push_back(Sprite::Create(Disc(32 + 8 * i, tint)));
        }
        // The remainders 0 and 5 keep the two special groups apart: 100 sprites are turned, 100
        // others are half faded, and none is both. Sorting orders run from 0 to 6, all above the
        // background's -1.
        for (int i = 0; i < SPRITES; ++i) {
            GameObject* object = scene->CreateGameObject("Sprite");
            object->transform()->SetPosition({Random::Range(-9.0f, 9.0f), Random::Range(-5.0f, 5.0f), 0});
            if (i % 10 == 0) object->transform()->SetEulerAngles({0, 0, Random::Range(0.0f, 360.0f)});
            auto* renderer = object->AddComponent<SpriteRenderer>(kinds[static_cast<std::size_t>(i) % kinds.size()]);
            if (i % 10 == 5) renderer->SetColor(Color::White().WithAlpha(0.5f));
            renderer->SetSortingOrder(i % 7);
            sprites.push_back(renderer);
        }

        GameObject* canvasObject = scene->CreateGameObject("Canvas");
        canvasObject->AddComponent<RectTransform>();
        canvasObject->AddComponent<Canvas>();
        for (int i = 0; i < TEXTS; ++i) {
            GameObject* object = scene->CreateGameObject("Text", canvasObject->transform());
            auto* rect = object->AddComponent<RectTransform>();
            // Both anchors and the pivot sit at the same corner, so the size is taken as given and
            // positions count from that corner of the canvas.
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({0, 0});
            rect->SetPivot({0, 0});
            rect->SetSizeDelta({600, 60});
            // Three columns 640 apart and rows 64 apart, so the 600 by 60 boxes do not overlap.
            // The last text, 49, lands in column 1 of row 16, at 640, 1024.
            rect->SetAnchoredPosition({static_cast<float>(i % 3) * 640.0f, static_cast<float>(i / 3) * 64.0f});
            auto* text = object->AddComponent<Text>(i % 4 == 0 ? "第" + std::to_string(i) + "章 故事" :
                                                                 "Line of text number " + std::to_string(i));
            text->SetFontSize(32);
            texts.push_back(text);
        }
        scenes.RunStarts();
    }

    // Odd frames step right and even frames step back, so over a long run the sprites stay where
    // they were, apart from float rounding. Pass a number that goes up by one each time, or the
    // steps no longer cancel out.
    void Move(int frame) {
        float dx = frame % 2 ? 0.01f : -0.01f;
        for (SpriteRenderer* sprite : sprites) {
            Vector3 p = sprite->transform()->Position();
            sprite->transform()->SetPosition({p.x + dx, p.y, p.z});
        }
    }

    void Frame() {
        RenderSystem::Render(*backend);
        backend->Present();
    }
};

// Sprites move every frame (so every frame is drawn); the texts keep their renders.
void BM_RenderFrameMoving(benchmark::State& state) {
    BusyScene world;
    // Drawn before timing starts, so the cost of the very first frame stays out of the result.
    world.Frame();
    int frame = 0;
    for (auto _ : state) {
        world.Move(++frame);
        world.Frame();
    }
    // LastFrame describes one frame, so this is the count from the final iteration and not an
    // average.
    state.counters["sprites_drawn"] = RenderSystem::LastFrame().sprites;
}
BENCHMARK(BM_RenderFrameMoving)->Unit(benchmark::kMillisecond);

// Nothing changes: the frame is recorded, found identical and not drawn again.
void BM_RenderFrameStill(benchmark::State& state) {
    BusyScene world;
    // Gives the first timed frame something to be identical to; without it that frame would have
    // to be drawn in full.
    world.Frame();
    for (auto _ : state) world.Frame();
    state.counters["skipped"] = RenderSystem::LastFrame().skipped ? 1 : 0;
}
BENCHMARK(BM_RenderFrameStill)->Unit(benchmark::kMillisecond);

// One small sprite moves; the rest of the busy scene stays: only around it is drawn again.
void BM_RenderFrameOneSpriteChanging(benchmark::State& state) {
    BusyScene world;
    world.Frame();
    // Sprite 0 is one of the smallest discs, 32 pixels, and one of the turned ones.
    SpriteRenderer* mover = world.sprites.front();
    Vector3 rest = mover->transform()->Position();
    int frame = 0;
    for (auto _ : state) {
        // Set from the stored rest position and not from the current one, so it switches between
        // two exact places and cannot drift.
        mover->transform()->SetPosition({rest.x + (++frame % 2 ? 0.05f : 0.0f), rest.y, rest.z});
        world.Frame();
    }
    state.counters["redrawn_px"] = static_cast<double>(RenderSystem::LastFrame().redrawnPixels);
}
BENCHMARK(BM_RenderFrameOneSpriteChanging)->Unit(benchmark::kMillisecond);

// Every text changes every frame: the worst case for the text cache.
void BM_RenderFrameAllTextsChanging(benchmark::State& state) {
    BusyScene world;
    world.Frame();
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        // Within a frame all the texts get the same string; it is new with each frame.
        for (Text* text : world.texts) text->SetText("Score " + std::to_string(frame));
        // Moving the sprites as well makes this the work of BM_RenderFrameMoving plus the texts,
        // so the difference between the two is what the texts cost.
        world.Move(frame);
        world.Frame();
    }
}
BENCHMARK(BM_RenderFrameAllTextsChanging)->Unit(benchmark::kMillisecond);

// A screen-wide fade: a black full-screen sprite at half alpha over an opaque background.
void BM_FullScreenFade(benchmark::State& state) {
    SceneManager scenes;
    scenes.RegisterScene("Fade", [](Scene&) {});
    Scene* scene = scenes.LoadScene("Fade");
    auto backend = OffscreenBackend::Create(1920, 1080);
    GameObject* cameraObject = scene->CreateGameObject("Camera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>()->SetOrthographicSize(5.4f);
    auto picture = Sprite::Create(Texture::CreateSolid(1920, 1080, Color::FromBytes(90, 60, 120)));
    scene->CreateGameObject("Background")->AddComponent<SpriteRenderer>(picture);
    auto black = Sprite::Create(Texture::CreateSolid(1920, 1080, Color::Black()));
    auto* fade = scene->CreateGameObject("Fade")->AddComponent<SpriteRenderer>(black);
    fade->SetSortingOrder(1);
    scenes.RunStarts();
    int frame = 0;
    for (auto _ : state) {
        // The two alphas differ, so no frame equals the one before and each is blended again. They
        // are close enough that the work stays the same.
        fade->SetColor(Color::White().WithAlpha(++frame % 2 ? 0.5f : 0.52f));
        RenderSystem::Render(*backend);
        backend->Present();
    }
}
BENCHMARK(BM_FullScreenFade)->Unit(benchmark::kMillisecond);

// A flashback look over the whole view: greyer, warmer, with a vignette.
void BM_PostProcessLook(benchmark::State& state) {
    SceneManager scenes;
    scenes.RegisterScene("Look", [](Scene&) {});
    Scene* scene = scenes.LoadScene("Look");
    auto backend = OffscreenBackend::Create(1920, 1080);
    GameObject* cameraObject = scene->CreateGameObject("Camera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>()->SetOrthographicSize(5.4f);
    cameraObject->AddComponent<PostProcessLayer>();
    auto picture = Sprite::Create(Texture::CreateSolid(1920, 1080, Color::FromBytes(90, 60, 120)));
    auto* background = scene->CreateGameObject("Background")->AddComponent<SpriteRenderer>(picture);
    // Fill in the look before SetProfile below, which is handed a shared copy; later changes to
    // this local would not reach the volume.
    PostProcessProfile look;
    look.saturation = 0.3f;
    look.tint = Color(1.0f, 0.92f, 0.8f);
    look.vignette = 0.6f;
    scene->CreateGameObject("Volume")->AddComponent<PostProcessVolume>()->SetProfile(
        std::make_shared<PostProcessProfile>(look));
    scenes.RunStarts();
    int frame = 0;
    for (auto _ : state) {
        // A tiny shift back and forth makes each frame differ from the last, so the look is worked
        // out again every time.
        background->transform()->SetPosition({++frame % 2 ? 0.0f : 0.01f, 0, 0});
        RenderSystem::Render(*backend);
        backend->Present();
    }
}
BENCHMARK(BM_PostProcessLook)->Unit(benchmark::kMillisecond);

} // namespace

HEARTLINE_BENCHMARK_MAIN()
