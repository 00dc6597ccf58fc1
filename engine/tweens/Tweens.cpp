/*
 * Builds ready-made tweens on top of To and Sequence, which register themselves with the manager
 * as they are created; settings applied afterwards still count because the tween starts in a later
 * update.
 */
#include "engine/tweens/Tweens.h"

namespace engine::Tweens {

ValueTweenPtr<float> Counter(float from, float to, float duration, std::function<void(float)> onValue,
                             const Object* target) {
    // The getter can be null because SetFrom fixes the start value, and Capture then does not ask
    // the getter.
    auto tween = To<float>(nullptr, std::move(onValue), to, duration, target);
    tween->SetFrom(from);
    return tween;
}

ValueTweenPtr<int> Counter(int from, int to, float duration, std::function<void(int)> onValue, const Object* target) {
    auto tween = To<int>(nullptr, std::move(onValue), to, duration, target);
    tween->SetFrom(from);
    return tween;
}

SequencePtr NewSequence() {
    auto sequence = std::make_shared<Sequence>();
    TweenManager::Add(sequence);
    return sequence;
}

TweenPtr DelayedCall(float seconds, Tween::Callback callback, bool ignoreTimeScale, const Object* target) {
    auto sequence = NewSequence();
    // The interval comes first, so the callback is reached once the delay has passed.
    sequence->AppendInterval(seconds).AppendCallback(std::move(callback));
    sequence->SetUpdate(ignoreTimeScale);
    if (target) sequence->SetTarget(target);
    return sequence;
}

} // namespace engine::Tweens
