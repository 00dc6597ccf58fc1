#pragma once

#include <chrono>

#include <fstream>
#include <memory>

#include "engine/app/CommandLine.h"
#include "engine/app/FramePacer.h"
#include "engine/core/Clock.h"
#include "engine/core/SceneManager.h"

namespace engine {

class AudioSystem;
class IRenderBackend;

// The frame loop: owns the scene manager and the render backend,
// and runs every subsystem once per frame in a fixed order (docs/engine.md). One per
// process; `Instance()` reaches it.
//
// Headless runs use a manual clock advanced by `fixedDt` each frame, so they are exact
// and never sleep; window runs read the system clock. `--no-render` runs are headless
// runs that skip drawing, except for the frame a screenshot captures.
class Engine {
public:
    explicit Engine(EngineOptions options, std::unique_ptr<IClock> clock = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Instance() { return instance_; }

    SceneManager& Scenes() { return *scenes_; }
    const EngineOptions& Options() const { return options_; }
    // Null until Start, or when rendering is off (tests that need no pictures).
    IRenderBackend* Backend() const { return backend_.get(); }

    // Opens the backend, applies the data folder and seed, loads the start scene.
    // False, with an error logged, when the game cannot start.
    bool Start();
    // Runs frames until the frame budget is spent or the player quits, then shuts
    // down; returns the process exit status.
    int Run();
    // One frame.
    void Step();
    // Quits at the end of the current frame, as a player closing the game would.
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const;
    // Quit notifications, preference flush, then every scene unloaded. Runs once.
    void Shutdown();

    // Rendering off: Start opens no backend (logic tests).
    void SetRenderingEnabled(bool enabled) { renderingEnabled_ = enabled; }
    int FramesRun() const { return framesRun_; }
    // Whether the last frame showed something new (was drawn and presented).
    bool LastFramePresented() const { return lastFramePresented_; }

private:
    bool OpenBackend();
    float NextFrameTime();
    // Window runs: after a frame, waits as the pacer says (input wakes it early).
    void PaceWindow(double frameStart);
    void ReturnFreedMemoryWhenIdle(std::chrono::steady_clock::time_point now);

    static Engine* instance_;

    EngineOptions options_;
    std::unique_ptr<IClock> clock_;
    ManualClock* manualClock_ = nullptr;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<IRenderBackend> backend_;
    std::unique_ptr<AudioSystem> audio_;
    double startSeconds_ = 0.0;
    double lastSeconds_ = 0.0;
    int framesRun_ = 0;
    bool renderingEnabled_ = true;
    bool lastFrameDrawn_ = false;
    bool lastFramePresented_ = false;
    bool firstFrameLogged_ = false;
    std::chrono::steady_clock::time_point lastMemoryReturn_ {};
    FramePacer pacer_;
    double waitedSeconds_ = 0.0; // slept on purpose since the last frame, exempt from the stall clamp
    std::ofstream presentLog_;
    bool quitRequested_ = false;
    bool shutDown_ = false;
};

} // namespace engine
