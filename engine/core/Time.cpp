/*
 * Keeps the frame clock in one process-wide state. BeginFrame advances the scaled and unscaled
 * totals together, while SetRealtime stores its clock reading apart from them.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {
struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    float timeScale = 1.0f;
    long frameCount = 0;
};
TimeState state;
} // namespace

float Time::DeltaTime() { return state.deltaTime; }
float Time::UnscaledDeltaTime() { return state.unscaledDeltaTime; }
double Time::TimeSinceStart() { return state.time; }
double Time::UnscaledTime() { return state.unscaledTime; }
double Time::RealtimeSinceStartup() { return state.realtime; }
float Time::TimeScale() { return state.timeScale; }
// DeltaTime keeps its value until the next BeginFrame applies the new scale.
void Time::SetTimeScale(float scale) { state.timeScale = std::max(0.0f, scale); }
long Time::FrameCount() { return state.frameCount; }

void Time::BeginFrame(float unscaledDelta) {
    // A negative delta counts as 0, so neither total runs backwards.
    unscaledDelta = std::max(0.0f, unscaledDelta);
    state.unscaledDeltaTime = unscaledDelta;
    // At scale 0.5, a frame of 0.02 seconds adds 0.01 to scaled time.
    state.deltaTime = unscaledDelta * state.timeScale;
    state.unscaledTime += unscaledDelta;
    state.time += state.deltaTime;
    ++state.frameCount;
}

void Time::SetRealtime(double seconds) { state.realtime = seconds; }
void Time::Reset() { state = TimeState{}; }

} // namespace engine
