#pragma once

#include "engine/render/RectTransform.h"
#include "engine/tweens/Tweens.h"

// Tweens of one axis of a rect's anchored position, bound to the rect (they stop when it
// goes away). The chapter selection's panels slide along one axis and keep the other.
namespace AnchorSlide {

inline engine::ValueTweenPtr<float> X(engine::RectTransform& rect, float x, float duration) {
    return engine::Tweens::To<float>([&rect] { return rect.AnchoredPosition().x; },
                                     [&rect](float value) { rect.SetAnchoredPosition({value, rect.AnchoredPosition().y}); },
                                     x, duration, &rect);
}

inline engine::ValueTweenPtr<float> Y(engine::RectTransform& rect, float y, float duration) {
    return engine::Tweens::To<float>([&rect] { return rect.AnchoredPosition().y; },
                                     [&rect](float value) { rect.SetAnchoredPosition({rect.AnchoredPosition().x, value}); },
                                     y, duration, &rect);
}

} // namespace AnchorSlide
