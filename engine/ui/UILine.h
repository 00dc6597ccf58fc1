#pragma once

#include <SDL.h>

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/UIGraphic.h"

namespace engine {

// An anti-aliased bar: the rect drawn as a bar along its own x axis (length = rect
// width, thickness = rect height), turned with its transform, in its colour. Its edge is
// feathered over one screen pixel by vertex alpha (opaque half a pixel inside the true
// edge, clear half a pixel outside), so it stays smooth at any angle on every backend,
// without a texture. Rounded caps end it in half circles of its thickness (the bar then
// runs from the rect's left edge to its right edge, caps included). A bar thinner than a
// pixel is drawn a pixel wide and fainter, as much ink as it would cover.
class UILine : public UIGraphic {
public:
    static constexpr float FEATHER_PIXELS = 1.0f;

    bool RoundedCaps() const { return roundedCaps_; }
    void SetRoundedCaps(bool rounded) { roundedCaps_ = rounded; }

    void Draw(CanvasDrawContext& context) override;

    // The triangles of a bar from `a` to `b` (screen pixels, y down) `thickness` pixels
    // wide in `color`, with the feathered edge; appended to `out`. Shared with other
    // widgets that draw strokes.
    static void AppendBar(Vector2 a, Vector2 b, float thickness, SDL_Color color, bool roundedCaps,
                          std::vector<SDL_Vertex>& out);

private:
    bool roundedCaps_ = false;
    std::vector<SDL_Vertex> vertices_;
};

} // namespace engine
