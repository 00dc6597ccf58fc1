#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/math/Vector2.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class TextureCache;

// A rectangle of output pixels, top-left origin.
struct PixelArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Where frames are drawn: an SDL_Renderer with its output size and the textures
// uploaded to it. Textures belong to one renderer, so each backend owns its own
// TextureCache; sprites and texts hold renderer-free images (Texture) and ask the
// current backend's cache for the uploaded copy, so the same sprite draws on any
// backend.
class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;

    virtual SDL_Renderer* Renderer() const = 0;
    virtual TextureCache& Textures() = 0;
    // Output size in pixels (the window's drawable size, or the surface size).
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    Vector2 Size() const { return {static_cast<float>(Width()), static_cast<float>(Height())}; }

    // Reads platform events and hands them to the input system (nothing to read offscreen).
    virtual void PumpEvents() {}
    // Shows the finished frame (offscreen: the frame simply stays in the surface).
    virtual void Present() = 0;
    // Writes the last finished frame as a PNG; false (with an error logged) on failure.
    virtual bool SaveLastFrame(const std::string& path) = 0;
    // "window" or "offscreen", for logs.
    virtual const char* Name() const = 0;
    // True when the output still shows the last frame's pixels, so a frame identical to
    // the last one need be neither drawn nor presented again.
    virtual bool KeepsFrame() const { return false; }
    // True when what is drawn stays in the target after presenting, so a frame may redraw
    // only the area that changed (offscreen, and a window drawn in software).
    virtual bool RedrawsInPlace() const { return false; }
    // The area the next Present must show again; nullopt: all of it.
    void SetChangedArea(std::optional<PixelArea> area) { changedArea_ = area; }
    const std::optional<PixelArea>& ChangedArea() const { return changedArea_; }
    // Sleeps up to `seconds`, returning early when input or a window event arrives
    // (the events stay queued for the next PumpEvents).
    virtual void WaitForEvents(double seconds);
    // The memory surface a software renderer draws into, when the engine may blend into
    // it directly (faster than the renderer for fades); null otherwise.
    virtual SDL_Surface* SoftwareTarget() const { return nullptr; }

    // A desktop window that can switch between windowed and fullscreen (offscreen: no
    // window, so fullscreen is never on and switching it does nothing).
    virtual bool HasWindow() const { return false; }
    virtual bool IsFullscreen() const { return false; }
    // Switches the window to fill its display (or back); false when that failed or there
    // is no window.
    virtual bool SetFullscreen(bool /*fullscreen*/) { return false; }

    // Unique for the process: tells a new backend from an old one at the same address.
    std::uint64_t Serial() const { return serial_; }

private:
    std::optional<PixelArea> changedArea_;
    inline static std::uint64_t nextSerial_ = 0;
    std::uint64_t serial_ = ++nextSerial_;
};

} // namespace engine
