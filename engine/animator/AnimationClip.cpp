/*
 * Maps a state's playback time onto a clip and finds the cues passed in an interval of it.
 */
#include "engine/animator/AnimationClip.h"

#include <cmath>

namespace engine {

float AnimationClip::ClipTime(double stateTime) const {
    if (stateTime <= 0.0) return 0.0f;
    if (!loop) return stateTime >= length ? length : static_cast<float>(stateTime);
    return static_cast<float>(std::fmod(stateTime, static_cast<double>(length)));
}

void AnimationClip::CollectCues(double from, double to, bool includeFrom, std::vector<ReachedCue>& out) const {
    if (to < from) return;
    auto reached = [&](double at) { return (includeFrom ? at >= from : at > from) && at <= to; };
    for (const AnimationCue& cue : cues) {
        if (!loop) {
            if (reached(cue.time)) out.push_back({cue.time, &cue});
            continue;
        }
        // The cue's first repetition at or after `from`.
        double period = length;
        // With length 2, a cue at 0.5 and `from` 3, this gives 0.5 + 2 * 2 = 4.5. From exactly 2.5
        // it gives 2.5, which the next line moves on to 4.5 unless `includeFrom` is set.
        double at = cue.time + std::ceil((from - cue.time) / period) * period;
        if (at < from || (!includeFrom && at <= from)) at += period;
        if (reached(at)) out.push_back({at, &cue});
    }
}

} // namespace engine
