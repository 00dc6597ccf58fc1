// A frame of the motel set through the engine's loop on the offscreen renderer: the
// building, its decorations and the four walking figures of the route characters, each
// kept walking (a new target as soon as one is reached), or all standing still.
#include <benchmark/benchmark.h>

#include "bench/BenchMain.h"

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "motel/set/BreedingSceneController.h"
#include "motel/set/MiniCharacterController.h"
#include "motel/set/MiniCharacterMovement.h"
#include "motel/set/MotelSetPrefab.h"
#include "records/CharacterGiftingController.h"
#include "records/CharacterGiftingRecordAsset.h"

using namespace engine;

namespace {

EngineOptions MotelBenchOptions() {
    EngineOptions options;
    options.headless = true;
    options.dataDir = (std::filesystem::temp_directory_path() / "bench-motel-data").string();
    return options;
}

// Every route character has been given gifts, so all four walk the set.
void BuildMotelWithEveryFigure(Scene& scene, CharacterGiftingRecordAsset& gifts) {
    for (int id : BreedingSceneController::MiniCharacterIDs()) {
        CharacterGiftingRecordModel model(id);
        model.SetGiftingLv(1);
        gifts.CharacterGiftingRecord().AddRecord(model);
    }
    auto* gifting = scene.CreateGameObject("CharacterGiftingController")
                        ->AddComponent<CharacterGiftingController>(&gifts, std::vector<const GiftingItemModel*>{});
    MotelSetPrefab::Build(scene, gifting);
}

void KeepWalking(const std::vector<MiniCharacterController*>& figures) {
    for (MiniCharacterController* figure : figures) {
        if (!figure->movement->IsMoving()) figure->movement->WalkTo(figure->movement->GetRandomBoundaryPosition());
    }
}

// range(0): 1 to keep every figure walking, 0 for all of them standing still.
void BM_MotelFrame(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    const bool walking = state.range(0) != 0;
    Random::Seed(7);
    CharacterGiftingRecordAsset gifts;
    Engine engine(MotelBenchOptions());
    engine.Scenes().RegisterScene("Motel", [&gifts](Scene& scene) { BuildMotelWithEveryFigure(scene, gifts); });
    if (!engine.Start()) {
        state.SkipWithError("the engine did not start");
        return;
    }
    engine.Step();
    std::vector<MiniCharacterController*> figures =
        engine.Scenes().ActiveScene()->FindObjectsOfType<MiniCharacterController>(true);
    if (figures.size() != 4) {
        state.SkipWithError("the set did not send out its four figures");
        return;
    }
    for (MiniCharacterController* figure : figures) figure->StopAllRoutines(); // only the benchmark moves them
    for (int i = 0; i < 30; ++i) {
        if (walking) KeepWalking(figures);
        engine.Step();
    }
    long long redrawn = 0;
    long long skipped = 0;
    for (auto _ : state) {
        if (walking) KeepWalking(figures);
        engine.Step();
        redrawn += RenderSystem::LastFrame().redrawnPixels;
        skipped += RenderSystem::LastFrame().skipped ? 1 : 0;
    }
    state.counters["redrawn_px"] = benchmark::Counter(static_cast<double>(redrawn), benchmark::Counter::kAvgIterations);
    state.counters["skipped"] = benchmark::Counter(static_cast<double>(skipped), benchmark::Counter::kAvgIterations);
    state.SetLabel(walking ? "four figures walking" : "four figures standing");
}
BENCHMARK(BM_MotelFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace

HEARTLINE_BENCHMARK_MAIN()
