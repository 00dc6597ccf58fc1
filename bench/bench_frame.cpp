// bench-deps: engine
// Whole frames through the engine's loop on the offscreen renderer: a busy stage of
// sprites that each run a tween, and the cost of starting the engine to its first frame.
#include <benchmark/benchmark.h>

#include "bench/BenchMain.h"

#include <filesystem>
#include <memory>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/tweens/TransformTweens.h"

using namespace engine;

namespace {

EngineOptions BenchOptions() {
    EngineOptions options;
    options.headless = true;
    options.dataDir = (std::filesystem::temp_directory_path() / "bench-frame-data").string();
    return options;
}

// Small sprites scattered over the view, each moving back and forth forever.
void BuildBusyStage(Scene& scene, int count) {
    GameObject* cameraObject = scene.CreateGameObject("Camera");
    cameraObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    cameraObject->AddComponent<Camera>()->SetOrthographicSize(5.4f);
    auto sprite = Sprite::Create(Texture::CreateSolid(48, 48, Color::FromBytes(240, 120, 160)));
    for (int i = 0; i < count; ++i) {
        GameObject* object = scene.CreateGameObject("Sprite");
        float x = -9.0f + 18.0f * static_cast<float>(i % 40) / 40.0f;
        float y = -5.0f + 10.0f * static_cast<float>(i / 40 % 25) / 25.0f;
        object->transform()->SetPosition({x, y, 0.0f});
        object->AddComponent<SpriteRenderer>(sprite)->SetSortingOrder(i % 7);
        Tweens::MoveX(*object->transform(), x + 0.5f, 1.0f + 0.001f * static_cast<float>(i))
            ->SetLoops(-1, LoopType::Yoyo);
    }
}

// range(0): sprites; range(1): 1 to draw each frame offscreen, 0 for the update alone.
void BM_BusyFrame(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    int count = static_cast<int>(state.range(0));
    bool render = state.range(1) != 0;
    Engine engine(BenchOptions());
    engine.SetRenderingEnabled(render);
    engine.Scenes().RegisterScene("Stage", [count](Scene& scene) { BuildBusyStage(scene, count); });
    if (!engine.Start()) {
        state.SkipWithError("the engine did not start");
        return;
    }
    engine.Step();
    for (auto _ : state) engine.Step();
    state.SetLabel(std::to_string(count) + " sprites, each tweened" + (render ? ", drawn" : ", update only"));
}
BENCHMARK(BM_BusyFrame)->Args({1000, 0})->Args({1000, 1})->Unit(benchmark::kMillisecond);

void BM_StartToFirstFrame(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    for (auto _ : state) {
        Engine engine(BenchOptions());
        engine.Scenes().RegisterScene("Stage", [](Scene& scene) { BuildBusyStage(scene, 100); });
        if (!engine.Start()) {
            state.SkipWithError("the engine did not start");
            return;
        }
        engine.Step();
        engine.Shutdown();
    }
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond);

} // namespace

HEARTLINE_BENCHMARK_MAIN()
