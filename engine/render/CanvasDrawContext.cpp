#include "engine/render/CanvasDrawContext.h"

#include "engine/render/IRenderBackend.h"
#include "engine/render/SdlDraw.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {

CanvasDrawContext::CanvasDrawContext(IRenderBackend& backend, CanvasScaler scaler)
    : backend_(backend), scaler_(scaler), screenSize_(backend.Size()) {
    screenArea_ = scaler_.ScreenRect(screenSize_);
    scale_ = scaler_.ScaleFactor(screenSize_);
}

Rect CanvasDrawContext::ToScreen(Rect canvasRect) const {
    return {screenArea_.x + canvasRect.x * scale_, screenArea_.y + canvasRect.y * scale_, canvasRect.width * scale_,
            canvasRect.height * scale_};
}

void CanvasDrawContext::DrawTexture(const std::shared_ptr<Texture>& texture, Rect source, Rect canvasRect,
                                    Color color, float degrees, bool flipX, bool flipY) const {
    DrawTextureScreen(texture, source, ToScreen(canvasRect), color, degrees, flipX, flipY);
}

void CanvasDrawContext::DrawTextureScreen(const std::shared_ptr<Texture>& texture, Rect source, Rect screenRect,
                                          Color color, float degrees, bool flipX, bool flipY) const {
    float alpha = color.a * alpha_;
    if (!texture || alpha <= 0.0f || screenRect.width <= 0 || screenRect.height <= 0) return;
    SDL_Texture* uploaded = backend_.Textures().Get(texture);
    if (!uploaded) return;
    SdlDraw::Tint(uploaded, color.WithAlpha(alpha));
    SDL_Rect src{static_cast<int>(source.x), static_cast<int>(source.y), static_cast<int>(source.width),
                 static_cast<int>(source.height)};
    SDL_FRect dst = SdlDraw::ToSdl(screenRect, screenSize_.y);
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    if (degrees == 0.0f && flip == 0) {
        SDL_RenderCopyF(backend_.Renderer(), uploaded, &src, &dst);
    } else {
        SDL_RenderCopyExF(backend_.Renderer(), uploaded, &src, &dst, -degrees, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    }
}

void CanvasDrawContext::FillRect(Rect canvasRect, Color color) const {
    float alpha = color.a * alpha_;
    if (alpha <= 0.0f) return;
    SdlDraw::Fill(backend_.Renderer(), SdlDraw::ToSdl(ToScreen(canvasRect), screenSize_.y), color.WithAlpha(alpha));
}

} // namespace engine
