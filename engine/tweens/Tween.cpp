#include "engine/tweens/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tweens/Sequence.h"

namespace engine {

Tween::Tween(Ease ease) : ease_(ease) {}

Tween& Tween::SetDelay(float seconds) {
    delay_ = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshoot) {
    ease_ = ease;
    overshoot_ = overshoot;
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    ignoreTimeScale_ = ignoreTimeScale;
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    target_ = target;
    token_ = target ? target->LifeToken() : std::weak_ptr<void>();
    return *this;
}

Tween& Tween::SetId(std::string id) {
    id_ = std::move(id);
    return *this;
}

Tween& Tween::OnStart(Callback callback) {
    onStart_ = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(Callback callback) {
    onUpdate_ = std::move(callback);
    return *this;
}
Tween& Tween::OnStepComplete(Callback callback) {
    onStepComplete_ = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(Callback callback) {
    onComplete_ = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(Callback callback) {
    onKill_ = std::move(callback);
    return *this;
}

float Tween::Elapsed(bool includeLoops) const {
    if (!started_) return 0.0f;
    return includeLoops ? loop_ * LoopDuration() + position_ : position_;
}

float Tween::Duration(bool includeLoops) const {
    float loop = LoopDuration();
    if (!includeLoops) return loop;
    if (loops_ < 0) return std::numeric_limits<float>::infinity();
    return loop * loops_;
}

const Object* Tween::Target() const { return target_ && !token_.expired() ? target_ : nullptr; }

bool Tween::HasTarget(const Object* object) const {
    const Object* target = Target();
    if (!object || !target) return false;
    if (target == object) return true;
    auto* component = dynamic_cast<const Component*>(target);
    return component && component->gameObject() == object;
}

void Tween::Step(float seconds) {
    if (RefuseNested("stepped")) return;
    if (killed_ || finished_ || paused_) return;
    if (busy_ > 0) {
        Log::Warning("A tween cannot be stepped from its own callback");
        return;
    }
    auto keepAlive = shared_from_this();
    ++busy_;
    if (!TargetGone()) Advance(seconds, true);
    --busy_;
    Settle();
}

void Tween::Pause() {
    if (!RefuseNested("paused")) paused_ = true;
}

void Tween::Play() {
    if (!RefuseNested("played")) paused_ = false;
}

void Tween::Complete() {
    if (RefuseNested("completed")) return;
    if (killed_ || finished_) return;
    if (busy_ > 0) {
        pendingComplete_ = true;
        return;
    }
    auto keepAlive = shared_from_this();
    ++busy_;
    if (!TargetGone()) {
        if (!loopEnded_) Advance(0.0f, true, true);
        if (!finished_ && !Stopped()) JumpToEnd();
    }
    --busy_;
    Settle();
}

void Tween::Kill(bool complete) {
    if (RefuseNested("killed")) return;
    if (killed_) return;
    if (TargetGone()) return; // killed silently
    if (complete && !finished_) {
        Complete(); // kills it, at once or when the running callback's step returns
        return;
    }
    KillNow(true);
}

void Tween::Goto(float seconds, bool andPlay) {
    if (RefuseNested("moved")) return;
    if (killed_) return;
    if (busy_ > 0) {
        Log::Warning("A tween cannot be moved with Goto from its own callback");
        return;
    }
    auto keepAlive = shared_from_this();
    ++busy_;
    if (!TargetGone()) {
        delayPosition_ = delay_;
        if (!started_) {
            started_ = true;
            Capture();
        }
        float loop = LoopDuration();
        float time = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
        int index = 0;
        float position = 0.0f;
        if (loop > 0.0f) {
            index = static_cast<int>(std::floor(time / loop));
            position = time - index * loop;
        }
        if (loops_ > 0 && (index >= loops_ || loop <= 0.0f)) {
            index = loops_ - 1;
            position = loop;
        }
        finished_ = false;
        PlaceAt(index, std::clamp(position, 0.0f, loop));
        paused_ = !andPlay;
    }
    --busy_;
}

void Tween::KillQuietly() {
    if (killed_) return;
    killed_ = true;
    OnKilled();
    ReleaseCallbacks();
}

bool Tween::Stopped() const {
    if (targetLost_) return true;
    for (const Tween* tween = this; tween; tween = tween->parent_) {
        if (tween->killed_) return true;
    }
    return false;
}

// The heart of playback: moves the playhead forward, crossing loop ends one at a time so
// that every callback on the way runs in order. With `untilLoopEnd` it plays exactly to
// the end of the current loop, whatever `seconds` says.
void Tween::Advance(float seconds, bool fire, bool untilLoopEnd) {
    if (finished_ || Stopped()) return;
    float dt = seconds > 0.0f ? seconds : 0.0f; // also turns NaN into 0
    if (delayPosition_ < delay_) {
        float left = delay_ - delayPosition_;
        if (!untilLoopEnd && dt < left) {
            delayPosition_ += dt;
            return;
        }
        delayPosition_ = delay_;
        dt = std::max(0.0f, dt - left);
    }
    if (!started_) {
        started_ = true;
        if (TargetGone()) return;
        Capture();
        if (fire) Invoke(onStart_);
        if (Stopped()) return;
    }
    const float loop = LoopDuration();
    for (;;) {
        if (loopEnded_) {
            ++loop_;
            position_ = 0.0f;
            loopEnded_ = false;
            BeginLoop(loop_);
            if (Stopped()) return;
        }
        float room = loop - position_;
        if (!untilLoopEnd && dt < room) {
            position_ += dt;
            Render(loop_, position_, fire);
            return;
        }
        dt -= room;
        position_ = loop;
        Render(loop_, position_, fire);
        if (Stopped()) return;
        loopEnded_ = true;
        if (fire) {
            Invoke(onStepComplete_);
            if (Stopped()) return;
        }
        if (loops_ > 0 && loop_ + 1 >= loops_) {
            Finish(fire);
            return;
        }
        if (untilLoopEnd) return;
        if (loop <= 0.0f) {
            if (loops_ < 0) return; // an empty infinite loop runs once per step
            continue;
        }
        if (!(dt > 0.0f)) return;
    }
}

// Moves a nested tween back to `localTime` (delay included), showing the values there
// and running no callback; a later forward pass runs its callbacks again.
void Tween::Rewind(float localTime) {
    if (!started_) {
        delayPosition_ = std::clamp(localTime, 0.0f, delay_);
        return;
    }
    if (finished_ && localTime >= FullDuration()) return;
    finished_ = false;
    if (localTime < delay_) {
        delayPosition_ = std::max(0.0f, localTime);
        PlaceAt(0, 0.0f);
        return;
    }
    delayPosition_ = delay_;
    float loop = LoopDuration();
    float time = localTime - delay_;
    int index = 0;
    float position = 0.0f;
    if (loop > 0.0f) {
        index = static_cast<int>(std::floor(time / loop));
        position = time - index * loop;
    }
    if (loops_ > 0 && (index >= loops_ || loop <= 0.0f)) {
        index = loops_ - 1;
        position = loop;
    }
    PlaceAt(index, std::clamp(position, 0.0f, loop));
}

void Tween::PlaceAt(int loop, float position) {
    if (loop != loop_) BeginLoop(loop);
    loop_ = loop;
    position_ = position;
    loopEnded_ = false;
    Render(loop, position, false);
}

void Tween::Render(int loop, float position, bool fire) {
    if (TargetGone()) return;
    float length = LoopDuration();
    bool backwards = loopType_ == LoopType::Yoyo && loop % 2 == 1;
    float fraction = length > 0.0f ? std::clamp(position / length, 0.0f, 1.0f) : 1.0f;
    if (backwards) fraction = 1.0f - fraction;
    Apply(EvaluateEase(ease_, fraction, overshoot_), fire);
    if (fire && !Stopped()) Invoke(onUpdate_);
}

void Tween::Finish(bool fire) {
    finished_ = true;
    if (fire) Invoke(onComplete_);
}

// Completing skips the loops after the current one: the tween takes the state of the
// end of its last loop (for a yoyo, the parity of the last loop decides which end).
void Tween::JumpToEnd() {
    if (loops_ > 0 && loop_ != loops_ - 1) PlaceAt(loops_ - 1, LoopDuration());
    if (Stopped()) return;
    loopEnded_ = true;
    Finish(true);
}

// After a top-level step: a finished tween is killed; a completion asked for from inside
// a callback runs now.
void Tween::Settle() {
    if (killed_) return;
    if (finished_) {
        KillNow(true);
        return;
    }
    if (pendingComplete_) {
        pendingComplete_ = false;
        Complete();
    }
}

void Tween::KillNow(bool runOnKill) {
    if (killed_) return;
    killed_ = true;
    OnKilled();
    if (runOnKill) Invoke(onKill_);
    ReleaseCallbacks();
}

// A killed tween never calls back again; dropping the callbacks also frees whatever they
// captured, the tween's own handle included (a common cycle).
void Tween::ReleaseCallbacks() {
    onStart_ = nullptr;
    onUpdate_ = nullptr;
    onStepComplete_ = nullptr;
    onComplete_ = nullptr;
    onKill_ = nullptr;
}

// A destroyed target stops the tween silently: a top-level tween is killed without
// callbacks, a nested one goes inert while its sequence plays on.
bool Tween::TargetGone() {
    if (!target_ || !token_.expired()) return false;
    if (parent_) {
        targetLost_ = true;
    } else {
        KillQuietly();
    }
    return true;
}

bool Tween::RefuseNested(const char* operation) const {
    if (!parent_) return false;
    Log::Warning(std::string("A tween inside a sequence cannot be ") + operation + "; control its sequence instead");
    return true;
}

void Tween::Invoke(const Callback& callback) {
    if (!callback) return;
    Callback copy = callback; // the callback may replace itself while it runs
    copy();
}

float Tween::LocalTime() const {
    if (!started_) return delayPosition_;
    return delayPosition_ + loop_ * LoopDuration() + position_;
}

float Tween::FullDuration() const { return delay_ + LoopDuration() * std::max(1, loops_); }

} // namespace engine
