/*
 * Derives one uniform scale and a centred screen area, from which the two point conversions are
 * built as inverses.
 */
#include "engine/render/CanvasScaler.h"

#include <algorithm>

namespace engine {

float CanvasScaler::ScaleFactor(Vector2 screenSize) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
    // The smaller ratio fits both sides: 1920x1080 on 1280x1024 gives min(0.667, 0.948), so the
    // canvas takes 1280x720 with bars of 152 pixels above and below.
    return std::min(screenSize.x / referenceResolution.x, screenSize.y / referenceResolution.y);
}

Rect CanvasScaler::ScreenRect(Vector2 screenSize) const {
    float scale = ScaleFactor(screenSize);
    Vector2 size = referenceResolution * scale;
    return {(screenSize.x - size.x) * 0.5f, (screenSize.y - size.y) * 0.5f, size.x, size.y};
}

Vector2 CanvasScaler::CanvasToScreen(Vector2 canvasPoint, Vector2 screenSize) const {
    Rect area = ScreenRect(screenSize);
    return area.Min() + canvasPoint * ScaleFactor(screenSize);
}

Vector2 CanvasScaler::ScreenToCanvas(Vector2 screenPoint, Vector2 screenSize) const {
    float scale = ScaleFactor(screenSize);
    // A screen without width or height has no inverse mapping, so the canvas origin is returned.
    if (scale <= 0) return {};
    return (screenPoint - ScreenRect(screenSize).Min()) / scale;
}

} // namespace engine
