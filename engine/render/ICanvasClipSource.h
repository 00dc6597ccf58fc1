#pragma once

#include "engine/math/Rect.h"

namespace engine {

// A component that clips everything a canvas draws at and below its object to a
// rectangle (the mask of a scroll view, for one). The canvas intersects the clips it
// meets on the way down the hierarchy; a subtree clipped to nothing is skipped.
class ICanvasClipSource {
public:
    virtual ~ICanvasClipSource() = default;
    // The clip rectangle in canvas units (usually the object's RectTransform::CanvasRect()).
    virtual Rect CanvasClipRect() const = 0;
};

} // namespace engine
