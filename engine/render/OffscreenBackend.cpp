/*
 * Renders into a 32-bit ARGB surface in memory through SDL's software renderer. Create makes the
 * surface first and the renderer on top of it, then hands both to the object, which owns them from
 * then on. Draws may still be queued, so Present, SaveLastFrame and PixelAt flush the renderer
 * before the surface's pixels are relied on.
 */
#include "engine/render/OffscreenBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/render/SdlLibraries.h"

namespace engine {

std::unique_ptr<OffscreenBackend> OffscreenBackend::Create(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("The offscreen backend needs a positive size");
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::Error(std::string("Could not create the offscreen surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error(std::string("Could not create the software renderer: ") + SDL_GetError());
        // No object owns the surface yet, so this exit has to free it.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return std::unique_ptr<OffscreenBackend>(new OffscreenBackend(surface, renderer));
}

OffscreenBackend::OffscreenBackend(SDL_Surface* surface, SDL_Renderer* renderer)
    : surface_(surface), renderer_(renderer), textures_(std::make_unique<TextureCache>(renderer)) {}

OffscreenBackend::~OffscreenBackend() {
    textures_.reset(); // textures go before their renderer
    // The renderer draws into the surface, so it is destroyed while the surface still exists.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

int OffscreenBackend::Width() const { return surface_->w; }
int OffscreenBackend::Height() const { return surface_->h; }

// The software renderer queues draws; this makes sure they have reached the surface.
void OffscreenBackend::Present() { SDL_RenderFlush(renderer_); }

bool OffscreenBackend::SaveLastFrame(const std::string& path) {
    SDL_RenderFlush(renderer_);
    if (!SdlLibraries::EnsureImage()) return false;
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        Log::Error("Could not write the frame to \"" + path + "\": " + IMG_GetError());
        return false;
    }
    return true;
}

Color OffscreenBackend::PixelAt(int x, int y) const {
    SDL_RenderFlush(renderer_);
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return Color::Clear();
    // Rows lie pitch bytes apart, so the row is found in bytes before the cast to 32-bit pixels:
    // with a pitch of 400, x 3 and y 2 read the four bytes from 812.
    auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(pixel, surface_->format, &r, &g, &b, &a);
    return Color::FromBytes(r, g, b, a);
}

} // namespace engine
