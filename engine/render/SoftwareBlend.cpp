// Pixel loops: written branch-free so the compiler turns them into vector code.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("O3")
#endif

#include "engine/render/SoftwareBlend.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace engine {

namespace {

// Rounded x / 255 for each 8-bit lane of x (lanes 16 bits apart, each at most 255 * 255 + 128).
inline std::uint32_t Div255Lanes(std::uint32_t x, std::uint32_t mask) { return ((x + ((x >> 8) & mask)) >> 8) & mask; }

// SDL's blend of straight-alpha src over dst with source alpha `a` (0..255): red and
// blue travel together in one word, green alone, then the destination alpha.
inline std::uint32_t Blend(std::uint32_t s, std::uint32_t d, std::uint32_t a) {
    // The two weights add up to 255, so a lane holds at most 255 * 255 + 128 = 65153 and never
    // carries into its neighbour. With source 200, destination 100 and a = 128, the lane is 200 *
    // 128 + 100 * 127 + 128 = 38428, which divides to 150. The top byte of `s` is ignored; alpha
    // comes only from `a`.
    std::uint32_t inv = 255 - a;
    std::uint32_t rb = Div255Lanes((s & 0xFF00FFu) * a + (d & 0xFF00FFu) * inv + 0x800080u, 0xFF00FFu);
    std::uint32_t g = Div255Lanes(((s >> 8) & 0xFFu) * a + ((d >> 8) & 0xFFu) * inv + 0x80u, 0xFFu);
    std::uint32_t da = a + Div255Lanes((d >> 24) * inv + 0x80u, 0xFFu);
    return (da << 24) | rb | (g << 8);
}

// Rounded (x * y) / 255 for 8-bit x and y.
inline std::uint32_t Mul255(std::uint32_t x, std::uint32_t y) { return ((x * y + 128) * 257) >> 16; }

std::uint32_t* Row(SDL_Surface* surface, int y) {
    // The pitch counts bytes and may exceed the row's pixels, so the offset is added before the
    // cast to 32-bit pixels.
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
}

// False when the overlap is empty. Some callers pass the same rectangle as `b` and `out` to narrow
// it in place.
bool Intersect(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& out) { return SDL_IntersectRect(&a, &b, &out) == SDL_TRUE; }

void BlendRowAlpha(const std::uint32_t* __restrict src, std::uint32_t* __restrict dst, int count, std::uint32_t alpha) {
    // The pixel's own alpha is scaled by the overall one: 128 under an alpha of 128 blends at 64.
    for (int i = 0; i < count; ++i) dst[i] = Blend(src[i], dst[i], Mul255(src[i] >> 24, alpha));
}

void BlendRowTinted(const std::uint32_t* __restrict src, std::uint32_t* __restrict dst, int count, SDL_Color tint) {
    for (int i = 0; i < count; ++i) {
        std::uint32_t s = src[i];
        // The alpha byte stays zero here because Blend takes the scaled alpha as its own argument.
        std::uint32_t tinted = (Mul255((s >> 16) & 0xFFu, tint.r) << 16) | (Mul255((s >> 8) & 0xFFu, tint.g) << 8) |
                               Mul255(s & 0xFFu, tint.b);
        dst[i] = Blend(tinted, dst[i], Mul255(s >> 24, tint.a));
    }
}

// Straight-alpha pixels at full colour over a row, eight at a time: eight clear ones are
// skipped, eight opaque ones copied, any other eight blended branch-free.
void BlendRowSpans(const std::uint32_t* __restrict src, std::uint32_t* __restrict dst, int count) {
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        // The AND has a top byte of 255 only if all eight alphas are 255, and the OR has a top
        // byte of 0 only if all eight are 0. Both shortcuts give exactly what Blend would at those
        // alphas, so they change the speed and not the picture.
        std::uint32_t all = 0xFFFFFFFFu, any = 0;
        for (int k = 0; k < 8; ++k) {
            all &= src[i + k];
            any |= src[i + k];
        }
        if ((any >> 24) == 0) continue;
        if ((all >> 24) == 0xFF) {
            std::memcpy(dst + i, src + i, 8 * sizeof(std::uint32_t));
            continue;
        }
        for (int k = 0; k < 8; ++k) dst[i + k] = Blend(src[i + k], dst[i + k], src[i + k] >> 24);
    }
    // The last pixels that don't fill a group of eight: a row of 19 leaves 3.
    for (; i < count; ++i) dst[i] = Blend(src[i], dst[i], src[i] >> 24);
}

// Unblended: the pixels multiplied by the tint, alpha included.
void WriteRowTinted(const std::uint32_t* __restrict src, std::uint32_t* __restrict dst, int count, SDL_Color tint) {
    for (int i = 0; i < count; ++i) {
        std::uint32_t s = src[i];
        dst[i] = (Mul255(s >> 24, tint.a) << 24) | (Mul255((s >> 16) & 0xFFu, tint.r) << 16) |
                 (Mul255((s >> 8) & 0xFFu, tint.g) << 8) | Mul255(s & 0xFFu, tint.b);
    }
}

// One pixel, tinted, over a whole row: a fill.
void CopyColourRow(std::uint32_t s, std::uint32_t* __restrict dst, int count, SDL_Color tint, bool blend) {
    // The source pixel is the same along the row, so it is tinted once, outside the loop.
    std::uint32_t a = Mul255(s >> 24, tint.a);
    std::uint32_t colour = (Mul255((s >> 16) & 0xFFu, tint.r) << 16) | (Mul255((s >> 8) & 0xFFu, tint.g) << 8) |
                           Mul255(s & 0xFFu, tint.b);
    // Without blending even a clear colour must be stored, alpha included. With blending, an
    // opaque colour replaces the row and a clear one leaves it alone.
    if (!blend || a == 255) {
        std::fill(dst, dst + count, (a << 24) | colour);
    } else if (a != 0) {
        for (int i = 0; i < count; ++i) dst[i] = Blend(colour, dst[i], a);
    }
}

void GatherColumns(const std::uint32_t* __restrict src, const int* __restrict columns, std::uint32_t* __restrict dst,
                   int count) {
    // Lays out scaled or mirrored source pixels side by side, so that the row loops above can read
    // them as an ordinary run.
    for (int i = 0; i < count; ++i) dst[i] = src[columns[i]];
}

// The scratch of the copies, per thread, grown and never shrunk.
std::vector<std::uint32_t>& ScratchRow() {
    // Each use overwrites the contents, and the vector may be longer than the current row, so
    // callers must go by their own count and not by its size.
    thread_local std::vector<std::uint32_t> row;
    return row;
}
std::vector<int>& ScratchColumns() {
    thread_local std::vector<int> columns;
    return columns;
}

// Samples, tints and blends in a single pass, without a gathered row in between; CopyScaledTinted
// uses it.
void GatherRow(const std::uint32_t* src, const int* columns, std::uint32_t* __restrict dst, int count, SDL_Color tint) {
    bool white = tint.r == 255 && tint.g == 255 && tint.b == 255;
    for (int i = 0; i < count; ++i) {
        std::uint32_t s = src[columns[i]];
        if (!white) {
            s = (s & 0xFF000000u) | (Mul255((s >> 16) & 0xFFu, tint.r) << 16) |
                (Mul255((s >> 8) & 0xFFu, tint.g) << 8) | Mul255(s & 0xFFu, tint.b);
        }
        dst[i] = Blend(s, dst[i], Mul255(s >> 24, tint.a));
    }
}

// The target pixels whose centres lie in [start, start + length), as [first, last).
void CentresInside(float start, float length, int& first, int& last) {
    // Pixel i has its centre at i + 0.5. A start of 10.6 and length of 2 give ceil(10.1) = 11 and
    // ceil(12.1) = 13, so pixels 11 and 12. As the end is exclusive, two rectangles meeting at the
    // same edge value neither share a pixel column nor leave one out.
    first = static_cast<int>(std::ceil(start - 0.5f));
    last = static_cast<int>(std::ceil(start + length - 0.5f));
}

void GradeRow(std::uint32_t* __restrict row, int count, std::int32_t saturation, SDL_Color tint) {
    for (int i = 0; i < count; ++i) {
        std::uint32_t p = row[i];
        std::int32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        // The weights add up to 256, so the shift divides by their sum and white stays 255. For
        // (200, 100, 50) the grey is 31850 >> 8 = 124.
        std::int32_t grey = (r * 77 + g * 150 + b * 29) >> 8;
        // Scales the channel's distance from grey by saturation / 256. At 128 the example's red
        // becomes 124 + 38 = 162 and its blue 124 - 37 = 87. A saturation within 0..256 keeps each
        // result between the grey and the old value, which the unsigned casts below depend on.
        r = grey + (((r - grey) * saturation) >> 8);
        g = grey + (((g - grey) * saturation) >> 8);
        b = grey + (((b - grey) * saturation) >> 8);
        row[i] = (p & 0xFF000000u) | (Mul255(static_cast<std::uint32_t>(r), tint.r) << 16) |
                 (Mul255(static_cast<std::uint32_t>(g), tint.g) << 8) | Mul255(static_cast<std::uint32_t>(b), tint.b);
    }
}

// `colour` carries only red, green and blue; the strength comes from `a`.
void FillRow(std::uint32_t* __restrict dst, int count, std::uint32_t colour, std::uint32_t a) {
    for (int i = 0; i < count; ++i) dst[i] = Blend(colour, dst[i], a);
}

// The surface pixels whose centres lie inside `target` and inside the clip: columns
// [x0, x1) and rows [y0, y1); false when there are none.
bool TargetPixels(SDL_Surface* surface, const SDL_Rect& clip, const SDL_FRect& target, int& x0, int& x1, int& y0,
                  int& y1) {
    SDL_Rect bounds{0, 0, surface->w, surface->h}, limited;
    // The clip may reach past the surface, so it is cut to the surface first; the ranges below are
    // then limited to what is left.
    if (!Intersect(bounds, clip, limited)) return false;
    CentresInside(target.x, target.w, x0, x1);
    CentresInside(target.y, target.h, y0, y1);
    x0 = std::max(x0, limited.x);
    x1 = std::min(x1, limited.x + limited.w);
    y0 = std::max(y0, limited.y);
    y1 = std::min(y1, limited.y + limited.h);
    return x0 < x1 && y0 < y1;
}

} // namespace

bool SoftwareBlend::SupportsTarget(const SDL_Surface* surface) {
    // The row loops address the pixels directly without locking, so a surface that needs
    // SDL_LockSurface is refused.
    return surface && (surface->format->format == SDL_PIXELFORMAT_ARGB8888 || surface->format->format == SDL_PIXELFORMAT_RGB888) &&
           !SDL_MUSTLOCK(surface);
}

bool SoftwareBlend::Supports(const SDL_Surface* surface) {
    // A source's top byte is read as its alpha, so the format without alpha that is accepted for
    // targets is not accepted here.
    return surface && surface->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(surface);
}

void SoftwareBlend::Fill(SDL_Surface* target, const SDL_Rect& clip, SDL_Rect rect, SDL_Color color) {
    SDL_Rect bounds{0, 0, target->w, target->h}, limited, area;
    // Cutting to the surface, then the clip, then the rectangle leaves an area whose rows can be
    // addressed directly.
    if (color.a == 0 || !Intersect(bounds, clip, limited) || !Intersect(limited, rect, area)) return;
    std::uint32_t colour = (std::uint32_t{color.r} << 16) | (std::uint32_t{color.g} << 8) | color.b;
    for (int y = area.y; y < area.y + area.h; ++y) FillRow(Row(target, y) + area.x, area.w, colour, color.a);
}

void SoftwareBlend::CopyTinted(SDL_Surface* target, const SDL_Rect& clip, SDL_Surface* source, SDL_Rect sourceRect,
                               int x, int y, SDL_Color tint) {
    SDL_Rect whole{0, 0, source->w, source->h};
    // Narrows `sourceRect` to the pixels the source has; the placed size below follows from the
    // narrowed one.
    if (tint.a == 0 || !Intersect(whole, sourceRect, sourceRect)) return;
    SDL_Rect bounds{0, 0, target->w, target->h}, limited, area;
    SDL_Rect placed{x, y, sourceRect.w, sourceRect.h};
    if (!Intersect(bounds, clip, limited) || !Intersect(limited, placed, area)) return;
    // What the clip removes on the left or top must be skipped in the source too. With x = -5 and
    // a visible area starting at 0, reading starts 5 pixels into `sourceRect`.
    int sx0 = sourceRect.x + (area.x - x);
    int sy0 = sourceRect.y + (area.y - y);
    // A white tint leaves the colours as they are, so the row loop can skip three multiplications
    // per pixel.
    bool white = tint.r == 255 && tint.g == 255 && tint.b == 255;
    for (int row = 0; row < area.h; ++row) {
        const std::uint32_t* src = Row(source, sy0 + row) + sx0;
        std::uint32_t* dst = Row(target, area.y + row) + area.x;
        if (white) BlendRowAlpha(src, dst, area.w, tint.a);
        else BlendRowTinted(src, dst, area.w, tint);
    }
}

void SoftwareBlend::Grade(SDL_Surface* target, const SDL_Rect& area, int saturation, SDL_Color tint) {
    SDL_Rect bounds{0, 0, target->w, target->h}, inside;
    if (!Intersect(bounds, area, inside)) return;
    // GradeRow needs this range to keep its channels within 0..255.
    std::int32_t s = std::clamp(saturation, 0, 256);
    for (int y = inside.y; y < inside.y + inside.h; ++y) GradeRow(Row(target, y) + inside.x, inside.w, s, tint);
}

// Works out the covered target pixels, maps each back to a source column and row, then hands whole
// rows to the cheapest loop that fits the tint and blend mode. The column mapping is the same for
// every row, so it is computed once.
void SoftwareBlend::Copy(SDL_Surface* surface, const SDL_Rect& clip, SDL_Surface* source, SDL_Rect sourceRect,
                         const SDL_FRect& target, SDL_Color tint, bool flipX, bool flipY, bool blend) {
    SDL_Rect whole{0, 0, source->w, source->h};
    // A clear tint draws nothing when blending, but an unblended copy must still overwrite the
    // target with clear pixels.
    if ((blend && tint.a == 0) || target.w <= 0 || target.h <= 0 || !Intersect(whole, sourceRect, sourceRect)) return;
    int x0, x1, y0, y1;
    if (!TargetPixels(surface, clip, target, x0, x1, y0, y1)) return;
    // Within a hundredth of a pixel of the source's size counts as unscaled.
    bool unscaledX = std::abs(target.w - static_cast<float>(sourceRect.w)) < 0.01f;
    bool unscaledY = std::abs(target.h - static_cast<float>(sourceRect.h)) < 0.01f;
    // Source pixels per target pixel. An unscaled copy uses exactly 1, so a tiny difference in
    // size can't make the sampling drift and repeat or skip a pixel.
    float stepX = unscaledX ? 1.0f : static_cast<float>(sourceRect.w) / target.w;
    float stepY = unscaledY ? 1.0f : static_cast<float>(sourceRect.h) / target.h;
    int count = x1 - x0;
    // Unscaled and unmirrored rows are read in place; others are gathered first.
    bool inPlace = unscaledX && !flipX;
    auto column = [&](int x) {
        // Maps the target pixel's centre back into the source. For 4 source pixels over 8 target
        // ones starting at 0 the step is 0.5: x = 3 gives 1.75, so column 1, or column 2 when
        // mirrored. The clamp catches rounding at the edges.
        int u = std::clamp(static_cast<int>((x + 0.5f - target.x) * stepX), 0, sourceRect.w - 1);
        return sourceRect.x + (flipX ? sourceRect.w - 1 - u : u);
    };
    std::vector<int>& columns = ScratchColumns();
    std::vector<std::uint32_t>& gathered = ScratchRow();
    if (!inPlace) {
        // Resized only when too short, so repeated draws of similar width reuse the same memory.
        if (columns.size() < static_cast<std::size_t>(count)) columns.resize(static_cast<std::size_t>(count));
        if (gathered.size() < static_cast<std::size_t>(count)) gathered.resize(static_cast<std::size_t>(count));
        for (int x = x0; x < x1; ++x) columns[static_cast<std::size_t>(x - x0)] = column(x);
    }
    // In-place rows need just the column of their first visible pixel, since the following pixels
    // lie next to it. Gathered rows hold absolute columns instead, so their offset is 0.
    int first = inPlace ? column(x0) : 0;
    bool white = tint.r == 255 && tint.g == 255 && tint.b == 255;
    for (int y = y0; y < y1; ++y) {
        // The same centre mapping as for columns, applied to rows; a vertical flip only changes
        // which source row is read, so it needs no gathering.
        int v = std::clamp(static_cast<int>((y + 0.5f - target.y) * stepY), 0, sourceRect.h - 1);
        const std::uint32_t* row = Row(source, sourceRect.y + (flipY ? sourceRect.h - 1 - v : v));
        // With one source column every target pixel clamps to it, so neither the gathered nor the
        // in-place pixels are needed.
        if (sourceRect.w == 1) {
            // One source column stretched (the middle and edges of a sliced panel): the row is one colour.
            CopyColourRow(row[sourceRect.x], Row(surface, y) + x0, count, tint, blend);
            continue;
        }
        const std::uint32_t* src = row + first;
        if (!inPlace) {
            GatherColumns(row, columns.data(), gathered.data(), count);
            src = gathered.data();
        }
        std::uint32_t* dst = Row(surface, y) + x0;
        if (!blend) {
            // With a full white tint the multiplication would change nothing, so the row is copied
            // as it is, alpha included.
            if (white && tint.a == 255) std::memcpy(dst, src, static_cast<std::size_t>(count) * sizeof(std::uint32_t));
            else WriteRowTinted(src, dst, count, tint);
        } else if (white && tint.a == 255) {
            // Only an untinted, unfaded row can use the shortcuts for clear and opaque runs,
            // because those test the source's alpha alone.
            BlendRowSpans(src, dst, count);
        } else if (white) {
            BlendRowAlpha(src, dst, count, tint.a);
        } else {
            BlendRowTinted(src, dst, count, tint);
        }
    }
}

// Takes the same nearest-pixel mapping as Copy but is always blended, and has no separate path for
// unscaled rows or a single source column.
void SoftwareBlend::CopyScaledTinted(SDL_Surface* surface, const SDL_Rect& clip, SDL_Surface* source,
                                     SDL_Rect sourceRect, const SDL_FRect& target, SDL_Color tint, bool flipX,
                                     bool flipY) {
    SDL_Rect whole{0, 0, source->w, source->h};
    // An empty target is refused before its size is used as a divisor below.
    if (tint.a == 0 || target.w <= 0 || target.h <= 0 || !Intersect(whole, sourceRect, sourceRect)) return;
    int x0, x1, y0, y1;
    if (!TargetPixels(surface, clip, target, x0, x1, y0, y1)) return;
    float stepX = static_cast<float>(sourceRect.w) / target.w;
    float stepY = static_cast<float>(sourceRect.h) / target.h;
    std::vector<int> columns(static_cast<std::size_t>(x1 - x0));
    for (int x = x0; x < x1; ++x) {
        int u = std::clamp(static_cast<int>((x + 0.5f - target.x) * stepX), 0, sourceRect.w - 1);
        // Stores absolute source columns with the flip already applied, so GatherRow needs to know
        // nothing of mirroring.
        columns[static_cast<std::size_t>(x - x0)] = sourceRect.x + (flipX ? sourceRect.w - 1 - u : u);
    }
    for (int y = y0; y < y1; ++y) {
        int v = std::clamp(static_cast<int>((y + 0.5f - target.y) * stepY), 0, sourceRect.h - 1);
        const std::uint32_t* src = Row(source, sourceRect.y + (flipY ? sourceRect.h - 1 - v : v));
        GatherRow(src, columns.data(), Row(surface, y) + x0, x1 - x0, tint);
    }
}

} // namespace engine
