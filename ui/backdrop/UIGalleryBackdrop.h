#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {
class RectTransform;
class Sprite;
} // namespace engine
class TextureScrollBehaviour;

// The gallery's drifting background: a row of copies of one seamless picture, moved each
// frame by the texture offset its TextureScrollBehaviour has reached (in picture widths),
// so the background scrolls while the scroll runs and rests at its start when stopped.
// The copies and the scroll live on the backdrop's own tree.
class UIGalleryBackdrop : public engine::Component {
public:
    // Settings.
    TextureScrollBehaviour* scroll = nullptr;
    // Laid side by side from the left edge, one tile width apart.
    std::vector<engine::RectTransform*> tiles;
    float tileWidth = 960.0f;

    // A seamless dusk picture (a soft gradient and drifting glows), `width` x `height` pixels.
    static std::shared_ptr<engine::Sprite> MakePattern(int width, int height);
    // The whole drifting background over `background` (stretched children): the night
    // behind, which takes touches, three copies of the pattern moved by their scroll, and
    // a night veil of `veilAlpha` on top. Returns the scroll, which the screen starts and
    // stops with itself.
    static TextureScrollBehaviour* Build(engine::RectTransform* background, float veilAlpha);

    void LateUpdate() override;
};
