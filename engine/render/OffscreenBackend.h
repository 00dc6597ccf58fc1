#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/IRenderBackend.h"
#include "engine/render/TextureCache.h"

struct SDL_Surface;

namespace engine {

// Draws into a memory surface with SDL's software renderer: needs no display at all
// (tests, screenshots, benchmarks, headless runs). The last frame stays in the
// surface until the next one is drawn.
class OffscreenBackend final : public IRenderBackend {
public:
    static constexpr int DEFAULT_WIDTH = 1920;
    static constexpr int DEFAULT_HEIGHT = 1080;

    // Null, with an error logged, when the surface or renderer cannot be made.
    static std::unique_ptr<OffscreenBackend> Create(int width = DEFAULT_WIDTH, int height = DEFAULT_HEIGHT);
    ~OffscreenBackend() override;

    SDL_Renderer* Renderer() const override { return renderer_; }
    TextureCache& Textures() override { return *textures_; }
    int Width() const override;
    int Height() const override;
    void Present() override;
    bool SaveLastFrame(const std::string& path) override;
    const char* Name() const override { return "offscreen"; }
    bool KeepsFrame() const override { return true; }
    SDL_Surface* SoftwareTarget() const override { return surface_; }
    bool RedrawsInPlace() const override { return true; }

    SDL_Surface* Surface() const { return surface_; }
    // The colour of one pixel of the last frame, x from the left, y from the top.
    Color PixelAt(int x, int y) const;

private:
    OffscreenBackend(SDL_Surface* surface, SDL_Renderer* renderer);

    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::unique_ptr<TextureCache> textures_;
};

} // namespace engine
