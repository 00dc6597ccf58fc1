#pragma once

namespace engine {

// Frame time, sampled once at the start of every frame so that every component and
// routine of the frame sees the same values. Scaled time stops at a time scale of 0;
// unscaled and real time never stop.
class Time {
public:
    // Seconds of the current frame, multiplied by the time scale.
    static float DeltaTime();
    // Seconds of the current frame, ignoring the time scale.
    static float UnscaledDeltaTime();
    // Scaled seconds since the first frame.
    static double TimeSinceStart();
    // Unscaled seconds since the first frame.
    static double UnscaledTime();
    // Real seconds since the engine started, read from the clock (not sampled per frame).
    static double RealtimeSinceStartup();
    static float TimeScale();
    static void SetTimeScale(float scale);
    // Number of frames begun since start.
    static long FrameCount();

    // Called by the frame loop: starts a frame that lasted `unscaledDelta` seconds.
    static void BeginFrame(float unscaledDelta);
    // Called by the frame loop with the real seconds since start, whenever it reads the clock.
    static void SetRealtime(double seconds);
    // Back to the state at start (the time scale returns to 1).
    static void Reset();
};

} // namespace engine
