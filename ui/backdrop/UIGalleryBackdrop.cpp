#include "ui/backdrop/UIGalleryBackdrop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "ui/backdrop/TextureScrollBehaviour.h"

using namespace engine;

namespace {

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
                dx = std::min(dx, 1.0f - dx) * aspect;
                const float dy = v - glow.y;
                const float d = std::sqrt(dx * dx + dy * dy) / glow.radius;
                if (d >= 1.0f) continue;
                const float fall = (1.0f - d * d) * (1.0f - d * d) * glow.strength * 0.5f;
                c[0] += glow.r * fall;
                c[1] += glow.g * fall;
                c[2] += glow.b * fall;
            }
            auto channel = [](float value) { return static_cast<std::uint32_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f); };
            row[x] = 0xFF000000u | channel(c[0]) << 16 | channel(c[1]) << 8 | channel(c[2]);
        }
    }
    return Sprite::Create(Texture::FromSurface(surface, "GalleryBackdrop"));
}

void UIGalleryBackdrop::LateUpdate() {
    const float offset = scroll ? scroll->TextureOffset().x : 0.0f;
    const float shift = (offset - std::floor(offset)) * tileWidth;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (!tiles[i]) continue;
        const Vector2 at = tiles[i]->AnchoredPosition();
        tiles[i]->SetAnchoredPosition({static_cast<float>(i) * tileWidth - shift, at.y});
    }
}
