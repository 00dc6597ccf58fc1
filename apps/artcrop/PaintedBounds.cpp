/*
 * Scans the picture row by row, growing a box that starts inside out so that the first painted
 * pixel sets all its edges.
 */
#include "PaintedBounds.h"

#include <algorithm>
#include <cstdint>

SDL_Rect PaintedBounds(const SDL_Surface& argb) {
    int x0 = argb.w, y0 = argb.h, x1 = -1, y1 = -1;
    for (int y = 0; y < argb.h; ++y) {
        // Rows lie `pitch` bytes apart, which can exceed w * 4.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb.pixels) + y * argb.pitch);
        for (int x = 0; x < argb.w; ++x) {
            if ((row[x] >> 24) == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return {0, 0, 1, 1};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}
