#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/CanvasScaler.h"

namespace engine {

class IRenderBackend;
class Texture;

// What a graphic needs to draw itself: the backend, the mapping from canvas
// reference units to screen pixels, and the alpha inherited from above. Rectangles
// given here are in canvas units (origin bottom-left).
class CanvasDrawContext {
public:
    CanvasDrawContext(IRenderBackend& backend, CanvasScaler scaler);

    IRenderBackend& Backend() const { return backend_; }
    // Screen pixels per canvas unit.
    float ScaleFactor() const { return scale_; }
    Vector2 ScreenSize() const { return screenSize_; }
    // The product of the alphas of the canvas groups above the graphic being drawn.
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }

    // A canvas rectangle in screen pixels (origin bottom-left).
    Rect ToScreen(Rect canvasRect) const;
    // Draws `source` pixels of a texture (x, y from its top-left) into a canvas rectangle,
    // tinted by `color` (its alpha times Alpha()); turned by `degrees` counter-clockwise
    // about the rectangle's centre.
    void DrawTexture(const std::shared_ptr<Texture>& texture, Rect source, Rect canvasRect, Color color,
                     float degrees = 0.0f, bool flipX = false, bool flipY = false) const;
    // The same, into a rectangle given in screen pixels (origin bottom-left).
    void DrawTextureScreen(const std::shared_ptr<Texture>& texture, Rect source, Rect screenRect, Color color,
                           float degrees = 0.0f, bool flipX = false, bool flipY = false) const;
    void FillRect(Rect canvasRect, Color color) const;

private:
    IRenderBackend& backend_;
    CanvasScaler scaler_;
    Vector2 screenSize_;
    Rect screenArea_;
    float scale_ = 1.0f;
    float alpha_ = 1.0f;
};

} // namespace engine
