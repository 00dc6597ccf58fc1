#pragma once

#include <memory>
#include <vector>

#include "engine/tweens/Tween.h"

namespace engine {

// Tweens and callbacks laid out on one timeline, played as one tween (it has loops,
// a delay, an ease that warps its whole timeline, callbacks and the rest).
//
// Building: Append puts a tween at the current end of the timeline, Join at the start
// of the last tween or callback added, Insert at a given time; intervals add empty
// time at the end (AppendInterval) or shift everything later (PrependInterval);
// callbacks run at a point in time. The sequence owns what is added; a nested tween's
// own delay and loops count as part of its length (infinite loops are refused there).
// Items can be added until the sequence starts (its first update); build a nested
// sequence completely before adding it to another.
//
// Playing: each nested tween reads its start values when the playhead first reaches
// it, so a tween appended after a move starts where the move ended. Callbacks run when
// the playhead passes them moving forward: exactly once per forward pass, in time
// order (items at the same time in the order they were added). A restart loop rewinds
// every nested tween to its start values; a yoyo sequence plays its odd loops backwards
// and runs no callback on those passes. Complete() plays the rest of the current loop
// at once, so every callback not yet run runs, each nested tween ends (running its own
// OnComplete), and then the sequence's own OnComplete runs.
class Sequence final : public Tween {
public:
    Sequence();

    Sequence& Append(const TweenPtr& tween);
    Sequence& Append(Tween& tween) { return Append(tween.shared_from_this()); }
    Sequence& Join(const TweenPtr& tween);
    Sequence& Join(Tween& tween) { return Join(tween.shared_from_this()); }
    Sequence& Insert(float time, const TweenPtr& tween);
    Sequence& Insert(float time, Tween& tween) { return Insert(time, tween.shared_from_this()); }
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float time, Callback callback);

    std::size_t ItemCount() const { return items_.size(); }

protected:
    float LoopDuration() const override;
    void Capture() override;
    void Apply(float eased, bool fire) override;
    void BeginLoop(int loop) override;
    void OnKilled() override;

private:
    struct Item {
        float start = 0.0f;
        float length = 0.0f;
        TweenPtr tween;    // or, when null, a callback
        Callback callback;
        bool passed = false; // the callback ran in this pass
    };

    bool CanAdd(const TweenPtr& tween) const;
    void AddTween(float start, const TweenPtr& tween);
    float ComputeDuration() const;
    void MoveTo(float time, bool fire);

    std::vector<Item> items_;
    float intervalEnd_ = 0.0f; // the end of the timeline as set by intervals
    float lastStart_ = 0.0f;   // where Join puts the next tween
    bool locked_ = false;      // started: the timeline is fixed
    float duration_ = 0.0f;    // fixed when locked
    float playhead_ = 0.0f;    // the sequence time last shown
};

using SequencePtr = std::shared_ptr<Sequence>;

} // namespace engine
