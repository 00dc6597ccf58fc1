/*
 * Counts unchanged frames in a row and stretches the wait once that run is long enough.
 */
#include "engine/app/FramePacer.h"

#include <algorithm>

namespace engine {

double FramePacer::WaitAfter(const Frame& frame) {
    unchangedFrames_ = (frame.presented || frame.busy) ? 0 : unchangedFrames_ + 1;
    double rest = std::max(0.0, FRAME_SECONDS - frame.spent);
    if (!Idle()) return rest;
    // With no timer pending and 0.002 s spent, this waits 0.098 s; an overdue timer falls back to
    // `rest`.
    return std::max(rest, std::min(frame.nextTimer, IDLE_POLL) - frame.spent);
}

} // namespace engine
