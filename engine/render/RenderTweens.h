#pragma once

#include "engine/math/Color.h"
#include "engine/tweens/ValueTween.h"

namespace engine {
class Camera;
class SpriteRenderer;
class Text;
} // namespace engine

// Typed tween shortcuts for sprites, texts and cameras, on the generic Tweens::To:
// each is bound to the component it changes, so it stops silently when that
// component goes away, and is registered with the TweenManager like every factory.
namespace engine::Tweens {

// A sprite's alpha to `end`, keeping its colour.
ValueTweenPtr<float> Fade(SpriteRenderer& sprite, float end, float duration);
// A sprite's colour to `end`, alpha included.
ValueTweenPtr<Color> ColorTo(SpriteRenderer& sprite, Color end, float duration);
// A text's alpha to `end`, keeping its colour.
ValueTweenPtr<float> Fade(Text& text, float end, float duration);
// A camera's orthographic size to `end` (zooms: smaller shows less).
ValueTweenPtr<float> OrthoSize(Camera& camera, float end, float duration);

} // namespace engine::Tweens
