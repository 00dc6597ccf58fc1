#pragma once

#include <SDL.h>

namespace engine {

// Blending straight into a 32-bit ARGB surface, for the draws SDL's software
// renderer does slowly or wastefully: blended solid fills, copies tinted by a colour or
// alpha (fades), which it runs per pixel through a generic path, and mirrored or scaled
// copies, for which it allocates and clears a scratch surface of the target's size on
// every draw. All follow SDL's blending rule (colour = src * a + dst * (1 - a),
// alpha = a + dst * (1 - a)) and stay inside `clip`. Callers flush the renderer first
// so that its queued draws land underneath. The one scratch row the scaled copies
// gather into is kept per thread and only grows, so no draw allocates once warm.
class SoftwareBlend {
public:
    // Blends `color` over `rect`.
    static void Fill(SDL_Surface* target, const SDL_Rect& clip, SDL_Rect rect, SDL_Color color);
    // Copies `source` pixels of an ARGB surface unscaled to (x, y), each multiplied by `tint`, blended.
    static void CopyTinted(SDL_Surface* target, const SDL_Rect& clip, SDL_Surface* source, SDL_Rect sourceRect, int x,
                           int y, SDL_Color tint);
    // Copies `source` pixels of an ARGB surface scaled into `target` (pixels, may be
    // fractional), sampling the nearest source pixel, mirrored as asked, tinted, blended.
    static void CopyScaledTinted(SDL_Surface* surface, const SDL_Rect& clip, SDL_Surface* source, SDL_Rect sourceRect,
                                 const SDL_FRect& target, SDL_Color tint, bool flipX, bool flipY);
    // Any unturned copy: `sourceRect` of an ARGB surface into `target` (pixels, may be
    // fractional), the nearest source pixel where it is scaled, mirrored as asked,
    // multiplied by `tint`, blended (`blend`) or written as it is. Runs of fully opaque
    // pixels are copied and runs of clear ones skipped, so real art (mostly 0 or 255
    // alpha) costs little more than a copy.
    static void Copy(SDL_Surface* surface, const SDL_Rect& clip, SDL_Surface* source, SDL_Rect sourceRect,
                     const SDL_FRect& target, SDL_Color tint, bool flipX, bool flipY, bool blend);
    // Moves each pixel of `area` toward its grey (saturation 256 keeps it, 0 is grey),
    // then multiplies it by `tint`; alpha stays.
    static void Grade(SDL_Surface* target, const SDL_Rect& area, int saturation, SDL_Color tint);
    // Both surfaces must be ARGB8888 for the calls above to apply.
    static bool Supports(const SDL_Surface* surface);
    // A target may also be a window's XRGB surface (its unused byte takes the alpha).
    static bool SupportsTarget(const SDL_Surface* surface);
};

} // namespace engine
