#pragma once

#include "engine/core/Component.h"
#include "engine/render/ICanvasClipSource.h"

namespace engine {

// Clips everything drawn at and below its object to its rect (a scroll view's
// viewport). Drawing only: touches outside the rect still reach what lies there.
class RectMask : public Component, public ICanvasClipSource {
public:
    Rect CanvasClipRect() const override;
};

} // namespace engine
