#pragma once

#include <cstddef>
#include <string_view>

#include "engine/tweens/Tween.h"

namespace engine {

class Object;

// Holds and steps every registered top-level tween; one per process, all static. The
// frame loop calls Update once per frame, after the routines and before the late
// updates; the Tweens factories register what they make.
//
// Order: tweens are stepped in the order they were registered. A tween registered
// during an Update (from a callback) is first stepped by the next Update; a tween killed
// during an Update is never stepped again (the manager drops it at the end of that
// Update). Tweens that join a sequence are dropped too: the sequence drives them.
// Each tween advances by `unscaledDelta` when it ignores the time scale, else by
// `scaledDelta`; paused tweens keep their place.
//
// The manager shares ownership of every tween it holds until it is killed; callers
// may keep their handle (TweenPtr) to control the tween, or let it go.
class TweenManager {
public:
    // Registers a top-level tween; nested, killed or already registered tweens are refused.
    static void Add(const TweenPtr& tween);
    static void Update(float scaledDelta, float unscaledDelta);

    // Kill every registered tween; with `complete`, each jumps to its end state first
    // (callbacks run; infinite loops end at the end of their current loop). Tweens made
    // by those callbacks stay. Returns how many were ended.
    static int KillAll(bool complete = false);
    // The same for the tweens bound to `target` (or to a component of that game object).
    static int Kill(const Object* target, bool complete = false);
    // The same for the tweens with this id.
    static int KillById(std::string_view id, bool complete = false);

    // True when a registered tween bound to `target` is active and not paused.
    static bool IsTweening(const Object* target);
    // Registered tweens not yet killed.
    static std::size_t ActiveCount();

private:
    // Drops killed and nested tweens, except while Update walks the list.
    static void Compact();
};

} // namespace engine
