/*
 * Lays tweens and callbacks on a timeline and plays them by moving a playhead. The building calls
 * add items with start times; Capture() then freezes lengths, order and duration and locks the
 * sequence against additions. From there Apply() turns progress into a time, and MoveTo() brings
 * the items to it, forward or backward. BeginLoop() prepares the items for the next pass.
 */
#include "engine/tweens/Sequence.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Negative, infinite and NaN times become 0.
float ValidTime(float time) { return std::isfinite(time) ? std::max(0.0f, time) : 0.0f; }
} // namespace

Sequence::Sequence() : Tween(Ease::Linear) {}

Sequence& Sequence::Append(const TweenPtr& tween) {
    // The end is that of the item finishing last, not of the one added last: after items covering
    // 0 to 2 and 1 to 4, the new tween starts at 4.
    if (CanAdd(tween)) AddTween(ComputeDuration(), tween);
    return *this;
}

Sequence& Sequence::Join(const TweenPtr& tween) {
    if (CanAdd(tween)) AddTween(lastStart_, tween);
    return *this;
}

Sequence& Sequence::Insert(float time, const TweenPtr& tween) {
    if (CanAdd(tween)) AddTween(ValidTime(time), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (locked_) {
        Log::Warning("An interval cannot be added to a sequence that has started");
        return *this;
    }
    // Stored as an absolute time, so trailing empty time counts although no item fills it. After a
    // 2 second tween, an interval of 0.5 sets 2.5. `lastStart_` is untouched, so Join() still
    // lines up with the last item.
    intervalEnd_ = ComputeDuration() + ValidTime(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (locked_) {
        Log::Warning("An interval cannot be added to a sequence that has started");
        return *this;
    }
    float shift = ValidTime(seconds);
    for (Item& item : items_) item.start += shift;
    intervalEnd_ += shift;
    // Shifted along with the items, so a following Join() still starts together with the last one
    // added.
    lastStart_ += shift;
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) { return InsertCallback(ComputeDuration(), std::move(callback)); }

Sequence& Sequence::InsertCallback(float time, Callback callback) {
    if (locked_) {
        Log::Warning("A callback cannot be added to a sequence that has started");
        return *this;
    }
    if (!callback) return *this;
    Item item;
    item.start = ValidTime(time);
    item.callback = std::move(callback);
    lastStart_ = item.start;
    items_.push_back(std::move(item));
    return *this;
}

bool Sequence::CanAdd(const TweenPtr& tween) const {
    const char* problem = nullptr;
    if (locked_) {
        problem = "A tween cannot be added to a sequence that has started";
    } else if (!tween) {
        problem = "A missing tween cannot be added to a sequence";
    } else if (!tween->IsActive()) {
        problem = "A killed tween cannot be added to a sequence";
    } else if (tween->IsNested()) {
        problem = "A tween already in a sequence cannot be added to another";
    } else if (tween->started_) {
        problem = "A tween that has started cannot be added to a sequence";
    } else {
        // Walks up through the parents, which also catches adding an outer sequence to one nested
        // inside it.
        for (const Tween* owner = this; owner; owner = owner->parent_) {
            if (owner == tween.get()) problem = "A sequence cannot contain itself";
        }
    }
    if (problem) Log::Warning(problem);
    return problem == nullptr;
}

void Sequence::AddTween(float start, const TweenPtr& tween) {
    // An endless tween would give the timeline no finite length.
    if (tween->loops_ < 0) {
        Log::Warning("A tween with infinite loops inside a sequence plays one loop");
        tween->loops_ = 1;
    }
    tween->parent_ = this;
    Item item;
    item.start = start;
    item.tween = tween;
    lastStart_ = start;
    items_.push_back(std::move(item));
}

float Sequence::ComputeDuration() const {
    float end = intervalEnd_;
    for (const Item& item : items_) {
        float length = item.tween ? item.tween->FullDuration() : 0.0f;
        end = std::max(end, item.start + length);
    }
    return end;
}

float Sequence::LoopDuration() const { return locked_ ? duration_ : ComputeDuration(); }

void Sequence::Capture() {
    for (Item& item : items_) item.length = item.tween ? item.tween->FullDuration() : 0.0f;
    // MoveTo() stops at the first item beyond the playhead, so it depends on this order. The
    // stable sort keeps items with equal starts in the order they were added.
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.start < b.start; });
    duration_ = ComputeDuration();
    locked_ = true;
    playhead_ = 0.0f;
}

// The clamp keeps a back ease, which can leave 0 to 1, inside the timeline.
void Sequence::Apply(float eased, bool fire) { MoveTo(std::clamp(eased, 0.0f, 1.0f) * duration_, fire); }

void Sequence::BeginLoop(int loop) {
    if (GetLoopType() == LoopType::Restart) {
        // Rewinds silently. Going back to 0 leaves `passed` set on a callback placed at 0, so the
        // loop below has to clear it.
        MoveTo(0.0f, false);
    } else if (loop % 2 == 1) {
        return; // a backward pass
    }
    for (Item& item : items_) item.passed = false;
}

// Items stay in place (a callback item may be running); only their contents go.
void Sequence::OnKilled() {
    for (Item& item : items_) {
        if (item.tween) item.tween->KillQuietly();
        item.callback = nullptr;
    }
}

// Shows the timeline at `time`. Forward: items in time order, each tween brought to its
// local time (starting it when first reached), each callback passed runs once. Backward:
// items in reverse order are rewound, so the earliest item's values win where several
// touch the same property.
void Sequence::MoveTo(float time, bool fire) {
    // Equal times count as forward, so the first update at time 0 reaches the items that start
    // there.
    if (time >= playhead_) {
        playhead_ = time;
        for (Item& item : items_) {
            if (item.start > time) break;
            if (!item.tween) {
                if (!item.passed) {
                    // Set even when `fire` is false: a silent move uses up the callback for this
                    // pass.
                    item.passed = true;
                    if (fire) {
                        // The callback may kill this sequence, and OnKilled() then clears
                        // `item.callback`; the copy keeps the running function alive.
                        Callback copy = item.callback;
                        if (copy) copy();
                    }
                }
            } else if (!item.tween->finished_) {
                float local = time - item.start;
                if (local >= item.length) {
                    // An infinite step finishes the tween whatever its remaining time, so rounding
                    // cannot leave it just short of its end.
                    item.tween->Advance(std::numeric_limits<float>::infinity(), fire);
                } else {
                    // Advance() takes a step, not a position. For an item starting at 1 with the
                    // playhead at 2.5, local time is 1.5; if the tween stands at 1.0, the step is
                    // 0.5.
                    item.tween->Advance(std::max(0.0f, local - item.tween->LocalTime()), fire);
                }
            }
            if (Stopped()) return;
        }
        return;
    }
    playhead_ = time;
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (it->start > time) it->passed = false;
        // Tweens not yet started are skipped. The clamp puts an item that starts after `time` at
        // its own start, and one already over at its full length.
        if (it->tween && it->tween->started_) it->tween->Rewind(std::clamp(time - it->start, 0.0f, it->length));
    }
}

} // namespace engine
