#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/tweens/Sequence.h"
#include "engine/tweens/TweenManager.h"
#include "engine/tweens/ValueTween.h"

namespace engine {
class Object;
}

// The factories: each makes a tween, registers it with the TweenManager (it plays from
// the next manager update) and returns the handle for its settings:
//
//     Tweens::To([&] { return size; }, [&](float v) { size = v; }, 3.0f, 0.5f, camera)
//         ->SetEase(Ease::InOutSine).OnComplete(done);
//
// Other libraries add typed shortcuts to this namespace on top of `To`, always passing
// the object the getter and setter reach as `target`, so that the tween stops silently
// once that object is destroyed. For example, a sprite fade:
//
//     ValueTweenPtr<float> Fade(SpriteRenderer& sprite, float alpha, float duration) {
//         return To([&sprite] { return sprite.GetColor().a; },
//                   [&sprite](float a) { sprite.SetColor(sprite.GetColor().WithAlpha(a)); },
//                   alpha, duration, &sprite);
//     }
//
// The transform shortcuts (moves, rotations, scales, punches, shakes) are in
// TransformTweens.h.
namespace engine::Tweens {

// A value of type T (float, int, Vector2, Vector3, Color, Quaternion) from what `getter`
// returns when the tween starts to `end` over `duration` seconds; T is taken from `end`.
template <typename T>
ValueTweenPtr<T> To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
                    T end, float duration, const Object* target = nullptr) {
    auto tween = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration);
    if (target) tween->SetTarget(target);
    TweenManager::Add(tween);
    return tween;
}

// Counters: `onValue` receives every value from `from` to `to` (integers rounded to the
// nearest, the last call exactly `to`).
ValueTweenPtr<float> Counter(float from, float to, float duration, std::function<void(float)> onValue,
                             const Object* target = nullptr);
ValueTweenPtr<int> Counter(int from, int to, float duration, std::function<void(int)> onValue,
                           const Object* target = nullptr);

// An empty sequence, registered; fill it before the next manager update.
SequencePtr NewSequence();

// Runs `callback` once after `seconds` (scaled time unless `ignoreTimeScale`).
TweenPtr DelayedCall(float seconds, Tween::Callback callback, bool ignoreTimeScale = false,
                     const Object* target = nullptr);

} // namespace engine::Tweens
