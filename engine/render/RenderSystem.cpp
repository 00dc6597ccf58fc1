#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"
#include "engine/core/GameObject.h"
#include "engine/render/IRenderBackend.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Screen.h"
#include "engine/render/SpritePass.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

struct Frames {
    DrawList current;
    DrawList previous;
    SpritePass sprites;
    std::uint64_t backendSerial = 0;
    int width = 0;
    int height = 0;
    bool valid = false; // `previous` is what the backend shows
    RenderSystem::FrameStats stats;
};

Frames& F() {
    static Frames frames;
    return frames;
}

// A viewport in whole pixels, top-left origin, as the renderer clips.
SDL_Rect ClipOf(Rect pixels, float screenHeight) {
    int x0 = static_cast<int>(std::lround(pixels.x));
    int x1 = static_cast<int>(std::lround(pixels.x + pixels.width));
    int top = static_cast<int>(std::lround(screenHeight - pixels.y - pixels.height));
    int bottom = static_cast<int>(std::lround(screenHeight - pixels.y));
    return {x0, top, x1 - x0, bottom - top};
}

bool CoversScreen(const Camera& camera, Vector2 screen) {
    if (camera.ClearFlags() != CameraClearFlags::SolidColor || camera.BackgroundColor().a < 1.0f) return false;
    SDL_Rect clip = ClipOf(camera.PixelRect(screen), screen.y);
    return clip.x <= 0 && clip.y <= 0 && clip.x + clip.w >= static_cast<int>(screen.x) &&
           clip.y + clip.h >= static_cast<int>(screen.y);
}

// The vignette colour with alpha rising from the middle toward the corners, at a
// viewport's size, so that it is copied unscaled and untinted but for its strength;
// the few in use are kept.
std::shared_ptr<Texture> Vignette(int width, int height, Color color) {
    static std::map<std::tuple<int, int, Uint32>, std::shared_ptr<Texture>> made;
    SDL_Color c = DrawList::ToSdl(color);
    auto key = std::make_tuple(width, height, (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | c.b);
    if (auto it = made.find(key); it != made.end()) return it->second;
    if (made.size() >= 4) made.clear();
    auto texture = Texture::CreateSolid(width, height, color.WithAlpha(1.0f), "vignette");
    if (!texture) return nullptr;
    SDL_Surface* surface = texture->Surface();
    float cx = width * 0.5f, cy = height * 0.5f;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < width; ++x) {
            float dx = (x + 0.5f - cx) / cx, dy = (y + 0.5f - cy) / cy;
            float d = std::sqrt((dx * dx + dy * dy) * 0.5f); // 1 in the corners
            float t = std::clamp((d - 0.4f) / 0.6f, 0.0f, 1.0f);
            row[x] = (static_cast<Uint32>(t * t * 255.0f + 0.5f) << 24) | (row[x] & 0x00FFFFFFu);
        }
    }
    texture->MarkPixelsChanged();
    made[key] = texture;
    return texture;
}

// The look of the volumes over a camera's viewport, when the camera has a layer.
void RecordPostProcess(Frames& f, IRenderBackend& backend, const Camera& camera, const SDL_Rect& area) {
    auto* layer = camera.gameObject()->GetComponent<PostProcessLayer>();
    if (!layer || !layer->IsActiveAndEnabled()) return;
    PostProcessProfile look = PostProcessVolume::Resolve();
    if (look.IsNeutral()) return;
    if (look.saturation < 1.0f || look.tint != Color::White()) f.current.Grade(area, look.saturation, look.tint);
    if (look.vignette <= 0.0f) return;
    auto vignette = Vignette(area.w, area.h, look.vignetteColor);
    SDL_Texture* uploaded = vignette ? backend.Textures().Get(vignette) : nullptr;
    if (!uploaded) return;
    DrawList::Command copy;
    copy.kind = DrawList::Command::Kind::Copy;
    copy.texture = uploaded;
    copy.pixels = vignette->Surface();
    copy.textureId = vignette->Id();
    copy.textureVersion = vignette->Version();
    copy.color = DrawList::ToSdl(Color::White().WithAlpha(std::clamp(look.vignette, 0.0f, 1.0f)));
    copy.source = {0, 0, area.w, area.h};
    copy.target = {static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.w),
                   static_cast<float>(area.h)};
    f.current.Copy(copy, vignette);
}

void RecordCameras(Frames& f, IRenderBackend& backend, Vector2 screen) {
    std::vector<Camera*> cameras = Camera::AllCameras();
    // Whatever no camera clears shows black, as on a device with no camera drawing.
    if (cameras.empty() || !CoversScreen(*cameras.front(), screen)) {
        f.current.Fill({0, 0, screen.x, screen.y}, Color::Black(), SDL_BLENDMODE_NONE);
    }
    if (cameras.empty()) return;
    f.sprites.Gather(backend.Textures(), backend.SoftwareTarget() != nullptr);
    for (Camera* camera : cameras) {
        SDL_Rect clip = ClipOf(camera->PixelRect(screen), screen.y);
        if (clip.w <= 0 || clip.h <= 0) continue;
        ++f.stats.cameras;
        f.current.SetClip(clip);
        if (camera->ClearFlags() == CameraClearFlags::SolidColor) {
            SDL_FRect area{static_cast<float>(clip.x), static_cast<float>(clip.y), static_cast<float>(clip.w),
                           static_cast<float>(clip.h)};
            f.current.Fill(area, camera->BackgroundColor().WithAlpha(1.0f), SDL_BLENDMODE_NONE);
        }
        f.stats.sprites += f.sprites.Record(*camera, screen, f.current);
        RecordPostProcess(f, backend, *camera, clip);
    }
    f.current.SetClip(std::nullopt);
}

} // namespace

void RenderSystem::Render(IRenderBackend& backend) {
    Frames& f = F();
    f.stats = {};
    Screen::SetSize(backend.Width(), backend.Height());
    Vector2 screen = backend.Size();
    // The list of two frames ago lets go of its textures, then the uploads of textures
    // that went away are freed (the last frame's list only compares its raw pointers).
    f.current.Clear();
    backend.Textures().Collect();

    RecordCameras(f, backend, screen);
    for (Canvas* canvas : Canvas::AllRootCanvases()) {
        ++f.stats.canvases;
        canvas->Draw(backend, f.current);
    }
    f.current.SetClip(std::nullopt);
    f.stats.commands = static_cast<int>(f.current.Size());

    // The backend still shows the last frame drawn: only what changed needs drawing.
    bool shown = f.valid && backend.KeepsFrame() && f.backendSerial == backend.Serial() &&
                 f.width == backend.Width() && f.height == backend.Height();
    const int w = backend.Width(), h = backend.Height();
    if (shown && f.current == f.previous) {
        f.stats.skipped = true;
        f.stats.redrawnPixels = 0;
    } else {
        f.stats.hidden = f.current.CullHidden(w, h);
        std::optional<SDL_Rect> changed;
        if (shown && backend.RedrawsInPlace()) changed = DrawList::ChangedArea(f.previous, f.current, w, h);
        // A change over most of the screen is cheaper drawn whole than clipped piece by piece.
        if (changed && static_cast<long long>(changed->w) * changed->h * 2 > static_cast<long long>(w) * h) changed.reset();
        f.current.Execute(backend.Renderer(), backend.SoftwareTarget(), changed ? &*changed : nullptr,
                          &backend.Textures());
        f.stats.redrawnPixels = changed ? static_cast<long long>(changed->w) * changed->h : static_cast<long long>(w) * h;
        if (changed) {
            backend.SetChangedArea(PixelArea{changed->x, changed->y, changed->w, changed->h});
        } else {
            backend.SetChangedArea(std::nullopt);
        }
    }
    std::swap(f.current, f.previous);
    f.valid = true;
    f.backendSerial = backend.Serial();
    f.width = backend.Width();
    f.height = backend.Height();
}

void RenderSystem::Invalidate() { F().valid = false; }

const RenderSystem::FrameStats& RenderSystem::LastFrame() { return F().stats; }

} // namespace engine
