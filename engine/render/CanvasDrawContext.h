#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/CanvasScaler.h"

namespace engine {

class DrawList;
class IRenderBackend;
class Texture;

// What a graphic needs to draw itself: the backend (for its textures), the mapping
// from canvas reference units to screen pixels, the alpha inherited from the canvas
// groups above, and the clip rectangle of the masks above. Draws are recorded into
// the frame's DrawList and run after every pass has recorded, so a graphic draws
// only through this context, never on the backend's renderer itself (such a draw
// would land under the cameras' clears). Rectangles given here are in canvas units
// (origin bottom-left) unless the name says Screen.
class CanvasDrawContext {
public:
    CanvasDrawContext(IRenderBackend& backend, CanvasScaler scaler, DrawList& list);

    IRenderBackend& Backend() const { return backend_; }
    // Screen pixels per canvas unit.
    float ScaleFactor() const { return scale_; }
    Vector2 ScreenSize() const { return screenSize_; }
    // Where the canvas lies on the screen, in pixels (origin bottom-left).
    Rect ScreenArea() const { return screenArea_; }
    // The product of the alphas of the canvas groups above the graphic being drawn.
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }

    // A canvas rectangle in screen pixels (origin bottom-left), and back.
    Rect ToScreen(Rect canvasRect) const;
    Vector2 ToScreen(Vector2 canvasPoint) const;
    // Draws `source` pixels of a texture (x, y from its top-left) into a canvas rectangle,
    // tinted by `color` (its alpha times Alpha()); turned by `degrees` counter-clockwise
    // about the rectangle's centre. Nothing is recorded at zero alpha or zero size.
    void DrawTexture(const std::shared_ptr<Texture>& texture, Rect source, Rect canvasRect, Color color,
                     float degrees = 0.0f, bool flipX = false, bool flipY = false) const;
    // The same, into a rectangle given in screen pixels (origin bottom-left).
    void DrawTextureScreen(const std::shared_ptr<Texture>& texture, Rect source, Rect screenRect, Color color,
                           float degrees = 0.0f, bool flipX = false, bool flipY = false) const;
    // Triangles (three vertices each) with positions in screen pixels from the
    // top-left, as SDL_RenderGeometry takes them, and their final colours (multiply
    // Alpha() in yourself); textured when `texture` is given.
    void DrawGeometry(const std::shared_ptr<Texture>& texture, const SDL_Vertex* vertices, std::size_t count) const;
    void FillRect(Rect canvasRect, Color color) const;
    void FillRectScreen(Rect screenRect, Color color) const;

    // Limits what follows to the intersection of the current clip and a canvas
    // rectangle, until the matching PopClip (masks of scroll views).
    void PushClip(Rect canvasRect);
    void PopClip();
    // The current clip in screen pixels (origin bottom-left); the whole screen when none.
    Rect ClipScreen() const;
    // False when the clip leaves nothing visible, so a subtree can be skipped.
    bool ClipVisible() const;

private:
    void ApplyClip();

    IRenderBackend& backend_;
    DrawList& list_;
    Vector2 screenSize_;
    Rect screenArea_;
    float scale_ = 1.0f;
    float alpha_ = 1.0f;
    std::vector<Rect> clips_; // screen pixels, each already intersected with the one below
};

} // namespace engine
