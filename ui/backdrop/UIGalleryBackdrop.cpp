/*
 * Paints a night pattern with soft glows at run time and drifts it sideways behind a screen.
 * Build() creates a dark base, three tiles sharing one pattern and a tinted veil, and puts the
 * scroll component on the tiles' parent. The scroll only counts an offset; LateUpdate() turns it
 * into tile positions. The pattern wraps from left to right, so neighbouring tiles join without a
 * visible edge.
 */
#include "ui/backdrop/UIGalleryBackdrop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "ui/UIStyle.h"
#include "ui/backdrop/TextureScrollBehaviour.h"

using namespace engine;

namespace {

// Positions are fractions of the picture's width and height, while the radius is a fraction of the
// height alone. The colour is added to the background like light, scaled by strength.
struct Glow {
    float x, y, radius, strength;
    float r, g, b;
};

// Placed by hand so the picture looks composed; x wraps, so glows cross the seam.
constexpr Glow GLOWS[] = {
    {0.08f, 0.22f, 0.10f, 0.55f, 1.00f, 0.62f, 0.78f}, {0.31f, 0.70f, 0.16f, 0.35f, 0.86f, 0.55f, 1.00f},
    {0.52f, 0.35f, 0.07f, 0.60f, 1.00f, 0.80f, 0.70f}, {0.66f, 0.84f, 0.12f, 0.40f, 1.00f, 0.58f, 0.72f},
    {0.83f, 0.18f, 0.18f, 0.30f, 0.78f, 0.52f, 1.00f}, {0.94f, 0.58f, 0.06f, 0.65f, 1.00f, 0.86f, 0.76f},
    {0.20f, 0.46f, 0.05f, 0.55f, 1.00f, 0.90f, 0.82f}, {0.44f, 0.92f, 0.08f, 0.45f, 0.92f, 0.66f, 1.00f},
    {0.74f, 0.48f, 0.04f, 0.70f, 1.00f, 0.92f, 0.86f}, {0.02f, 0.82f, 0.09f, 0.40f, 1.00f, 0.70f, 0.80f},
};

} // namespace

std::shared_ptr<Sprite> UIGalleryBackdrop::MakePattern(int width, int height) {
    // This format lets each pixel be written as one 32-bit word with alpha in the top byte, then
    // red, green and blue.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    for (int y = 0; y < height; ++y) {
        const float v = static_cast<float>(y) / static_cast<float>(height);
        // Night at the top to a plum dusk at the bottom.
        float base[3] = {0.10f + 0.16f * v, 0.06f + 0.05f * v, 0.17f + 0.10f * v};
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < width; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(width);
            float c[3] = {base[0], base[1], base[2]};
            for (const Glow& glow : GLOWS) {
                float dx = std::fabs(u - glow.x);
                // Takes the shorter way round the seam, then converts to height units so glows
                // stay round. For the glow at 0.02 seen from u = 0.98, the distance 0.96 becomes
                // 0.04, and at 480x540 about 0.036, well inside its radius of 0.09.
                dx = std::min(dx, 1.0f - dx) * aspect;
                const float dy = v - glow.y;
                const float d = std::sqrt(dx * dx + dy * dy) / glow.radius;
                if (d >= 1.0f) continue;
                // The squared falloff reaches zero smoothly at the rim, leaving no visible ring.
                // Strength 0.40 adds 0.2 of the glow's colour at the centre and 0.1125 halfway
                // out.
                const float fall = (1.0f - d * d) * (1.0f - d * d) * glow.strength * 0.5f;
                c[0] += glow.r * fall;
                c[1] += glow.g * fall;
                c[2] += glow.b * fall;
            }
            // Overlapping glows can add up to more than 1, and without the clamp a channel would
            // spill into the bits of its neighbour.
            auto channel = [](float value) { return static_cast<std::uint32_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f); };
            row[x] = 0xFF000000u | channel(c[0]) << 16 | channel(c[1]) << 8 | channel(c[2]);
        }
    }
    return Sprite::Create(Texture::FromSurface(surface, "GalleryBackdrop"));
}

void UIGalleryBackdrop::LateUpdate() {
    const float offset = scroll ? scroll->TextureOffset().x : 0.0f;
    // Only the fraction of the offset counts, since moving by a whole tile shows the same picture.
    // Offset 1.25 gives a shift of 240 with tiles 960 wide, and floor() keeps negative offsets in
    // range too: -0.25 gives 720.
    const float shift = (offset - std::floor(offset)) * tileWidth;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (!tiles[i]) continue;
        const Vector2 at = tiles[i]->AnchoredPosition();
        // Placed from the index each time and not moved by a step, so no rounding error builds up.
        // A shift of 240 puts the tiles at -240, 720 and 1680.
        tiles[i]->SetAnchoredPosition({static_cast<float>(i) * tileWidth - shift, at.y});
    }
}

namespace {

engine::Image* AddBackdropImage(engine::RectTransform* rect, engine::Color color, bool takesTouches = false) {
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(takesTouches);
    return image;
}

} // namespace

TextureScrollBehaviour* UIGalleryBackdrop::Build(engine::RectTransform* background, float veilAlpha) {
    constexpr float TILE_WIDTH = 960.0f;
    // The base is the one layer that takes touches; the images added after it let them through.
    AddBackdropImage(UIStyle::AddStretched(background, "Night"), engine::Color::FromBytes(24, 14, 38), true);
    engine::RectTransform* drift = UIStyle::AddStretched(background, "Drift");
    // Half the tile's size on both axes, so it is drawn at twice its size without distortion.
    std::shared_ptr<engine::Sprite> pattern = MakePattern(480, 540);
    auto* backdrop = drift->gameObject()->AddComponent<UIGalleryBackdrop>();
    backdrop->tileWidth = TILE_WIDTH;
    // Three tiles span 2880 units and the shift stays below 960, so the 1920 units of the
    // reference width remain covered.
    for (int i = 0; i < 3; ++i) {
        engine::RectTransform* tile = UIStyle::AddRect(drift, "Tile" + std::to_string(i), {0.0f, 0.0f}, {TILE_WIDTH, 1080.0f});
        // AddRect() centres its rect, so anchors and pivot move to the left edge here;
        // LateUpdate() relies on x = 0 being the left edge of the parent.
        tile->SetAnchorMin({0.0f, 0.5f});
        tile->SetAnchorMax({0.0f, 0.5f});
        tile->SetPivot({0.0f, 0.5f});
        tile->SetAnchoredPosition({static_cast<float>(i) * TILE_WIDTH, 0.0f});
        AddBackdropImage(tile, engine::Color::White())->SetSprite(pattern);
        backdrop->tiles.push_back(tile);
    }
    // The scroll keeps its offset for the backdrop to show; it needs an image on its object.
    AddBackdropImage(drift, engine::Color::White().WithAlpha(0.0f));
    // Added after the image because its Awake() looks the image up just once.
    auto* scroll = drift->gameObject()->AddComponent<TextureScrollBehaviour>();
    // The offset counts in tile widths: 0.02 per second is 19.2 units, so one full tile passes in
    // 50 seconds.
    scroll->scrollSpeedX = 0.02f;
    backdrop->scroll = scroll;
    // Added last so that it lies over the tiles; a higher veilAlpha mutes the pattern more.
    AddBackdropImage(UIStyle::AddStretched(background, "Veil"), engine::Color {0.05f, 0.03f, 0.09f, veilAlpha});
    return scroll;
}
