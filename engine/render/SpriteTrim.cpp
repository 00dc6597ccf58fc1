/*
 * Reads where a crop lay on its canvas from a small text file, and uses that to restate a canvas
 * pivot for the crop.
 */
#include "engine/render/SpriteTrim.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

std::optional<SpriteTrim> SpriteTrim::ReadBeside(const std::string& picturePath) {
    std::ifstream file(PathBeside(picturePath));
    // A picture without a trim is normal, so nothing is logged.
    if (!file) return std::nullopt;
    SpriteTrim trim;
    std::string canvasWord, offsetWord;
    file >> canvasWord >> trim.canvasWidth >> trim.canvasHeight >> offsetWord >> trim.offsetX >> trim.offsetY;
    // One failed read makes the later ones fail too, so testing the stream once covers all six.
    if (!file || canvasWord != "canvas" || offsetWord != "offset" || trim.canvasWidth <= 0 || trim.canvasHeight <= 0) {
        Log::Warning("The trim \"" + PathBeside(picturePath) +
                     "\" is not \"canvas W H\" and \"offset X Y\"; the picture is placed as it is");
        return std::nullopt;
    }
    return trim;
}

Vector2 SpriteTrim::PivotInCrop(Vector2 canvasPivot, int width, int height) const {
    if (width <= 0 || height <= 0) return canvasPivot;
    // The pivot in canvas pixels, x from the left and y from the bottom.
    float x = canvasPivot.x * static_cast<float>(canvasWidth);
    float y = canvasPivot.y * static_cast<float>(canvasHeight);
    // offsetY counts down from the top while pivots count up, hence the flip: canvas 100 high,
    // offsetY 20, height 50 puts the crop's bottom at 30, and pivot 0.5 becomes (50 - 30) / 50 =
    // 0.4.
    float cropBottom = static_cast<float>(canvasHeight - offsetY - height);
    return {(x - static_cast<float>(offsetX)) / static_cast<float>(width), (y - cropBottom) / static_cast<float>(height)};
}

} // namespace engine
