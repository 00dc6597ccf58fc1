#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tweens/ValueTween.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Slider;
} // namespace engine

// Typed tween shortcuts for widgets, on the generic Tweens::To: each is bound to the
// component it changes, so it stops silently when that component goes away, and is
// registered with the TweenManager like every factory.
namespace engine::Tweens {

// The image's fill amount to `end` (0..1).
ValueTweenPtr<float> FillAmount(Image& image, float end, float duration);
// A graphic's colour (image, text, rich text) to `end`, alpha included.
ValueTweenPtr<Color> ColorTo(Graphic& graphic, Color end, float duration);
// A graphic's alpha to `end`, keeping its colour.
ValueTweenPtr<float> Fade(Graphic& graphic, float end, float duration);
// A canvas group's alpha to `end`.
ValueTweenPtr<float> Fade(CanvasGroup& group, float end, float duration);
// A slider's value to `end` (its handler hears every step; bars that fill over time).
ValueTweenPtr<float> SliderValue(Slider& slider, float end, float duration);
// A rect's anchored position to `end`.
ValueTweenPtr<Vector2> AnchorPos(RectTransform& rect, Vector2 end, float duration);
// A rect's size delta to `end`.
ValueTweenPtr<Vector2> SizeDelta(RectTransform& rect, Vector2 end, float duration);

} // namespace engine::Tweens
