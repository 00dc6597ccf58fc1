// The app shell's moments a player waits through, in process on the offscreen renderer
// at 1920x1080 (each from a fresh data folder): the engine's start to the start scene's
// first frame; the start button to the main menu's first frame (the percentage bar's
// hundred frames included); the main menu's start button to the story scene's first
// frame through the loading screen (the continue tap as soon as it is offered). And the
// whole process: `game --headless --frames 1` from exec to exit.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameScenes.h"
#include "app/mainmenu/MainMenuScene.h"
#include "app/mainmenu/UIMainMenuBehaviour.h"
#include "app/scenes/LoadingSceneBehaviour.h"
#include "app/scenes/SceneLoader.h"
#include "app/start/StartScene.h"
#include "app/start/StartScreenBehaviour.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "story/StoryScene.h"

namespace fs = std::filesystem;

namespace {

// Builds a headless engine on an emptied data folder and starts it in the given scene. Null means
// Start failed, so callers test for it. The previous engine has to be gone by then, because every
// call clears and reuses the same folder.
std::unique_ptr<engine::Engine> StartedEngine(const std::string& scene) {
    // A folder already set in the environment wins over the compiled-in one.
    if (!std::getenv("GAME_CONTENT_DIR")) setenv("GAME_CONTENT_DIR", GAME_CONTENT_DIR, 0);
    engine::EngineOptions options;
    options.headless = true;
    options.scene = scene;
    options.dataDir = (fs::temp_directory_path() / "bench-app-shell-data").string();
    fs::remove_all(options.dataDir);
    auto engine = std::make_unique<engine::Engine>(options);
    RegisterGameScenes(*engine);
    if (!engine->Start()) return nullptr;
    return engine;
}

// Ends a run outside the timing.
void StopUntimed(benchmark::State& state, std::unique_ptr<engine::Engine>& engine) {
    // Shutdown and destruction are kept out of the result. The timer has to run again before the
    // loop comes round, as the benchmark library expects it running at the end of an iteration.
    state.PauseTiming();
    engine->Shutdown();
    engine.reset();
    state.ResumeTiming();
}

// No active scene at all counts as not active.
bool Active(engine::Engine& engine, const char* scene) {
    engine::Scene* active = engine.Scenes().ActiveScene();
    return active && active->Name() == scene;
}

void BM_EngineStartToStartScreen(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    for (auto _ : state) {
        // Timed as a whole, so clearing the old data folder and building the engine are part of
        // the result, along with the one Step that follows.
        auto engine = StartedEngine(StartScene::SCENE_NAME);
        if (!engine) return state.SkipWithError("the game did not start");
        engine->Step();
        StopUntimed(state, engine);
    }
}
// Each iteration is a complete engine start, so the count is fixed instead of left to the library.
BENCHMARK(BM_EngineStartToStartScreen)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StartButtonToMainMenu(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    for (auto _ : state) {
        // Starting the engine and showing the start screen are only preparation here; the clock
        // runs from the button's click.
        state.PauseTiming();
        auto engine = StartedEngine(StartScene::SCENE_NAME);
        if (!engine) return state.SkipWithError("the game did not start");
        engine->Step();
        auto* screen = engine->Scenes().FindObjectOfType<StartScreenBehaviour>();
        if (!screen) return state.SkipWithError("no start screen");
        state.ResumeTiming();
        screen->startButton->OnClick().Invoke();
        // Counts the steps until the menu is active and gives up after 999 of them. A reported
        // count of exactly 1000 therefore means that the menu was not reached.
        int frames = 0;
        while (!Active(*engine, MainMenuScene::SCENE_NAME) && ++frames < 1000) engine->Step();
        // The scene has only just become active; this step runs its first frame, which is timed
        // but not in the count.
        engine->Step();
        // Assigned anew in each iteration, so the report shows the last one's count.
        state.counters["frames"] = frames;
        StopUntimed(state, engine);
    }
}
BENCHMARK(BM_StartButtonToMainMenu)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MainMenuToStoryThroughTheLoadingScreen(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = StartedEngine(MainMenuScene::SCENE_NAME);
        if (!engine) return state.SkipWithError("the game did not start");
        engine->Step();
        auto* view = engine->Scenes().FindObjectOfType<UIMainMenuBehaviour>();
        if (!view) return state.SkipWithError("no main menu");
        state.ResumeTiming();
        view->StartGame();
        int frames = 0;
        // The same wait as for the main menu, with room for 1999 steps.
        while (!Active(*engine, StoryScene::SCENE_NAME) && ++frames < 2000) {
            // Asked for again on every pass, since there may be no loading screen at that moment.
            // The IsContinue test keeps the tap from being repeated while the screen is still up.
            LoadingSceneBehaviour* screen = SceneLoader::LoadingScreen();
            if (screen && screen->IsLoadingDone() && !screen->IsContinue()) screen->Continue();
            engine->Step();
        }
        engine->Step();
        state.counters["frames"] = frames;
        StopUntimed(state, engine);
    }
}
BENCHMARK(BM_MainMenuToStoryThroughTheLoadingScreen)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WholeProcessToFirstFrame(benchmark::State& state) {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    // The game is looked up beside this benchmark's own folder: /b/bench/bench_app_shell leads to
    // /b/apps/game. A failed link read is caught together with a missing file below.
    const fs::path game = self.parent_path().parent_path() / "apps" / "game";
    if (error || !fs::exists(game)) return state.SkipWithError("the game executable is not built");
    const std::string data = (fs::temp_directory_path() / "bench-app-shell-process").string();
    // The dummy drivers let the game run without display or sound device, the quotes keep a path
    // with spaces in one piece, and the redirection keeps the game's output out of the report.
    const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + game.string() + "' --headless --data-dir '" +
                                data + "' --frames 1 > /dev/null 2>&1";
    for (auto _ : state) {
        // The time includes the shell that system() starts. The work happens in a child process,
        // so the wall time is the figure to read; the CPU time covers this process alone.
        if (std::system(command.c_str()) != 0) return state.SkipWithError("the game failed");
    }
}
BENCHMARK(BM_WholeProcessToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
