/*
 * Checks how long FramePacer tells the main loop to wait after a frame, given whether the frame
 * presented something, whether it was busy, when the next timer is due and how long it took. The
 * time spent is taken off the wait, which does not drop below zero.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/app/FramePacer.h"

using engine::FramePacer;

namespace {

// Stands for no timer: infinity is later than any poll, so the poll interval sets the wait.
constexpr double NONE = std::numeric_limits<double>::infinity();

FramePacer::Frame Still(double nextTimer = NONE, double spent = 0.001) { return {false, false, nextTimer, spent}; }

// Settles a pacer: enough unchanged frames for it to start waiting.
void Settle(FramePacer& pacer) {
    for (int i = 0; i < FramePacer::SETTLE_FRAMES; ++i) pacer.WaitAfter(Still());
}

} // namespace

TEST(FramePacer, ChangingFramesKeepTheDisplayRate) {
    FramePacer pacer;
    for (int i = 0; i < 10; ++i) {
        EXPECT_NEAR(pacer.WaitAfter({true, false, NONE, 0.004}), FramePacer::FRAME_SECONDS - 0.004, 1e-9);
    }
    EXPECT_FALSE(pacer.Idle());
    EXPECT_EQ(pacer.WaitAfter({true, false, NONE, 0.03}), 0.0); // a slow frame: go on at once
}

TEST(FramePacer, StillFramesWaitForTheNextTimerOrThePollAtMost) {
    struct Case {
        const char* name;
        double nextTimer;
        double expected;
    } cases[] = {
        {"no timer: the idle poll", NONE, FramePacer::IDLE_POLL - 0.001},
        {"a blink due in 40 ms", 0.040, 0.039},
        {"a timer due now: still one frame's rest", 0.0, FramePacer::FRAME_SECONDS - 0.001},
    };
    // The wait is the timer's due time, held between one frame and the idle poll, less the 0.001 s
    // spent: 0.040 - 0.001 = 0.039 for the blink.
    for (const Case& c : cases) {
        FramePacer pacer;
        Settle(pacer);
        EXPECT_TRUE(pacer.Idle()) << c.name;
        EXPECT_NEAR(pacer.WaitAfter(Still(c.nextTimer)), c.expected, 1e-9) << c.name;
    }
}

TEST(FramePacer, APresentedOrBusyFrameEndsTheWait) {
    for (FramePacer::Frame wake : {FramePacer::Frame{true, false, NONE, 0.0}, FramePacer::Frame{false, true, NONE, 0.0}}) {
        FramePacer pacer;
        Settle(pacer);
        EXPECT_NEAR(pacer.WaitAfter(wake), FramePacer::FRAME_SECONDS, 1e-9);
        EXPECT_FALSE(pacer.Idle());
        // It settles again only after as many unchanged frames.
        for (int i = 1; i < FramePacer::SETTLE_FRAMES; ++i) EXPECT_NEAR(pacer.WaitAfter(Still()), FramePacer::FRAME_SECONDS - 0.001, 1e-9);
        // The loop above runs one frame fewer than SETTLE_FRAMES. This frame completes the count
        // and already gets the long wait.
        EXPECT_NEAR(pacer.WaitAfter(Still()), FramePacer::IDLE_POLL - 0.001, 1e-9);
    }
}
