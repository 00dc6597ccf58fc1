/*
 * Loads, samples and blends images whose colours are already multiplied by their alpha. Load and
 * FromSurface bring pixels into that form, and Draw relies on it: it samples the source for each
 * target pixel, scales the sample by the opacity and lays it over what is there. The helpers work
 * in integers, with weights from 0 to 256 so that 256 means exactly one and division becomes a
 * shift.
 */
#include "Picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace {

std::uint32_t Channel(std::uint32_t argb, int shift) { return (argb >> shift) & 0xFFu; }

// a + (b - a) * t on each channel, t in 0..256.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t t) {
    // Handles two channels per multiplication. Each has 16 bits of room and the weighted sum is at
    // most 255 * 256 = 65280, so nothing carries into its neighbour. Mixing 100 and 200 at t = 64
    // gives (100 * 192 + 200 * 64) >> 8 = 125.
    std::uint32_t rb = ((a & 0x00FF00FFu) * (256 - t) + (b & 0x00FF00FFu) * t) >> 8;
    std::uint32_t ag = (((a >> 8) & 0x00FF00FFu) * (256 - t) + ((b >> 8) & 0x00FF00FFu) * t) >> 8;
    return (rb & 0x00FF00FFu) | ((ag & 0x00FF00FFu) << 8);
}

// Every channel times `scale` (0..256).
std::uint32_t Scale(std::uint32_t argb, std::uint32_t scale) {
    std::uint32_t rb = ((argb & 0x00FF00FFu) * scale) >> 8;
    std::uint32_t ag = (((argb >> 8) & 0x00FF00FFu) * scale) >> 8;
    return (rb & 0x00FF00FFu) | ((ag & 0x00FF00FFu) << 8);
}

// Premultiplied "over": src + dst * (1 - src alpha), each channel capped.
std::uint32_t Over(std::uint32_t src, std::uint32_t dst) {
    std::uint32_t keep = 255 - Channel(src, 24);
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        // Adding 127 rounds the division to nearest. A source channel of 128 with alpha 128 over
        // 200 keeps 127/255 of it: 128 + 100 = 228.
        std::uint32_t value = Channel(src, shift) + (Channel(dst, shift) * keep + 127) / 255;
        out |= std::min(value, 255u) << shift;
    }
    return out;
}

} // namespace

std::optional<Picture> Picture::Load(const std::filesystem::path& file, std::string& problem) {
    SDL_Surface* surface = IMG_Load(file.string().c_str());
    if (!surface) {
        problem = IMG_GetError();
        return std::nullopt;
    }
    std::optional<Picture> picture = FromSurface(surface);
    SDL_FreeSurface(surface);
    if (!picture) problem = SDL_GetError();
    return picture;
}

std::optional<Picture> Picture::FromSurface(SDL_Surface* surface) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return std::nullopt;
    Picture picture(argb->w, argb->h);
    for (int y = 0; y < argb->h; ++y) {
        // Rows are stepped by pitch in bytes, because a surface may pad its rows beyond width * 4.
        auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            std::uint32_t alpha = Channel(row[x], 24);
            // Adding alpha >> 7 stretches 255 to 256, so opaque pixels keep their exact colour,
            // while 0 still gives black. The real alpha is put back in the next line.
            std::uint32_t colour = Scale(row[x] | 0xFF000000u, alpha + (alpha >> 7));
            picture.pixels_[std::size_t(y) * argb->w + x] = (colour & 0x00FFFFFFu) | (alpha << 24);
        }
    }
    SDL_FreeSurface(argb);
    return picture;
}

void Picture::Fill(std::uint32_t argb) { std::fill(pixels_.begin(), pixels_.end(), argb); }

std::uint32_t Picture::Sample(double x, double y) const {
    // Pixel centres sit at half-integers; edges repeat.
    x = std::clamp(x - 0.5, 0.0, double(width_ - 1));
    y = std::clamp(y - 0.5, 0.0, double(height_ - 1));
    // The coordinates are not negative after clamping, so the casts round down.
    int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    // On the last column or row the neighbour is the pixel itself, which keeps the reads inside
    // the image.
    int x1 = std::min(x0 + 1, width_ - 1), y1 = std::min(y0 + 1, height_ - 1);
    // The fraction becomes a weight of 0 to 255. For x = 3.25 in a wide enough image, the clamped
    // value is 2.75: pixels 2 and 3 are mixed with weight 192.
    auto tx = static_cast<std::uint32_t>((x - x0) * 256.0);
    auto ty = static_cast<std::uint32_t>((y - y0) * 256.0);
    const std::uint32_t* row0 = pixels_.data() + std::size_t(y0) * width_;
    const std::uint32_t* row1 = pixels_.data() + std::size_t(y1) * width_;
    return Mix(Mix(row0[x0], row0[x1], tx), Mix(row1[x0], row1[x1], tx), ty);
}

void Picture::Draw(const Picture& source, Area from, Area to, double alpha) {
    if (alpha <= 0.0 || to.width <= 0 || to.height <= 0) return;
    auto opacity = static_cast<std::uint32_t>(std::clamp(alpha, 0.0, 1.0) * 256.0);
    // Rounds outwards so partly covered edge pixels are drawn, then clips to this picture; a
    // target wholly outside leaves the loops empty.
    int left = std::max(0, static_cast<int>(std::floor(to.x)));
    int top = std::max(0, static_cast<int>(std::floor(to.y)));
    int right = std::min(width_, static_cast<int>(std::ceil(to.x + to.width)));
    int bottom = std::min(height_, static_cast<int>(std::ceil(to.y + to.height)));
    // Source pixels per target pixel: a 480-wide crop drawn 960 wide steps by 0.5.
    double stepX = from.width / to.width, stepY = from.height / to.height;
    for (int y = top; y < bottom; ++y) {
        // The 0.5 maps the centre of the target pixel, matching the half-integer centres Sample
        // expects.
        double sy = from.y + (y + 0.5 - to.y) * stepY;
        std::uint32_t* row = pixels_.data() + std::size_t(y) * width_;
        for (int x = left; x < right; ++x) {
            std::uint32_t src = source.Sample(from.x + (x + 0.5 - to.x) * stepX, sy);
            // Scaling alpha along with the colours keeps the pixel premultiplied, as Over
            // requires.
            if (opacity < 256) src = Scale(src, opacity);
            std::uint32_t cover = Channel(src, 24);
            // Most pixels of our art are wholly opaque or wholly clear.
            if (cover == 255) {
                row[x] = src;
            } else if (cover != 0) {
                row[x] = Over(src, row[x]);
            }
        }
    }
}

void Picture::Darken(double factor) {
    auto scale = static_cast<std::uint32_t>(std::clamp(factor, 0.0, 1.0) * 256.0);
    // Scale shrinks alpha as well, so it is set back to opaque: at factor 0.5 a channel of 200
    // becomes 100 and the frame stays solid.
    for (std::uint32_t& pixel : pixels_) pixel = (Scale(pixel, scale) & 0x00FFFFFFu) | 0xFF000000u;
}
