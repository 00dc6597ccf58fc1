#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/tweens/Ease.h"

namespace engine {

class Sequence;
class Tween;

// Tweens are shared: the tween manager holds every running one, the code that started
// it may keep the handle to pause, complete or kill it later.
using TweenPtr = std::shared_ptr<Tween>;

// How a tween with several loops starts each new loop: from the start again, or by
// playing the previous loop backwards (a yoyo with an odd loop count ends at the end
// value, with an even count back at the start value).
enum class LoopType { Restart, Yoyo };

// A change of something over time, stepped by the caller's frame time: a tween has no
// clock of its own. Time runs through an optional delay, then `Loops()` loops of
// `Duration(false)` seconds each (-1 loops: forever). A tween is a value tween (one
// property from its current value to an end value), a punch or shake, or a Sequence of
// other tweens and callbacks laid out on one timeline.
//
// Life: a tween made by the Tweens factories is registered with the TweenManager and
// plays from the next manager update; its start value is read at that first update
// (after its delay), not when it is made. It ends in one of three ways:
//   - it finishes: its end state is set, OnComplete runs, then it is killed (OnKill);
//   - Complete(): the same at once, see below;
//   - Kill(): it stops where it is; OnKill runs, OnComplete does not.
// A killed tween is inert for good (IsActive() is false); its handle stays valid, and
// every control call on it does nothing. Killing drops its callbacks (and a sequence's),
// so a callback that captured the tween's own handle does not keep it alive.
//
// Target: a tween bound to an engine::Object (SetTarget, or the factories) checks the
// object's life token before every access; once the object is destroyed the tween
// stops silently: no callback of any kind runs and the target is never touched.
//
// Re-entrancy: a callback may create, complete or kill any tween, its own included.
// Complete() or Kill(true) of the tween whose callback is running takes effect as soon
// as that callback's step returns; Kill() takes effect at once (the rest of the step
// is skipped).
//
// A tween added to a sequence belongs to it: the sequence drives it, and control calls
// on the nested tween itself are refused with a warning.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings; each returns the tween so that calls chain.
    Tween& SetDelay(float seconds);
    // 1 loop plays once; -1 (or any negative) loops forever; 0 counts as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The overshoot is used by the back eases only.
    Tween& SetEase(Ease ease, float overshoot = DEFAULT_OVERSHOOT);
    // true: run on unscaled time, unaffected by the time scale.
    Tween& SetUpdate(bool ignoreTimeScale);
    // Binds the tween to an object: it stops silently when the object is destroyed, and
    // the manager's lookups by target find it. Null unbinds.
    Tween& SetTarget(const Object* target);
    // A name for the manager's lookups by id (TweenManager::KillById); empty: none.
    Tween& SetId(std::string id);

    // Callbacks (one of each; setting again replaces it).
    Tween& OnStart(Callback callback);        // when it first starts, after its delay
    Tween& OnUpdate(Callback callback);       // after every change of its values
    Tween& OnStepComplete(Callback callback); // at the end of every loop
    Tween& OnComplete(Callback callback);     // when it finishes or is completed
    Tween& OnKill(Callback callback);         // when it is killed, finished or not

    // Advances a top-level tween by `seconds` of its own time. The manager calls this once
    // per frame for each registered tween; call it yourself only for a tween you made
    // directly and did not register.
    void Step(float seconds);
    void Pause();
    void Play();
    // Jumps to the end state: the rest of the current loop plays at once (every callback
    // of a sequence not yet run runs, in time order, and every nested tween ends), then
    // the tween takes its final state (for an infinite loop: the end of the current loop),
    // OnComplete runs and the tween is killed.
    void Complete();
    // Stops the tween where it is without completing it; Kill(true) completes it first.
    void Kill(bool complete = false);
    // Moves the playhead to `seconds` (loops included, delay excluded) and renders the
    // values there, running no callback; pauses the tween unless `andPlay`.
    void Goto(float seconds, bool andPlay = false);

    // Not killed.
    bool IsActive() const { return !killed_; }
    // Active, not paused and not complete.
    bool IsPlaying() const { return !killed_ && !paused_ && !finished_; }
    bool IsComplete() const { return finished_; }
    bool IsNested() const { return parent_ != nullptr; }
    bool IsPaused() const { return paused_; }
    // Seconds played since the end of the delay (with `includeLoops`, across all loops).
    float Elapsed(bool includeLoops = true) const;
    // Seconds of one loop, or of all loops (infinity for infinite loops); delay excluded.
    float Duration(bool includeLoops = true) const;
    float Delay() const { return delay_; }
    int Loops() const { return loops_; }
    LoopType GetLoopType() const { return loopType_; }
    int CompletedLoops() const { return loop_ + (loopEnded_ ? 1 : 0); }
    Ease GetEase() const { return ease_; }
    bool IgnoresTimeScale() const { return ignoreTimeScale_; }
    const std::string& Id() const { return id_; }
    // The bound object, or null when none is bound or it was destroyed.
    const Object* Target() const;
    // True for tweens bound to `object`, or to a component of `object` when it is a game object.
    bool HasTarget(const Object* object) const;

protected:
    explicit Tween(Ease ease);

    // Seconds of one loop.
    virtual float LoopDuration() const = 0;
    // Reads the start values; called once, when the tween first starts.
    virtual void Capture() = 0;
    // Shows the state at `eased`, the eased fraction of the current loop (yoyo included).
    virtual void Apply(float eased, bool fire) = 0;
    // A new loop begins (not the first one).
    virtual void BeginLoop(int /*loop*/) {}
    // The tween was killed; sequences kill their children.
    virtual void OnKilled() {}

    // Marks the tween killed without running any callback.
    void KillQuietly();
    bool Stopped() const;

private:
    friend class Sequence;
    friend class TweenManager;

    void Advance(float seconds, bool fire, bool untilLoopEnd = false);
    void Rewind(float localTime);
    void PlaceAt(int loop, float position);
    void Render(int loop, float position, bool fire);
    void Finish(bool fire);
    void JumpToEnd();
    void Settle();
    void KillNow(bool runOnKill);
    void ReleaseCallbacks();
    bool TargetGone();
    bool RefuseNested(const char* operation) const;
    void Invoke(const Callback& callback);
    // Seconds from the very beginning, delay included (nested tweens only).
    float LocalTime() const;
    // Delay plus every loop (finite loops only).
    float FullDuration() const;

    float delay_ = 0.0f;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_;
    float overshoot_ = DEFAULT_OVERSHOOT;
    bool ignoreTimeScale_ = false;

    const Object* target_ = nullptr;
    std::weak_ptr<void> token_;
    std::string id_;

    Callback onStart_;
    Callback onUpdate_;
    Callback onStepComplete_;
    Callback onComplete_;
    Callback onKill_;

    // Playhead: the delay played so far, then the current loop and the position in it.
    float delayPosition_ = 0.0f;
    int loop_ = 0;
    float position_ = 0.0f;
    bool loopEnded_ = false; // the current loop reached its end and OnStepComplete ran

    bool started_ = false;
    bool finished_ = false;
    bool killed_ = false;
    bool paused_ = false;
    bool targetLost_ = false;     // a nested tween whose target was destroyed
    bool pendingComplete_ = false; // Complete() asked for from inside one of its callbacks
    int busy_ = 0;                 // depth of Step/Complete/Goto calls running on this tween
    bool registered_ = false;      // held by the TweenManager
    Sequence* parent_ = nullptr;
};

} // namespace engine
