// One frame of the chapter selection screen on the offscreen backend at 1920x1080 while a
// node panel scrolls: the screen over the full-size story graph (chapter 4's 17 sections
// with their forks and game-over endings open in its node panel, the other seven chapters'
// panels built and hidden), a player far into the common route, and the panel's content
// moved a step every frame as a drag would. Measured: the frame loop (components, tweens,
// the scroll view) plus a full draw.
#include <benchmark/benchmark.h>

#include "bench/BenchMain.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include "app/localisation/LocalizationAssets.h"
#include "app/views/AppViews.h"
#include "chapters/ChapterSelectionController.h"
#include "chapters/graph/ChapterSelectionGraphBehaviour.h"
#include "chapters/selection/ChapterSelectionPrefab.h"
#include "chapters/selection/ChapterSelectionView.h"
#include "chapters/selection/UIChapterCharacterRouteBehaviour.h"
#include "chapters/selection/UIChapterNodeBehaviour.h"
#include "chapters/selection/UIChapterRoutePanel.h"
#include "engine/app/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/tweens/TweenManager.h"
#include "engine/ui/ScrollRect.h"
#include "records/ChapterRecord.h"
#include "records/ChapterRecordAsset.h"
#include "records/CharacterRelationshipRecord.h"
#include "records/CharacterRelationshipRecordAsset.h"
#include "tests/game/support/SeedChapterGraph.h"
#include "ui/UIController.h"

using namespace engine;

namespace {

constexpr float FRAME = 1.0f / 60.0f;

struct ChapterSelectionBenchScreen {
    SeedChapterGraph seed;
    ChapterRecordAsset chapters;
    CharacterRelationshipRecordAsset relationships;
    SceneManager scenes;
    std::unique_ptr<OffscreenBackend> backend = OffscreenBackend::Create(1920, 1080);
    ChapterSelectionPrefab::Parts screen;
    ScrollRect* scroll = nullptr;

    ChapterSelectionBenchScreen() {
        Log::SetStderrEnabled(false);
        Time::Reset();
        TweenManager::KillAll();
        FarIntoTheCommonRoute();
        scenes.RegisterScene("Bench", [](Scene&) {});
        Scene* scene = scenes.LoadScene("Bench");
        // The menu's dusk backdrop behind the screen, as in the game.
        AppViews::BuildDuskBackdrop(*scene);
        scene->CreateGameObject("UIController")->AddComponent<UIController>()->textTable = LocalizationAssets::UITextTable();
        GameObject* logic = scene->CreateGameObject("Chapter Selection Controller");
        auto* controller = logic->AddComponent<ChapterSelectionController>();
        controller->chapterRecordAsset = &chapters;
        controller->characterRelationshipRecordAsset = &relationships;
        screen = ChapterSelectionPrefab::Build(*scene, controller, nullptr);
        screen.view->commonRouteStartNodes = {seed.Start(1), seed.Start(2), seed.Start(3), seed.Start(4)};
        screen.view->characterRouteStartNodes = {seed.Start(11), seed.Start(12), seed.Start(13), seed.Start(14)};
        Frames(4);
        screen.panel->Show();
        Frames(90);
        screen.panel->uICommonRouteBehaviour->ShowNodePanel(3);
        Frames(150);
        UIChapterNodeBehaviour* panel = screen.panel->uICommonRouteBehaviour->UIChapterNodeBehaviours()[3];
        scroll = panel->gameObject()->GetComponentInChildren<ScrollRect>();
    }
    ~ChapterSelectionBenchScreen() {
        scenes.UnloadAll();
        TweenManager::KillAll();
    }

    void FarIntoTheCommonRoute() {
        ChapterRecord& record = chapters.ChapterRecord();
        record.Reset();
        for (auto [chapter, sections] : {std::pair {1, 8}, {2, 15}, {3, 12}, {4, 17}}) {
            for (int section = 1; section <= sections; ++section) {
                record.SetChapterAvailable(ChapterID(chapter, section), true);
                record.UnlockChapter(ChapterID(chapter, section));
                if (section % 3 != 0) record.FinishChapter(ChapterID(chapter, section));
                if (section % 4 == 0) record.UnlockGameOverEnding(ChapterID(chapter, section));
            }
        }
        record.SetLastPlayedChapter(ChapterID(4, 9));
        relationships.CharacterRelationshipRecord().Reset();
        relationships.CharacterRelationshipRecord().AddCommonRelationship(5, 1, 12);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Time::BeginFrame(FRAME);
            RunFrame(scenes);
        }
    }

    // A frame with the content moved along a slow back-and-forth sweep: drawn in full
    // (the worst case: the first frame, or a window that lost its picture) or, as a
    // scroll is drawn, only where it changed.
    void ScrollFrame(int frame, bool inFull) {
        const float sweep = 0.5f + 0.5f * std::sin(static_cast<float>(frame) * 0.05f);
        if (scroll) scroll->SetNormalizedPosition({sweep, 0.5f});
        Frames(1);
        if (inFull) RenderSystem::Invalidate();
        RenderSystem::Render(*backend);
        backend->Present();
    }
};

void BM_ChapterSelectionFrameWhileANodePanelScrolls(benchmark::State& state) {
    ChapterSelectionBenchScreen screen;
    if (!screen.scroll) {
        state.SkipWithError("the node panel has no scroll view");
        return;
    }
    const bool inFull = state.range(0) != 0;
    state.SetLabel(inFull ? "drawn in full" : "changed area");
    int frame = 0;
    for (auto _ : state) screen.ScrollFrame(frame++, inFull);
    // BENCH_CHAPTER_SELECTION_SCREENSHOT=selection.png keeps the last frame to look at.
    if (const char* path = std::getenv("BENCH_CHAPTER_SELECTION_SCREENSHOT")) screen.backend->SaveLastFrame(path);
}
BENCHMARK(BM_ChapterSelectionFrameWhileANodePanelScrolls)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

HEARTLINE_BENCHMARK_MAIN()
