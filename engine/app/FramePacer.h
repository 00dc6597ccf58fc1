#pragma once

namespace engine {

// Decides how long a window run waits after each frame, so that a still picture costs
// next to nothing: while frames change (or tweens run, or routines wait for a frame)
// the loop keeps the display's rate; once a few frames in a row showed nothing new, it
// waits until the earliest routine timer is due, at most IDLE_POLL seconds (what an
// Update-driven animation or a polled condition may lag by), and any input or window
// event wakes it at once. Plain state, owned by the engine.
class FramePacer {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60.0;
    static constexpr double IDLE_POLL = 0.1;
    // Unchanged frames at full rate before the loop starts waiting.
    static constexpr int SETTLE_FRAMES = 3;

    struct Frame {
        bool presented = false; // the frame showed something new
        bool busy = false;      // tweens running, loads pending, a routine waiting for the next frame
        double nextTimer = 0.0; // seconds until the earliest routine timer (infinity: none)
        double spent = 0.0;     // seconds the frame took to compute
    };

    // Seconds to wait before the next frame (0: go on at once).
    double WaitAfter(const Frame& frame);
    bool Idle() const { return unchangedFrames_ >= SETTLE_FRAMES; }

private:
    int unchangedFrames_ = 0;
};

} // namespace engine
