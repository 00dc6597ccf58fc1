#include "engine/render/SoftwareBlend.h"

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {

// x / 255 for x in 0..65025, exact after rounding.
inline std::uint32_t Div255(std::uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

inline std::uint32_t Blend(std::uint32_t src, std::uint32_t dst, std::uint32_t a) {
    std::uint32_t inv = 255 - a;
    std::uint32_t r = Div255(((src >> 16) & 0xFF) * a + ((dst >> 16) & 0xFF) * inv);
    std::uint32_t g = Div255(((src >> 8) & 0xFF) * a + ((dst >> 8) & 0xFF) * inv);
    std::uint32_t b = Div255((src & 0xFF) * a + (dst & 0xFF) * inv);
    std::uint32_t da = a + Div255((dst >> 24) * inv);
    return (da << 24) | (r << 16) | (g << 8) | b;
}

bool Intersect(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& out) { return SDL_IntersectRect(&a, &b, &out) == SDL_TRUE; }

std::uint32_t* Row(SDL_Surface* surface, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
}

} // namespace

bool SoftwareBlend::Supports(const SDL_Surface* surface) {
    return surface && surface->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(surface);
}

void SoftwareBlend::Fill(SDL_Surface* target, const SDL_Rect& clip, SDL_Rect rect, SDL_Color color) {
    SDL_Rect bounds{0, 0, target->w, target->h}, limited, area;
    if (!Intersect(bounds, clip, limited) || !Intersect(limited, rect, area) || color.a == 0) return;
    std::uint32_t a = color.a, inv = 255 - a;
    // The source's share of each channel is the same for every pixel.
    std::uint32_t r = color.r * a, g = color.g * a, b = color.b * a;
    for (int y = area.y; y < area.y + area.h; ++y) {
        std::uint32_t* row = Row(target, y);
        for (int x = area.x; x < area.x + area.w; ++x) {
            std::uint32_t d = row[x];
            row[x] = ((a + Div255((d >> 24) * inv)) << 24) | (Div255(r + ((d >> 16) & 0xFF) * inv) << 16) |
                     (Div255(g + ((d >> 8) & 0xFF) * inv) << 8) | Div255(b + (d & 0xFF) * inv);
        }
    }
}

void SoftwareBlend::CopyTinted(SDL_Surface* target, const SDL_Rect& clip, SDL_Surface* source, SDL_Rect sourceRect,
                               int x, int y, SDL_Color tint) {
    SDL_Rect whole{0, 0, source->w, source->h};
    if (!Intersect(whole, sourceRect, sourceRect)) return;
    SDL_Rect bounds{0, 0, target->w, target->h}, limited, area;
    SDL_Rect placed{x, y, sourceRect.w, sourceRect.h};
    if (!Intersect(bounds, clip, limited) || !Intersect(limited, placed, area)) return;
    int sx0 = sourceRect.x + (area.x - x);
    int sy0 = sourceRect.y + (area.y - y);
    bool white = tint.r == 255 && tint.g == 255 && tint.b == 255;
    for (int row = 0; row < area.h; ++row) {
        const std::uint32_t* src = Row(source, sy0 + row) + sx0;
        std::uint32_t* dst = Row(target, area.y + row) + area.x;
        for (int i = 0; i < area.w; ++i) {
            std::uint32_t s = src[i];
            std::uint32_t a = Div255((s >> 24) * tint.a);
            if (a == 0) continue;
            if (!white) {
                s = (Div255(((s >> 16) & 0xFF) * tint.r) << 16) | (Div255(((s >> 8) & 0xFF) * tint.g) << 8) |
                    Div255((s & 0xFF) * tint.b);
            }
            dst[i] = Blend(s, dst[i], a);
        }
    }
}

} // namespace engine
