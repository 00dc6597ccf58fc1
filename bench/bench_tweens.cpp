// bench-deps: engine_tweens
// Steps 1,000 and 10,000 running tweens through the tween manager, one update per
// frame, and reports the time per tween. Float tweens write through std::function
// setters like every typed shortcut does; transform tweens move real transforms.

#include <benchmark/benchmark.h>

#include "bench/BenchMain.h"

#include <memory>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/TweenManager.h"
#include "engine/tweens/Tweens.h"

using namespace engine;

namespace {

constexpr float FRAME = 1.0f / 60.0f;

void ReportPerTween(benchmark::State& state, int count) {
    state.SetItemsProcessed(state.iterations() * count);
    // An inverted rate of (tweens stepped / 1e9) per second reads as nanoseconds per tween.
    state.counters["ns_per_tween"] = benchmark::Counter(static_cast<double>(state.iterations()) * count * 1e-9,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Float value tweens that loop forever, so the population stays constant.
void BM_FloatTweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    TweenManager::KillAll();
    std::vector<float> values(static_cast<std::size_t>(count), 0.0f);
    for (int i = 0; i < count; ++i) {
        float* value = &values[static_cast<std::size_t>(i)];
        Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, 1.0f + i % 7)
            ->SetLoops(-1, LoopType::Yoyo)
            .SetEase(Ease::InOutSine);
    }
    TweenManager::Update(FRAME, FRAME); // start them all: the first update reads start values
    for (auto _ : state) {
        TweenManager::Update(FRAME, FRAME);
        benchmark::DoNotOptimize(values.data());
    }
    ReportPerTween(state, count);
    TweenManager::KillAll();
}

// World moves of transforms in a shallow hierarchy (each under a moving parent).
void BM_TransformMoves(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    TweenManager::KillAll();
    std::vector<std::unique_ptr<Transform>> transforms;
    transforms.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        transforms.push_back(std::make_unique<Transform>());
        Tweens::LocalMove(*transforms.back(), {static_cast<float>(i % 13), 2.0f, 0.0f}, 2.0f)
            ->SetLoops(-1, LoopType::Yoyo)
            .SetEase(Ease::OutQuad);
    }
    TweenManager::Update(FRAME, FRAME);
    for (auto _ : state) {
        TweenManager::Update(FRAME, FRAME);
        benchmark::DoNotOptimize(transforms.data());
    }
    ReportPerTween(state, count);
    TweenManager::KillAll();
}

// Looping sequences of a punch and a move, like the ticket button's pulse.
void BM_Sequences(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    TweenManager::KillAll();
    std::vector<std::unique_ptr<Transform>> transforms;
    transforms.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        transforms.push_back(std::make_unique<Transform>());
        Transform& t = *transforms.back();
        auto sequence = Tweens::NewSequence();
        sequence->Append(*Tweens::PunchScale(t, {0.2f, 0.2f, 0.2f}, 0.5f, 10, 1.0f))
            .Append(Tweens::LocalMoveX(t, 1.0f, 0.5f)->SetEase(Ease::Linear))
            .AppendInterval(0.25f);
        sequence->SetLoops(-1);
    }
    TweenManager::Update(FRAME, FRAME);
    for (auto _ : state) {
        TweenManager::Update(FRAME, FRAME);
        benchmark::DoNotOptimize(transforms.data());
    }
    ReportPerTween(state, count);
    TweenManager::KillAll();
}

} // namespace

BENCHMARK(BM_FloatTweens)->Arg(1000)->Arg(10000);
BENCHMARK(BM_TransformMoves)->Arg(1000)->Arg(10000);
BENCHMARK(BM_Sequences)->Arg(1000)->Arg(10000);

HEARTLINE_BENCHMARK_MAIN()
