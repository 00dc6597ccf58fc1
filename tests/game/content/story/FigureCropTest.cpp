/*
 * Renders the same figure twice off screen, once from its whole canvas and once from its crop, and
 * compares the two frames pixel by pixel. The parameterised test walks one character's folder,
 * loads both versions with the same pivot and sends them through a FigureStage at each placement.
 * LargestDifference() then reduces a pair of frames to one number. Characters whose canvases are
 * not available are skipped before any stage is built.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "story/characters/StoryCharacterPrefabs.h"

// The content build crops every figure picture to its painted pixels. Each one, drawn
// from its crop, must land exactly where the whole rasterised canvas put it: upright,
// mirrored (a character on the left half of the stage), half turned (scaled across)
// and off the pixel grid.
namespace {

namespace fs = std::filesystem;

// Both versions are loaded with this pivot, given relative to the whole canvas; a different one
// for either would shift its picture.
constexpr engine::Vector2 FIGURE_PIVOT = StoryCharacterPrefabs::FIGURE_PIVOT;
constexpr engine::Vector2 FIGURE_CANVAS = StoryCharacterPrefabs::FIGURE_CANVAS;

struct Placement {
    const char* name;
    engine::Vector3 position;
    engine::Vector3 scale;
    bool flipX;
};

// At 100 pixels per unit, an x of 0.137 is 13.7 pixels, which puts the figure between two pixel
// columns.
const Placement PLACEMENTS[] = {
    {"upright", {0.0f, -3.5f, 0.0f}, {1.0f, 1.0f, 1.0f}, false},
    {"mirrored", {0.0f, -3.5f, 0.0f}, {1.0f, 1.0f, 1.0f}, true},
    {"half turned", {0.37f, -3.5f, 0.0f}, {0.6f, 1.0f, 1.0f}, false},
    {"off the grid", {0.137f, -3.71f, 0.0f}, {1.0f, 1.0f, 1.0f}, false},
};

// One sprite at a time through a camera showing 100 pixels per unit on 1000 x 1300, the
// whole figure canvas in view.
class FigureStage {
public:
    // The shared screen and render state is cleared first, so an earlier test cannot influence the
    // frames. The scene must be registered before it is loaded, and its empty builder leaves the
    // camera and the figure to be added here.
    FigureStage() {
        engine::Screen::Reset();
        engine::RenderSystem::Invalidate();
        scenes_.RegisterScene("Crop", [](engine::Scene&) {});
        scene_ = scenes_.LoadScene("Crop");
        backend_ = engine::OffscreenBackend::Create(1000, 1300);
        engine::GameObject* cameraObject = scene_->CreateGameObject("Camera");
        cameraObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        // The orthographic size is half the visible height: 6.5 gives 13 units over 1300 pixels,
        // hence 100 pixels per unit.
        camera->SetOrthographicSize(6.5f);
        camera->SetBackgroundColor(engine::Color::FromBytes(30, 60, 90));
        renderer_ = scene_->CreateGameObject("Figure")->AddComponent<engine::SpriteRenderer>();
    }
    ~FigureStage() {
        // Members are destroyed in reverse order, which would end the backend before the scenes.
        // Unloading here removes the scene objects while the backend still exists.
        scenes_.UnloadAll();
        engine::Screen::Reset();
    }

    // The frame with `sprite` placed as asked, as ARGB pixels.
    std::vector<std::uint32_t> Draw(const std::shared_ptr<engine::Sprite>& sprite, const Placement& placement) {
        // Sprite, flip, position and scale are all set on every call, so nothing carries over from
        // the previous drawing.
        renderer_->SetSprite(sprite);
        renderer_->SetFlipX(placement.flipX);
        renderer_->transform()->SetPosition(placement.position);
        renderer_->transform()->SetLocalScale(placement.scale);
        // Pending start calls have to run before the first render, as no game loop does it here.
        scenes_.RunStarts();
        engine::RenderSystem::Render(*backend_);
        backend_->Present();
        SDL_Surface* surface = backend_->Surface();
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(surface->w * surface->h));
        for (int y = 0; y < surface->h; ++y) {
            // Rows are found through the pitch, in bytes, because a surface may pad its rows; the
            // copied pixels are packed without gaps.
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
            std::copy(row, row + surface->w, pixels.begin() + static_cast<std::ptrdiff_t>(y * surface->w));
        }
        return pixels;
    }

    // A constructor cannot use a fatal assertion, so the test asks here whether the backend was
    // created before it draws.
    bool Ready() const { return backend_ != nullptr; }

private:
    engine::SceneManager scenes_;
    // Borrowed from scenes_, like the renderer below; both pointers are dead once the scenes are
    // unloaded.
    engine::Scene* scene_ = nullptr;
    std::unique_ptr<engine::OffscreenBackend> backend_;
    engine::SpriteRenderer* renderer_ = nullptr;
};

// Both frames must have the same size, as the length of the first bounds the loop. Each 8-bit
// channel, alpha included, is compared alone: 0xFF102030 against 0xFF122030 gives 2.
int LargestDifference(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    int worst = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (int shift = 0; shift < 32; shift += 8) {
            int x = static_cast<int>((a[i] >> shift) & 0xFFu), y = static_cast<int>((b[i] >> shift) & 0xFFu);
            worst = std::max(worst, std::abs(x - y));
        }
    }
    return worst;
}

class FigureCropTest : public ::testing::TestWithParam<const char*> {};

TEST_P(FigureCropTest, EveryPictureDrawsAsItsWholeCanvasDid) {
    const char* canvasFolder = std::getenv("GAME_ART_CANVAS_DIR");
    const fs::path content = engine::Assets::ContentDirFromEnvironment();
    const fs::path relative = fs::path("art/story/characters") / GetParam();
    // The null test comes first because a path must not be built from a null pointer, which getenv
    // returns for an unset variable.
    if (!canvasFolder || !fs::is_directory(fs::path(canvasFolder) / relative)) {
        GTEST_SKIP() << "no rasterised canvases of " << GetParam();
    }
    FigureStage stage;
    ASSERT_TRUE(stage.Ready());
    int pictures = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(canvasFolder) / relative)) {
        if (entry.path().extension() != ".png") continue;
        const fs::path cropped = content / relative / entry.path().filename();
        // The .trim file is named after the full picture name, as in a.png.trim; its presence
        // shows that the picture went through cropping.
        ASSERT_TRUE(fs::exists(cropped.string() + ".trim")) << cropped;
        auto whole = engine::Sprite::Load(entry.path().string(), FIGURE_PIVOT);
        auto crop = engine::Sprite::Load(cropped.string(), FIGURE_PIVOT);
        ASSERT_NE(whole, nullptr);
        ASSERT_NE(crop, nullptr);
        EXPECT_LE(crop->PixelRect().width * crop->PixelRect().height, FIGURE_CANVAS.x * FIGURE_CANVAS.y) << cropped;
        for (const Placement& placement : PLACEMENTS) {
            std::vector<std::uint32_t> before = stage.Draw(whole, placement);
            std::vector<std::uint32_t> after = stage.Draw(crop, placement);
            // One step out of 255 per channel is tolerated for rounding; a picture shifted by a
            // pixel would differ far more at its edges.
            EXPECT_LE(LargestDifference(before, after), 1) << entry.path().filename() << ", " << placement.name;
        }
        ++pictures;
    }
    // Without this, an empty or nearly empty folder would pass with nothing compared.
    EXPECT_GT(pictures, 20);
}

// Test names are cut from the folder names after the underscore: 3_june starts at index 2 and
// gives june, 10_white starts at index 3 and gives white.
INSTANTIATE_TEST_SUITE_P(Figures, FigureCropTest,
                         ::testing::Values("3_june", "5_ye", "6_kit", "7_lam", "10_white", "12_marge", "13_price"),
                         [](const auto& info) { return std::string(info.param).substr(info.param[1] == '_' ? 2 : 3); });

} // namespace
