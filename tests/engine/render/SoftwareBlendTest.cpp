/*
 * Compares the engine's own pixel blending with SDL's software renderer. Two targets start out
 * identical; one is drawn on by SoftwareBlend, the other by SDL, and the largest channel
 * difference must stay within a small rounding allowance. The later tests use no SDL drawing:
 * there the second target stays untouched as a record of the starting pixels, or a reference is
 * built from simpler SoftwareBlend calls.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>

#include "engine/render/SoftwareBlend.h"

using engine::SoftwareBlend;

namespace {

// Two copies of one 64x48 picture: a gradient with varied alpha over the target.
struct Surfaces : ::testing::Test {
    SDL_Surface* ours = nullptr;
    SDL_Surface* sdl = nullptr;
    SDL_Surface* source = nullptr;

    static SDL_Surface* Gradient(std::uint32_t seed) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < s->h; ++y) {
            // The pitch is in bytes and may exceed the width times four, so rows are stepped
            // through a byte pointer before the cast.
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < s->w; ++x) {
                // The mask makes each channel wrap at 256. With seed 0, alpha runs from 0 in the
                // first column to 63 * 4 = 252 in the last, so one copy tests nearly the whole
                // range of alpha.
                std::uint32_t a = (x * 4 + seed) & 0xFF, r = (y * 5 + seed) & 0xFF, g = (x * y + seed) & 0xFF;
                row[x] = (a << 24) | (r << 16) | (g << 8) | ((x + y) & 0xFF);
            }
        }
        return s;
    }
    void SetUp() override {
        ours = Gradient(200); // mostly opaque, as a frame is
        // Converting to the same format yields a separate copy, so drawing on one target does not
        // change the other.
        sdl = SDL_ConvertSurfaceFormat(ours, SDL_PIXELFORMAT_ARGB8888, 0);
        source = Gradient(0);
    }
    void TearDown() override {
        SDL_FreeSurface(ours);
        SDL_FreeSurface(sdl);
        SDL_FreeSurface(source);
    }
    std::uint32_t At(SDL_Surface* s, int x, int y) const {
        return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch)[x];
    }
    // The largest difference of any channel between the two targets.
    int MaxDifference() const {
        int worst = 0;
        for (int y = 0; y < ours->h; ++y) {
            for (int x = 0; x < ours->w; ++x) {
                std::uint32_t a = At(ours, x, y), b = At(sdl, x, y);
                for (int shift = 0; shift < 32; shift += 8) {
                    // Channels are compared one by one as signed values, since subtracting whole
                    // pixels would let one channel borrow from the next.
                    worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
                }
            }
        }
        return worst;
    }
};

TEST_F(Surfaces, FillBlendsAsTheRendererDoes) {
    SDL_Rect clip{0, 0, 64, 48};
    SoftwareBlend::Fill(ours, clip, {5, 6, 40, 30}, {200, 100, 50, 128});
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sdl);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 200, 100, 50, 128);
    SDL_Rect rect{5, 6, 40, 30};
    SDL_RenderFillRect(renderer, &rect);
    // SDL may queue draw calls, so they are flushed into the surface before its pixels are
    // compared.
    SDL_RenderFlush(renderer);
    SDL_DestroyRenderer(renderer);
    EXPECT_LE(MaxDifference(), 2);
}

TEST_F(Surfaces, TintedCopyBlendsAsTheRendererDoes) {
    SDL_Rect clip{0, 0, 64, 48};
    // The target starts five rows above the surface, so those rows must be skipped in the source
    // as well: row 0 of the target takes source row 2 + 5 = 7.
    SoftwareBlend::CopyTinted(ours, clip, source, {4, 2, 50, 40}, 10, -5, {255, 128, 30, 100});
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sdl);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, source);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, 255, 128, 30);
    SDL_SetTextureAlphaMod(texture, 100);
    SDL_Rect from{4, 2, 50, 40}, to{10, -5, 50, 40};
    SDL_RenderCopy(renderer, texture, &from, &to);
    SDL_RenderFlush(renderer);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    EXPECT_LE(MaxDifference(), 2);
}

// Unturned copies at their own size, as SDL's renderer draws them: blended at full
// colour, tinted, mirrored either way, and unblended.
TEST_F(Surfaces, UnscaledCopiesMatchTheRenderer) {
    struct Case {
        const char* name;
        SDL_Color tint;
        SDL_RendererFlip flip;
        bool blend;
    } cases[] = {
        {"full colour", {255, 255, 255, 255}, SDL_FLIP_NONE, true},
        {"tinted", {200, 128, 30, 180}, SDL_FLIP_NONE, true},
        {"mirrored", {255, 255, 255, 255}, SDL_FLIP_HORIZONTAL, true},
        {"upside down, faded", {255, 255, 255, 90}, SDL_FLIP_VERTICAL, true},
        {"unblended", {255, 255, 255, 255}, SDL_FLIP_NONE, false},
    };
    for (const Case& c : cases) {
        // Each case needs fresh targets, otherwise it would blend over the previous case's result
        // and differences could add up.
        TearDown();
        SetUp();
        SDL_Rect from{4, 2, 50, 40};
        SDL_FRect to{10.0f, -5.0f, 50.0f, 40.0f};
        SoftwareBlend::Copy(ours, {0, 0, 64, 48}, source, from, to, c.tint, (c.flip & SDL_FLIP_HORIZONTAL) != 0,
                            (c.flip & SDL_FLIP_VERTICAL) != 0, c.blend);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sdl);
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, source);
        SDL_SetTextureBlendMode(texture, c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(texture, c.tint.r, c.tint.g, c.tint.b);
        SDL_SetTextureAlphaMod(texture, c.tint.a);
        // With angle 0 the centre has no effect, so only the flip distinguishes this from a plain
        // copy.
        SDL_RenderCopyExF(renderer, texture, &from, &to, 0.0, nullptr, c.flip);
        SDL_RenderFlush(renderer);
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
        // SDL mirrors through a scratch surface and rounds once more on the way.
        EXPECT_LE(MaxDifference(), 3) << c.name;
    }
}

// A one-pixel-wide source stretched across (a sliced panel's middle) is drawn as a fill;
// it must blend as the general path does.
TEST_F(Surfaces, AStretchedColumnBlendsAsATintedCopy) {
    // The reference is copied before ours is drawn on, so both start from the same pixels.
    SDL_Surface* expected = SDL_ConvertSurfaceFormat(ours, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Color tint{19, 200, 29, 204};
    SoftwareBlend::Copy(ours, {0, 0, 64, 48}, source, {7, 3, 1, 20}, {5.0f, 4.0f, 50.0f, 40.0f}, tint, false, false,
                        true);
    for (int y = 4; y < 44; ++y) {
        // Twenty source rows fill forty target rows, so each is used twice: y = 4 and 5 give v =
        // 0, and y = 43 gives 19.
        int v = (y - 4) / 2;
        for (int x = 5; x < 55; ++x) {
            // A clip and source of one pixel each leave no scaling or clipping to decide, so this
            // is the plain blend of a single pixel.
            SoftwareBlend::CopyTinted(expected, {x, y, 1, 1}, source, {7, 3 + v, 1, 1}, x, y, tint);
        }
    }
    // Both sides come from SoftwareBlend, so they must agree exactly, with no rounding allowance.
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) ASSERT_EQ(At(ours, x, y), At(expected, x, y)) << x << ", " << y;
    SDL_FreeSurface(expected);
}

TEST_F(Surfaces, NothingIsWrittenOutsideTheClip) {
    SDL_Rect clip{10, 10, 20, 20};
    // Both draws cover the whole surface, so the clip alone limits them. It is half-open: 10 + 20
    // = 30 is the first column and row left untouched.
    SoftwareBlend::Fill(ours, clip, {0, 0, 64, 48}, {255, 255, 255, 200});
    SoftwareBlend::CopyTinted(ours, clip, source, {0, 0, 64, 48}, 0, 0, {255, 255, 255, 200});
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
            bool inside = x >= 10 && x < 30 && y >= 10 && y < 30;
            if (!inside) {
                ASSERT_EQ(At(ours, x, y), At(sdl, x, y)) << x << ", " << y;
            }
        }
    }
    // Guards against passing merely because nothing was drawn.
    EXPECT_NE(At(ours, 15, 15), At(sdl, 15, 15));
}

TEST_F(Surfaces, ScaledCopiesCoverTheTargetAndMirror) {
    // A 2x1 source: red on the left, green on the right, at alpha 255.
    SDL_Surface* pair = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    static_cast<std::uint32_t*>(pair->pixels)[0] = 0xFFFF0000u;
    static_cast<std::uint32_t*>(pair->pixels)[1] = 0xFF00FF00u;
    SDL_Rect clip{0, 0, 64, 48};
    // Each source pixel covers 20 / 2 = 10 columns, so green fills x from 10 to 19 and red 20 to
    // 29, over rows 10 to 17. A tint alpha of 254 still goes through blending but lets hardly any
    // of the target show, hence the bounds near 0xF0 and 0x10.
    SoftwareBlend::CopyScaledTinted(ours, clip, pair, {0, 0, 2, 1}, {10.0f, 10.0f, 20.0f, 8.0f}, {255, 255, 255, 254},
                                    true, false);
    auto rgb = [this](int x, int y) { return At(ours, x, y) & 0xFFFFFFu; };
    EXPECT_GE(rgb(10, 10) >> 8 & 0xFF, 0xF0u); // mirrored: green on the left
    EXPECT_LT(rgb(10, 10) >> 16, 0x10u);
    EXPECT_GE(rgb(29, 17) >> 16, 0xF0u); // red on the right
    // These points lie one pixel beyond the left, right and bottom edges, where a rounding slip in
    // the scaled rectangle would show first.
    EXPECT_EQ(At(ours, 9, 10), At(sdl, 9, 10)); // nothing outside the target
    EXPECT_EQ(At(ours, 30, 10), At(sdl, 30, 10));
    EXPECT_EQ(At(ours, 15, 18), At(sdl, 15, 18));
    SDL_FreeSurface(pair);
}

} // namespace
