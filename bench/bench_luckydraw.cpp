// 100,000 seeded lucky draws over the shipped prize table: the weighted pick alone, and
// whole draws (pick, payout into the account, quota and time stamp, the success event).
// bench-deps: game_economy
#include <benchmark/benchmark.h>

#include "bench/BenchMain.h"

#include <memory>

#include "economy/luckydraw/LuckyDrawController.h"
#include "economy/luckydraw/LuckyDrawItemModel.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "records/PlayerAccountRecordAsset.h"

namespace {

constexpr int DRAWS = 100000;

// A scene with one controller over the shipped table and an account of its own.
struct DrawWorld {
    engine::Scene scene {"LuckyDrawBench"};
    PlayerAccountRecordAsset account;
    LuckyDrawController* controller = nullptr;

    DrawWorld() {
        engine::Log::SetStderrEnabled(false);
        engine::Assets::System().SetContentRoot(engine::Assets::ContentDirFromEnvironment());
        controller = scene.CreateGameObject("LuckyDraw")->AddComponent<LuckyDrawController>();
        controller->playerAccountRecordAsset = &account;
        controller->luckyDrawItemModels = LuckyDrawItemModel::LoadTable();
    }
};

void BM_WeightedPick(benchmark::State& state) {
    DrawWorld world;
    if (!world.controller->HasPrizeToDraw()) {
        state.SkipWithError("the shipped prize table has nothing to draw");
        return;
    }
    for (auto _ : state) {
        engine::Random::Seed(7);
        int sum = 0;
        for (int i = 0; i < DRAWS; ++i) sum += world.controller->DrawPrizeIndex();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * DRAWS);
}
BENCHMARK(BM_WeightedPick)->Unit(benchmark::kMillisecond);

void BM_WholeDraws(benchmark::State& state) {
    DrawWorld world;
    PlayerAccountRecord& account = world.account.PlayerAccountRecord();
    for (auto _ : state) {
        engine::Random::Seed(7);
        account.Reset();
        for (int i = 0; i < DRAWS; ++i) {
            account.ResetLuckyDrawQuota();
            world.controller->StartLuckyDraw();
        }
        benchmark::DoNotOptimize(account.DiamondAmount());
    }
    state.SetItemsProcessed(state.iterations() * DRAWS);
}
BENCHMARK(BM_WholeDraws)->Unit(benchmark::kMillisecond);

} // namespace

HEARTLINE_BENCHMARK_MAIN()
