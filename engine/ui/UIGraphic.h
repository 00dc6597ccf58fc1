#pragma once

#include "engine/math/Color.h"
#include "engine/render/Graphic.h"

namespace engine {

// A graphic of the widget toolkit (images and rich texts). Besides its own colour it
// carries a tint that selectables set for their states (normal, pressed, disabled):
// the tint multiplies the colour when drawn and never overwrites it, so code that
// sets a colour (a toggle's on/off colour, a fade) and a button's pressed state do not
// fight. The tint eases towards its target over the fade time on unscaled time.
class UIGraphic : public Graphic {
public:
    Color Tint() const { return tint_; }
    // Moves the tint to `target` over `seconds` (0: at once).
    void CrossFadeTint(Color target, float seconds);
    // The colour to draw with: colour times the current tint.
    Color DrawColor() const { return GetColor() * tint_; }

    void Update() override;

private:
    Color tint_ = Color::White();
    Color tintFrom_ = Color::White();
    Color tintTarget_ = Color::White();
    float fadeDuration_ = 0.0f;
    float fadeElapsed_ = 0.0f;
};

} // namespace engine
