#include "engine/render/WindowBackend.h"

#include <filesystem>

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInputTranslator.h"
#include "engine/render/SdlLibraries.h"
#include "engine/render/SoftwareBlend.h"

namespace engine {

namespace {

// Events after which the window no longer shows the last presented frame.
bool LosesPicture(const SDL_Event& event) {
    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) return true;
    if (event.type != SDL_WINDOWEVENT) return false;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        return true;
    default:
        return false;
    }
}

// True when an "accelerated" OpenGL renderer is really Mesa's rasteriser on the CPU
// (llvmpipe, softpipe: a machine without a graphics card, or a virtual display). Drawn
// through it every frame costs a full redraw on several threads; SDL's software
// renderer lets the engine blend and present only what changed.
bool RasterisesOnTheCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
    if (std::string(info.name).rfind("opengl", 0) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int GL_RENDERER_NAME = 0x1F01;
    const unsigned char* name = getString ? getString(GL_RENDERER_NAME) : nullptr;
    if (!name) return false;
    std::string text(reinterpret_cast<const char*>(name));
    return text.find("llvmpipe") != std::string::npos || text.find("softpipe") != std::string::npos ||
           text.find("Software Rasterizer") != std::string::npos;
}

// False when this machine plainly has no graphics device for OpenGL to use: on Linux
// every GPU driver offers a DRI render node or an NVIDIA device file. Trying OpenGL
// there would only load Mesa's CPU rasteriser (a tenth of a second) to be told so.
bool MayHaveGraphicsDevice() {
#ifdef __linux__
    std::error_code error;
    for (const char* device : {"/dev/dri", "/dev/nvidia0", "/dev/nvidiactl"}) {
        if (std::filesystem::exists(device, error)) return true;
    }
    return false;
#else
    return true;
#endif
}

} // namespace

std::unique_ptr<WindowBackend> WindowBackend::Create(const WindowSettings& settings) {
    if (settings.width <= 0 || settings.height <= 0) {
        Log::Error("The window needs a positive size");
        return nullptr;
    }
    if (!SdlLibraries::EnsureVideo()) return nullptr;
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (settings.resizable ? SDL_WINDOW_RESIZABLE : 0);
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          settings.width, settings.height, flags);
    if (!window) {
        Log::Error(std::string("Could not open the window: ") + SDL_GetError());
        return nullptr;
    }
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | (settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* renderer = nullptr;
    if (!MayHaveGraphicsDevice()) {
        Log::Info("No graphics device; drawing in software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    } else {
        renderer = SDL_CreateRenderer(window, -1, rendererFlags);
    }
    if (renderer && RasterisesOnTheCpu(renderer)) {
        Log::Info("The graphics driver rasterises on the CPU; drawing in software instead");
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
        // The window's surface then goes to the screen as it is, not through OpenGL.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    } else if (!renderer && MayHaveGraphicsDevice()) {
        Log::Warning(std::string("No hardware renderer (") + SDL_GetError() + "); drawing in software");
    }
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Log::Error(std::string("Could not create a renderer for the window: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return std::unique_ptr<WindowBackend>(new WindowBackend(window, renderer));
}

WindowBackend::WindowBackend(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window), renderer_(renderer), textures_(std::make_unique<TextureCache>(renderer)) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SDL_Surface* WindowBackend::SoftwareTarget() const {
    if (!software_) return nullptr;
    // The software renderer draws into this surface; it is remade when the window resizes.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    return SoftwareBlend::SupportsTarget(surface) ? surface : nullptr;
}

WindowBackend::~WindowBackend() {
    textures_.reset();
    if (lastFrame_) SDL_FreeSurface(lastFrame_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

bool WindowBackend::IsFullscreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

bool WindowBackend::SetFullscreen(bool fullscreen) {
    if (IsFullscreen() == fullscreen) return true;
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("Could not switch the window ") + (fullscreen ? "to fullscreen" : "back to a window") +
                     ": " + SDL_GetError());
        return false;
    }
    // The new drawable size shows nothing of the last frame.
    damaged_ = true;
    return true;
}

int WindowBackend::Width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int WindowBackend::Height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void WindowBackend::PumpEvents() {
    int windowW = 0, windowH = 0, drawW = 0, drawH = 0;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    SDL_GetRendererOutputSize(renderer_, &drawW, &drawH);
    SdlInputTranslator translator({static_cast<float>(windowW), static_cast<float>(windowH)},
                                  {static_cast<float>(drawW), static_cast<float>(drawH)});
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (LosesPicture(event)) damaged_ = true;
        translator.Translate(event, [](const InputEvent& e) { Input::QueueEvent(e); });
    }
}

void WindowBackend::WaitForEvents(double seconds) {
    int milliseconds = static_cast<int>(seconds * 1000.0);
    if (milliseconds > 0) SDL_WaitEventTimeout(nullptr, milliseconds);
}

SDL_Surface* WindowBackend::ReadFrame() const {
    int w = Width(), h = Height();
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!frame) return nullptr;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, frame->pixels, frame->pitch) != 0) {
        Log::Error(std::string("Could not read the frame back: ") + SDL_GetError());
        SDL_FreeSurface(frame);
        return nullptr;
    }
    return frame;
}

void WindowBackend::Present() {
    if (keepLastFrame_) {
        if (SDL_Surface* frame = ReadFrame()) {
            if (lastFrame_) SDL_FreeSurface(lastFrame_);
            lastFrame_ = frame;
        }
    }
    const std::optional<PixelArea>& area = ChangedArea();
    if (software_ && area && !damaged_) {
        // The software renderer's present sends the whole surface; send only what changed.
        SDL_RenderFlush(renderer_);
        SDL_Rect rect{area->x, area->y, area->width, area->height};
        SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
    } else {
        SDL_RenderPresent(renderer_);
    }
    damaged_ = false;
}

bool WindowBackend::SaveLastFrame(const std::string& path) {
    if (!SdlLibraries::EnsureImage()) return false;
    SDL_Surface* frame = lastFrame_;
    bool owned = false;
    if (!frame) {
        frame = ReadFrame();
        owned = true;
    }
    if (!frame) return false;
    bool ok = IMG_SavePNG(frame, path.c_str()) == 0;
    if (!ok) Log::Error("Could not write the frame to \"" + path + "\": " + IMG_GetError());
    if (owned) SDL_FreeSurface(frame);
    return ok;
}

void WindowBackend::SetTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

} // namespace engine
