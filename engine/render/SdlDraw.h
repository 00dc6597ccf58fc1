#pragma once

#include <SDL.h>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

// Small conversions between the engine's types and SDL's. Tint and Fill act on the
// renderer at once: for backends and tools, not for graphics, which draw through
// CanvasDrawContext so that their draws land in the frame's DrawList.
namespace engine::SdlDraw {

inline Uint8 Byte(float v) { return static_cast<Uint8>(SDL_clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// A rectangle in screen pixels with a bottom-left origin, as SDL's top-left one.
inline SDL_FRect ToSdl(Rect screen, float screenHeight) {
    return {screen.x, screenHeight - screen.y - screen.height, screen.width, screen.height};
}

inline void Tint(SDL_Texture* texture, Color color) {
    SDL_SetTextureColorMod(texture, Byte(color.r), Byte(color.g), Byte(color.b));
    SDL_SetTextureAlphaMod(texture, Byte(color.a));
}

inline void Fill(SDL_Renderer* renderer, const SDL_FRect& rect, Color color) {
    SDL_SetRenderDrawColor(renderer, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
    SDL_RenderFillRectF(renderer, &rect);
}

} // namespace engine::SdlDraw
