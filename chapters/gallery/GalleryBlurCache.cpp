/*
 * Makes small blurred copies of sprites and keeps them for as long as the source sprite lives. A
 * copy is made by averaging the sprite's pixel area down to a coarse grid of float pixels, running
 * box blurs over that grid, and packing the result into a new surface that becomes a texture and a
 * sprite. BlurOf adds the cache on top of MakeBlurred, which keeps no state and can be used alone.
 */
#include "chapters/gallery/GalleryBlurCache.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

using Pixel = std::array<float, 4>; // a, r, g, b

// The average of the picture's pixels over each cell of a width x height grid; at most
// a few dozen samples per cell, so a full-screen picture costs about as much as a small one.
std::vector<Pixel> AverageDown(SDL_Surface* surface, SDL_Rect area, int width, int height) {
    std::vector<Pixel> cells(static_cast<std::size_t>(width * height), Pixel {});
    const auto* base = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < height; ++y) {
        const int top = area.y + y * area.h / height;
        // At least one source row belongs to each cell, even where integer division gives an empty
        // span; the columns follow the same rule.
        const int bottom = std::max(top + 1, area.y + (y + 1) * area.h / height);
        const int stepY = std::max(1, (bottom - top) / 6);
        for (int x = 0; x < width; ++x) {
            const int left = area.x + x * area.w / width;
            const int right = std::max(left + 1, area.x + (x + 1) * area.w / width);
            // About every sixth of the span is sampled: a cell 20 pixels wide steps by 3 and reads
            // 7 pixels a row, while one 10 wide steps by 1 and reads all 10.
            const int stepX = std::max(1, (right - left) / 6);
            Pixel sum {};
            int count = 0;
            for (int sy = top; sy < bottom; sy += stepY) {
                // The pitch counts bytes, so the row is found on the byte pointer before the cast.
                // Pixels are read as 32-bit words with alpha in the top byte, the order Pack
                // writes.
                const auto* row = reinterpret_cast<const std::uint32_t*>(base + sy * surface->pitch);
                for (int sx = left; sx < right; sx += stepX) {
                    const std::uint32_t p = row[sx];
                    sum[0] += static_cast<float>((p >> 24) & 0xFF);
                    sum[1] += static_cast<float>((p >> 16) & 0xFF);
                    sum[2] += static_cast<float>((p >> 8) & 0xFF);
                    sum[3] += static_cast<float>(p & 0xFF);
                    ++count;
                }
            }
            Pixel& cell = cells[static_cast<std::size_t>(y * width + x)];
            for (int c = 0; c < 4; ++c) cell[c] = sum[c] / static_cast<float>(std::max(count, 1));
        }
    }
    return cells;
}

// One box blur pass of `radius` along rows (dx = 1) or columns, edges clamped.
void BoxPass(std::vector<Pixel>& pixels, int width, int height, int radius, bool alongRows) {
    // Reads come from a copy, because pixels already blurred in this pass would otherwise leak
    // into their neighbours.
    const std::vector<Pixel> source = pixels;
    const int length = alongRows ? width : height;
    const int lines = alongRows ? height : width;
    for (int line = 0; line < lines; ++line) {
        for (int i = 0; i < length; ++i) {
            Pixel sum {};
            for (int k = -radius; k <= radius; ++k) {
                // Past an edge the border pixel is counted again, so the divisor stays 2 * radius
                // + 1. With radius 4, the first pixel of a line counts itself 5 times out of 9.
                const int j = std::clamp(i + k, 0, length - 1);
                const Pixel& p = source[static_cast<std::size_t>(alongRows ? line * width + j : j * width + line)];
                for (int c = 0; c < 4; ++c) sum[c] += p[c];
            }
            Pixel& out = pixels[static_cast<std::size_t>(alongRows ? line * width + i : i * width + line)];
            for (int c = 0; c < 4; ++c) out[c] = sum[c] / static_cast<float>(2 * radius + 1);
        }
    }
}

std::uint32_t Pack(const Pixel& p) {
    // Rounds to the nearest value and clamps, so no channel can spill into the bits of the next
    // one.
    auto channel = [](float v) { return static_cast<std::uint32_t>(std::clamp(std::lround(v), 0L, 255L)); };
    return channel(p[0]) << 24 | channel(p[1]) << 16 | channel(p[2]) << 8 | channel(p[3]);
}

} // namespace

std::shared_ptr<Sprite> GalleryBlurCache::BlurOf(const std::shared_ptr<Sprite>& picture) {
    if (!picture) return nullptr;
    // Has to run before the lookup: the key is a bare address, and a new sprite may sit where a
    // dead one was. With expired entries gone, a hit belongs to the living picture.
    std::erase_if(copies, [](const auto& entry) { return entry.second.source.expired(); });
    auto found = copies.find(picture.get());
    if (found != copies.end()) return found->second.blurred;
    std::shared_ptr<Sprite> blurred = MakeBlurred(*picture);
    // A null result is stored as well, so a picture that cannot be blurred is not tried again
    // while it lives.
    copies[picture.get()] = Copy {picture, blurred};
    return blurred;
}

std::shared_ptr<Sprite> GalleryBlurCache::MakeBlurred(const Sprite& picture, int width) {
    const std::shared_ptr<Texture>& texture = picture.GetTexture();
    SDL_Surface* surface = texture ? texture->Surface() : nullptr;
    const Rect rect = picture.PixelRect();
    if (!surface || rect.width < 1.0f || rect.height < 1.0f || width < 1) return nullptr;
    SDL_Rect area {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
                   static_cast<int>(rect.height)};
    // A sprite rect that reaches past the right or bottom edge is cut to the surface, which keeps
    // the sampling inside its pixels.
    area.w = std::min(area.w, surface->w - area.x);
    area.h = std::min(area.h, surface->h - area.y);
    if (area.w < 1 || area.h < 1) return nullptr;
    // The copy is never wider than its source. A 1920x1080 area at width 192 gives a height of
    // 108; a very flat one still gets 1 row.
    width = std::min(width, area.w);
    const int height = std::max(1, static_cast<int>(std::lround(static_cast<double>(width) * area.h / area.w)));

    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    std::vector<Pixel> pixels = AverageDown(surface, area, width, height);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    // Three passes each way come close to a gaussian about a fiftieth of the width wide.
    const int radius = std::max(1, width / 48);
    // At width 192 the radius is 4, so each pass averages 9 pixels. Rows and columns are blurred
    // separately, which costs 18 reads a pixel instead of 81.
    for (int pass = 0; pass < 3; ++pass) {
        BoxPass(pixels, width, height, radius, true);
        BoxPass(pixels, width, height, radius, false);
    }

    SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!small) return nullptr;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(small->pixels) + y * small->pitch);
        for (int x = 0; x < width; ++x) row[x] = Pack(pixels[static_cast<std::size_t>(y * width + x)]);
    }
    std::shared_ptr<Sprite> sprite = Sprite::Create(Texture::FromSurface(small, picture.Name() + "_blurred"));
    if (sprite) sprite->SetName(picture.Name() + "_blurred");
    return sprite;
}
