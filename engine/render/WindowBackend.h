#pragma once

#include <memory>
#include <string>

#include "engine/render/IRenderBackend.h"
#include "engine/render/TextureCache.h"

struct SDL_Window;
struct SDL_Surface;

namespace engine {

struct WindowSettings {
    std::string title = "Game";
    // Window size in screen points; landscape by default.
    int width = 1280;
    int height = 720;
    bool vsync = true;
    bool resizable = true;
};

// A real desktop window with an SDL renderer (hardware if available, else software).
// It pumps SDL events into the input system. Frames are drawn at the window's
// drawable size, which can exceed its size in points on high-density displays.
class WindowBackend final : public IRenderBackend {
public:
    // Null, with an error logged, when there is no display or no renderer.
    static std::unique_ptr<WindowBackend> Create(const WindowSettings& settings = {});
    ~WindowBackend() override;

    SDL_Renderer* Renderer() const override { return renderer_; }
    TextureCache& Textures() override { return *textures_; }
    int Width() const override;
    int Height() const override;
    void PumpEvents() override;
    void Present() override;
    // What was presented stays on screen until the window is exposed, resized or its
    // renderer reset; until then an unchanged frame is neither drawn nor presented.
    bool KeepsFrame() const override { return !damaged_; }
    void WaitForEvents(double seconds) override;
    // With a software renderer (no graphics card), the window's own surface, so the
    // draw list blends into it as it does offscreen.
    SDL_Surface* SoftwareTarget() const override;
    // In software the window's surface keeps its pixels, and Present sends the screen
    // only the changed area.
    bool RedrawsInPlace() const override { return software_; }
    // The frame kept by Present when SetKeepLastFrame is on; otherwise the current
    // back buffer, which some drivers leave undefined after presenting.
    bool SaveLastFrame(const std::string& path) override;
    const char* Name() const override { return "window"; }
    bool HasWindow() const override { return true; }
    // Fullscreen at the desktop's own resolution (no mode change, so switching is quick
    // and the canvases simply fit the new drawable size).
    bool IsFullscreen() const override;
    bool SetFullscreen(bool fullscreen) override;

    // Copies every frame into memory before presenting, so SaveLastFrame is exact
    // (costs a read-back per frame: turn it on only when a screenshot is wanted).
    void SetKeepLastFrame(bool keep) { keepLastFrame_ = keep; }
    SDL_Window* Window() const { return window_; }
    void SetTitle(const std::string& title);

private:
    WindowBackend(SDL_Window* window, SDL_Renderer* renderer);
    SDL_Surface* ReadFrame() const;

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::unique_ptr<TextureCache> textures_;
    bool keepLastFrame_ = false;
    bool damaged_ = true; // nothing presented yet, or the window lost what was
    bool software_ = false;
    SDL_Surface* lastFrame_ = nullptr;
};

} // namespace engine
