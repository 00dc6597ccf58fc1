// The chapter graph on the offscreen backend at 1920x1080: building and laying out the
// largest route of a story of the full size (chapter 11: 21 sections with forks, shared
// sections, a dummy and game-over endings), and one frame of that graph in its scroll view
// while it scrolls. With CHAPTER_GRAPH_SHOTS=/some/folder it also writes two pictures
// there: a small graph with every node state and the legend, and the largest route
// scrolled to its middle.
#include <benchmark/benchmark.h>

#include "bench/BenchMain.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/views/AppViews.h"
#include "chapters/graph/ChapterGraphPrefab.h"
#include "chapters/graph/ChapterSelectNodeBehaviour.h"
#include "chapters/graph/ChapterSelectionGraphBehaviour.h"
#include "engine/app/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Canvas.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RectTransform.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "records/ChapterRecordModel.h"
#include "tests/game/support/SeedChapterGraph.h"
#include "ui/UIStyle.h"
#include "ui/theme/UITheme.h"

using namespace engine;

namespace {

constexpr Vector2 VIEW_SIZE {1760.0f, 820.0f};

struct ChapterGraphBench {
    SceneManager scenes;
    Scene* scene = nullptr;
    RectTransform* canvas = nullptr;
    std::unique_ptr<OffscreenBackend> backend = OffscreenBackend::Create(1920, 1080);

    ChapterGraphBench() {
        Log::SetStderrEnabled(false);
        scenes.RegisterScene("ChapterGraph", [](Scene&) {});
        scene = scenes.LoadScene("ChapterGraph");
        AppViews::BuildDuskBackdrop(*scene);
        GameObject* canvasObject = AppViews::AddCanvas(*scene, "Canvas");
        canvas = dynamic_cast<RectTransform*>(canvasObject->transform());
        canvas->SetSizeDelta({1920.0f, 1080.0f});
        Step();
    }
    void Step() {
        Time::BeginFrame(1.0f / 60.0f);
        RunFrame(scenes);
    }
    void Draw() {
        RenderSystem::Render(*backend);
        backend->Present();
    }
    ChapterGraphPrefab::GraphView Route(ChapterNodeModel* start, Vector2 position = {0.0f, -40.0f},
                                        Vector2 size = VIEW_SIZE) {
        ChapterGraphPrefab::GraphView view = ChapterGraphPrefab::BuildGraphView(canvas, "GraphView", position, size);
        view.graph->Build(start);
        return view;
    }
    void Title(const std::string& text) {
        RectTransform* rect = UIStyle::AddRect(canvas, "Title", {0.0f, 470.0f}, {1200.0f, 90.0f});
        UIStyle::AddLabel(rect, text, UITheme::SCREEN_TITLE_SIZE, Color::White(), true);
    }
};

// Every node state on one small route, coloured as the chapter selection does it.
void ChapterGraphStatesShot(const std::string& folder) {
    ChapterGraphBench world;
    std::vector<std::unique_ptr<ChapterNodeModel>> nodes;
    auto add = [&](int section, ChapterNodeType type, bool gameOver) {
        nodes.push_back(std::make_unique<ChapterNodeModel>(ChapterID(1, section), type));
        std::vector<EndingInfo> endings {EndingInfo("end", ChapterID(1, section + 1), StoryEndingType::STAGE_CLEAR)};
        if (gameOver) endings.emplace_back("over", ChapterID(-1, -1), StoryEndingType::GAME_OVER);
        nodes.back()->SetEndingInfos(endings);
        return nodes.back().get();
    };
    auto *s1 = add(1, ChapterNodeType::Main, false), *s2 = add(2, ChapterNodeType::Main, true),
         *s3 = add(3, ChapterNodeType::Main, false), *s4 = add(4, ChapterNodeType::Main, false),
         *s5 = add(5, ChapterNodeType::Main, true), *s6 = add(6, ChapterNodeType::Ending_Good, false),
         *s7 = add(7, ChapterNodeType::Ending_Bad, false);
    s1->ChildNodes() = {s2};
    s2->ChildNodes() = {s3, s4};
    s3->ChildNodes() = {s5};
    s4->ChildNodes() = {s5};
    s5->ChildNodes() = {s6, s7};
    world.Title("Chapter 1");
    ChapterGraphPrefab::GraphView view = world.Route(s1, {0.0f, 40.0f}, {1760.0f, 640.0f});
    std::vector<std::unique_ptr<ChapterRecordModel>> entries;
    auto entry = [&](int section, bool available, bool finished, bool started) {
        entries.push_back(std::make_unique<ChapterRecordModel>(ChapterID(1, section)));
        entries.back()->SetIsAvailable(available);
        entries.back()->SetIsFinish(finished);
        entries.back()->SetIsUnlock(started);
    };
    entry(1, true, true, true);
    entry(2, true, true, true);
    entry(3, true, false, true);
    entry(4, true, false, false);
    view.graph->SetNode(entries);
    view.graph->GetNode(ChapterID(1, 4))->ShowDiamond(true);
    for (ChapterSelectNodeBehaviour* over : view.graph->DrawnGameOverEndingNodeList()) {
        if (over->ChapterID() == ChapterID(1, 2)) {
            over->SetUnlock(true);
            over->SetAvailable(true);
        }
    }
    ChapterGraphPrefab::BuildLegend(world.canvas, "Legend", {0.0f, -420.0f});
    world.Step();
    world.Draw();
    world.backend->SaveLastFrame(folder + "/chapter-graph-states.png");
}

// The largest route in its scroll view, scrolled to the middle, first section finished.
void ChapterGraphRouteShot(const std::string& folder) {
    SeedChapterGraph seed; // outlives the graphs drawn from it
    ChapterGraphBench world;
    world.Title("Chapter 11");
    ChapterGraphPrefab::GraphView view = world.Route(seed.Start(SeedChapterGraph::LARGEST_ROUTE));
    std::vector<std::unique_ptr<ChapterRecordModel>> entries;
    for (int s = 1; s <= 9; ++s) {
        entries.push_back(std::make_unique<ChapterRecordModel>(ChapterID(11, s)));
        entries.back()->SetIsAvailable(true);
        entries.back()->SetIsFinish(s < 9);
        entries.back()->SetIsUnlock(true);
    }
    view.graph->SetNode(entries);
    world.Step();
    view.scrollRect->SetNormalizedPosition({0.5f, 0.5f});
    world.Step();
    world.Draw();
    world.backend->SaveLastFrame(folder + "/chapter-graph-route.png");
}

void BM_ChapterGraphBuildLargestRoute(benchmark::State& state) {
    SeedChapterGraph seed; // outlives the graphs drawn from it
    ChapterGraphBench world;
    ChapterNodeModel* start = seed.Start(SeedChapterGraph::LARGEST_ROUTE);
    // The screen builds its routes one after another with the node pictures made once;
    // one route stays up so the iterations measure a build with them already made.
    ChapterGraphPrefab::GraphView first = world.Route(seed.Start(1));
    int nodes = 0;
    for (auto _ : state) {
        ChapterGraphPrefab::GraphView view = world.Route(start);
        nodes = view.graph->TotalNodeCount();
        state.PauseTiming();
        GameObject::Destroy(view.root->gameObject());
        world.Step();
        state.ResumeTiming();
    }
    state.counters["nodes"] = nodes;
}
BENCHMARK(BM_ChapterGraphBuildLargestRoute)->Unit(benchmark::kMillisecond);

// The content moves a few units every frame, so every frame is drawn again.
void BM_ChapterGraphScrollFrame(benchmark::State& state) {
    if (const char* folder = std::getenv("CHAPTER_GRAPH_SHOTS")) {
        ChapterGraphStatesShot(folder);
        ChapterGraphRouteShot(folder);
    }
    SeedChapterGraph seed; // outlives the graphs drawn from it
    ChapterGraphBench world;
    ChapterGraphPrefab::GraphView view = world.Route(seed.Start(SeedChapterGraph::LARGEST_ROUTE));
    world.Step();
    world.Draw();
    int frame = 0;
    for (auto _ : state) {
        const float t = static_cast<float>(++frame % 120) / 120.0f;
        view.scrollRect->SetNormalizedPosition({t, 0.5f});
        world.Step();
        world.Draw();
    }
}
BENCHMARK(BM_ChapterGraphScrollFrame)->Unit(benchmark::kMillisecond);

} // namespace

HEARTLINE_BENCHMARK_MAIN()
