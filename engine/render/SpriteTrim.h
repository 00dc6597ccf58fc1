#pragma once

#include <optional>
#include <string>

#include "engine/math/Vector2.h"

namespace engine {

// Where a cropped picture lay on the canvas it was drawn on. The content build crops
// figure pictures to their painted pixels (apps/artcrop) and writes this beside the PNG
// as "<picture>.png.trim": two lines, "canvas W H" and "offset X Y" (the crop's top-left
// corner on the canvas, in pixels from the canvas's top-left). A pivot given as a
// fraction of the canvas becomes a fraction of the crop, so the picture lands exactly
// where the whole canvas would have put it. Plain values, no ownership.
struct SpriteTrim {
    int canvasWidth = 0;
    int canvasHeight = 0;
    int offsetX = 0;
    int offsetY = 0;

    // The trim beside `picturePath`, if there is one; a malformed file is logged and ignored.
    static std::optional<SpriteTrim> ReadBeside(const std::string& picturePath);
    static std::string PathBeside(const std::string& picturePath) { return picturePath + ".trim"; }

    // `canvasPivot` (0..1 of the canvas, from its bottom-left) as a fraction of the crop
    // of `width` x `height` pixels; it may lie outside 0..1.
    Vector2 PivotInCrop(Vector2 canvasPivot, int width, int height) const;
};

} // namespace engine
