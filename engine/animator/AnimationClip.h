#pragma once

#include <string>
#include <vector>

#include "engine/animator/AnimationCue.h"
#include "engine/animator/AnimationTrack.h"

namespace engine {

// A timeline of keyframe tracks and cues, played by an animator state. Immutable once
// read (clips are shared between controllers and animators through shared_ptr).
//
// A looping clip wraps its time at `length`; a clip that does not loop holds its last
// values once its time passes `length` (the state's time goes on growing).
struct AnimationClip {
    // A cue found by CollectCues, with the state time at which it was reached.
    struct ReachedCue {
        double stateTime = 0.0;
        const AnimationCue* cue = nullptr;
    };

    std::string name;
    float length = 1.0f; // seconds of one play, always above 0
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationCue> cues; // sorted by time

    // The time within the clip at `stateTime` seconds of playback.
    float ClipTime(double stateTime) const;
    // Appends the cues reached while the state time went from `from` to `to`: those in
    // (from, to], or [from, to] when `includeFrom` (a state just entered). A looping
    // clip reports each cue at most once per call, however many loops were passed.
    void CollectCues(double from, double to, bool includeFrom, std::vector<ReachedCue>& out) const;
};

} // namespace engine
