/*
 * Turns draws given in canvas units into DrawList commands in screen pixels. Canvas rectangles
 * pass through ToScreen, which applies the scaler's offset and scale; the Screen variants then
 * fold in the inherited alpha, drop draws that cannot show, and flip y for SDL, whose origin is at
 * the top left. PushClip and PopClip keep a stack of rectangles, and each change records the new
 * top as a clip command that governs the draws after it.
 */
#include "engine/render/CanvasDrawContext.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/IRenderBackend.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

// Rectangles that do not overlap get size zero, never a negative one: spans 0..10 and 20..30 give
// x0 = 20, x1 = 10 and width 0.
Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

} // namespace

CanvasDrawContext::CanvasDrawContext(IRenderBackend& backend, CanvasScaler scaler, DrawList& list)
    : backend_(backend), list_(list), screenSize_(backend.Size()) {
    screenArea_ = scaler.ScreenRect(screenSize_);
    scale_ = scaler.ScaleFactor(screenSize_);
}

// On a 2560x1080 screen with a 1920x1080 reference, the scale is 1 and the area starts at x = 320,
// so canvas x 100 lands at 420.
Rect CanvasDrawContext::ToScreen(Rect canvasRect) const {
    return {screenArea_.x + canvasRect.x * scale_, screenArea_.y + canvasRect.y * scale_, canvasRect.width * scale_,
            canvasRect.height * scale_};
}

Vector2 CanvasDrawContext::ToScreen(Vector2 canvasPoint) const { return screenArea_.Min() + canvasPoint * scale_; }

void CanvasDrawContext::DrawTexture(const std::shared_ptr<Texture>& texture, Rect source, Rect canvasRect,
                                    Color color, float degrees, bool flipX, bool flipY) const {
    DrawTextureScreen(texture, source, ToScreen(canvasRect), color, degrees, flipX, flipY);
}

void CanvasDrawContext::DrawTextureScreen(const std::shared_ptr<Texture>& texture, Rect source, Rect screenRect,
                                          Color color, float degrees, bool flipX, bool flipY) const {
    Color tint = color.WithAlpha(color.a * alpha_);
    // Tests the alpha as the byte that would be drawn: 0.001 becomes 0.255 + 0.5, cut to 0, and
    // records nothing.
    if (!texture || DrawList::Byte(tint.a) == 0 || screenRect.width <= 0 || screenRect.height <= 0) return;
    if (source.width <= 0 || source.height <= 0) return;
    // Turned copies skip this test because screenRect is the unturned rectangle, and a turned
    // corner may still reach into the clip.
    if (!clips_.empty() && degrees == 0.0f) {
        // Wholly outside the mask: nothing to record.
        Rect visible = Intersect(screenRect, clips_.back());
        if (visible.width <= 0 || visible.height <= 0) return;
    }
    SDL_Texture* uploaded = backend_.Textures().Get(texture);
    if (!uploaded) return;
    DrawList::Command copy;
    copy.kind = DrawList::Command::Kind::Copy;
    copy.texture = uploaded;
    copy.pixels = texture->Surface();
    copy.textureId = texture->Id();
    copy.textureVersion = texture->Version();
    copy.color = DrawList::ToSdl(tint);
    bool turned = degrees != 0.0f;
    // Blending is dropped only when every pixel of the target is replaced. A turned copy leaves
    // parts of its rectangle unpainted, so it stays blended; Covers in DrawList.cpp depends on
    // this rule.
    copy.blend = (!turned && copy.color.a == 255 && texture->IsOpaque()) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    copy.source = {static_cast<int>(source.x), static_cast<int>(source.y), static_cast<int>(source.width),
                   static_cast<int>(source.height)};
    // SDL wants the top edge measured downwards: on a screen 1080 high, y 100 with height 50
    // becomes 1080 - 100 - 50 = 930.
    copy.target = {screenRect.x, screenSize_.y - screenRect.y - screenRect.height, screenRect.width,
                   screenRect.height};
    copy.flip = static_cast<std::uint8_t>((flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0));
    // SDL turns clockwise for positive angles, hence the sign.
    copy.angle = -degrees;
    copy.center = {screenRect.width * 0.5f, screenRect.height * 0.5f};
    list_.Copy(copy, texture);
}

void CanvasDrawContext::DrawGeometry(const std::shared_ptr<Texture>& texture, const SDL_Vertex* vertices,
                                     std::size_t count) const {
    SDL_Texture* uploaded = nullptr;
    if (texture) {
        uploaded = backend_.Textures().Get(texture);
        // A given texture that yields no upload drops the draw, rather than showing its triangles
        // untextured.
        if (!uploaded) return;
    }
    list_.Geometry(uploaded, texture, vertices, count);
}

void CanvasDrawContext::FillRect(Rect canvasRect, Color color) const { FillRectScreen(ToScreen(canvasRect), color); }

void CanvasDrawContext::FillRectScreen(Rect screenRect, Color color) const {
    Color tint = color.WithAlpha(color.a * alpha_);
    if (DrawList::Byte(tint.a) == 0 || screenRect.width <= 0 || screenRect.height <= 0) return;
    list_.Fill({screenRect.x, screenSize_.y - screenRect.y - screenRect.height, screenRect.width, screenRect.height},
               tint);
}

void CanvasDrawContext::PushClip(Rect canvasRect) {
    Rect screen = ToScreen(canvasRect);
    // Since each entry is cut by the one beneath, the top alone is the whole clip, and popping
    // restores the outer one without recalculation.
    clips_.push_back(clips_.empty() ? Intersect(screen, {0, 0, screenSize_.x, screenSize_.y})
                                    : Intersect(screen, clips_.back()));
    ApplyClip();
}

void CanvasDrawContext::PopClip() {
    // A pop without a matching push is ignored.
    if (clips_.empty()) return;
    clips_.pop_back();
    ApplyClip();
}

Rect CanvasDrawContext::ClipScreen() const { return clips_.empty() ? Rect{0, 0, screenSize_.x, screenSize_.y} : clips_.back(); }

bool CanvasDrawContext::ClipVisible() const {
    Rect clip = ClipScreen();
    // Less than one pixel in either direction counts as nothing visible.
    return clip.width >= 1.0f && clip.height >= 1.0f;
}

void CanvasDrawContext::ApplyClip() {
    if (clips_.empty()) {
        list_.SetClip(std::nullopt);
        return;
    }
    // Whole pixels, rounded outwards so that a mask never hides a pixel it half covers.
    Rect c = clips_.back();
    // The stack keeps fractions; only the recorded clip is rounded. On a screen 100 high, y 10.4
    // with height 20.2 gives top floor(69.4) = 69 and bottom ceil(89.6) = 90.
    int x0 = static_cast<int>(std::floor(c.x));
    int x1 = static_cast<int>(std::ceil(c.x + c.width));
    int top = static_cast<int>(std::floor(screenSize_.y - c.y - c.height));
    int bottom = static_cast<int>(std::ceil(screenSize_.y - c.y));
    list_.SetClip(SDL_Rect{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)});
}

} // namespace engine
