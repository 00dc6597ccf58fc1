#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

// How a canvas laid out at its reference resolution fits the screen: scaled
// uniformly by the largest factor that fits both sides, and centred, leaving bars
// (letterbox or pillarbox) on the sides that do not fill. Screen positions are
// pixels with the origin at the bottom-left; canvas positions are reference units.
struct CanvasScaler {
    static constexpr Vector2 DEFAULT_REFERENCE{1920.0f, 1080.0f};

    Vector2 referenceResolution = DEFAULT_REFERENCE;

    float ScaleFactor(Vector2 screenSize) const;
    // Where the canvas lies on the screen, in pixels.
    Rect ScreenRect(Vector2 screenSize) const;
    Vector2 CanvasToScreen(Vector2 canvasPoint, Vector2 screenSize) const;
    Vector2 ScreenToCanvas(Vector2 screenPoint, Vector2 screenSize) const;
};

} // namespace engine
