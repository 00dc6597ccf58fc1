#pragma once

namespace engine {

class AudioSystem;
class IRenderBackend;
class SceneManager;

// What a frame drives besides the scenes; either may be null (logic tests draw nothing
// and hear nothing). With `render` off the backend still delivers input, but the frame
// is neither drawn nor presented (runs that only check logic).
struct FrameServices {
    IRenderBackend* backend = nullptr;
    AudioSystem* audio = nullptr;
    bool render = true;
};

// One frame of every subsystem in the engine's fixed order (docs/engine.md), after the
// caller has begun the frame's time with Time::BeginFrame: input, asset deliveries, finished web requests,
// starts and updates, routines, tweens, late updates, audio, render, end-of-frame
// routines, destroys and scene loads. The engine's loop and the headless test worlds
// both step through here, so tests see exactly the order the game runs.
void RunFrame(SceneManager& scenes, const FrameServices& services = {});

} // namespace engine
