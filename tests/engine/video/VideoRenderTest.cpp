/*
 * Renders a playing video into a UI image and compares the offscreen result with the player's
 * texture. The player puts its decoded frame in that texture, the image draws it across the
 * canvas, and Frame passes `backend` on so the screen is drawn. Samples on a 10-pixel grid are
 * then matched through TexturePixel and Near.
 */
#include <SDL.h>

#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoTestWorld.h"

namespace {

// Reads the pixel as a 32-bit word with alpha in the top byte, then red, green and blue:
// 0xFF804020 gives red 0x80, green 0x40, blue 0x20. The surface must have that layout, and x and y
// must lie inside it.
engine::Color TexturePixel(const engine::Texture& texture, int x, int y) {
    SDL_Surface* surface = texture.Surface();
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    Uint32 p = row[x];
    return engine::Color::FromBytes((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF, p >> 24);
}

// Allows 4 steps of 255 per colour channel and ignores alpha.
bool Near(engine::Color a, engine::Color b) {
    constexpr float tolerance = 4.0f / 255.0f;
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

} // namespace

struct VideoRenderTest : VideoTestWorld {};

// With no display, a full-screen UI image shows the decoded frame through the offscreen
// backend: the screen holds the video's picture (at half size), not a blank.
TEST_F(VideoRenderTest, AHeadlessRunDrawsTheVideoFrameIntoAFullScreenImage) {
    backend = engine::OffscreenBackend::Create(480, 270);
    ASSERT_NE(backend, nullptr);
    engine::GameObject* canvasObject = scene->CreateGameObject("Canvas");
    canvasObject->AddComponent<engine::RectTransform>();
    canvasObject->AddComponent<engine::Canvas>();
    engine::GameObject* screen = scene->CreateGameObject("Screen", canvasObject->transform());
    auto* rect = screen->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    auto* image = screen->AddComponent<engine::Image>();

    auto* player = AddPlayer();
    player->SetTargetImage(image);
    player->Play();
    for (int i = 0; i < 16; ++i) Frame(0.25f); // 4 s: the valley, the heart and the title are up
    ASSERT_EQ(player->FrameIndex(), 96);

    const engine::Texture& frame = *player->GetTexture();
    int lit = 0, matching = 0, samples = 0;
    // 27 rows by 48 columns give 1296 samples. The video is 960x540 on a 480x270 screen, so screen
    // (x, y) is compared with video (2x, 2y). Scaling may blend neighbours, so over 80% must
    // match, not all.
    for (int y = 5; y < 270; y += 10) {
        for (int x = 5; x < 480; x += 10) {
            engine::Color shown = backend->PixelAt(x, y);
            ++samples;
            if (shown.r + shown.g + shown.b > 0.1f) ++lit;
            if (Near(shown, TexturePixel(frame, x * 2, y * 2))) ++matching;
        }
    }
    EXPECT_GT(lit, samples * 9 / 10) << "the picture is not blank";
    EXPECT_GT(matching, samples * 8 / 10) << "the screen shows the decoded frame";
}
