// bench-deps: game_lib
// Frames of the story scene. A busy stage built from the story's own templates and the
// shipped art: the lobby behind four characters who blink and talk the whole time, the
// three cameras shaking as the camera-shake command shakes them, and the key CG panning
// in front, started again whenever its pan ends. Measured as the update alone and as
// update plus an offscreen render at 1920x1080, and with the dialogue log open over it
// (twenty lines). Last, the real story scene opened on
// chapter 1 section 1: from its first frame to its first line shown.
#include <benchmark/benchmark.h>

#include "bench/BenchMain.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "chapters/ChapterSelectionController.h"
#include "content/ChapterID.h"
#include "records/GameRecordAssets.h"
#include "records/PlayerPersistentData.h"
#include "content/story/StoryCGModel.h"
#include "content/story/StoryCharacterModel.h"
#include "content/story/StoryContentTypes.h"
#include "content/story/StorySceneModel.h"
#include "dialogue/DialogueManager.h"
#include "dialogue/DialogueSystem.h"
#include "engine/app/AnimatorBindings.h"
#include "engine/app/CommandLine.h"
#include "engine/app/Engine.h"
#include "engine/app/FrameLoop.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/Screen.h"
#include "engine/tweens/TweenManager.h"
#include "story/cameras/CharacterVibrateType.h"
#include "story/cameras/StoryCameraPrefabs.h"
#include "story/cameras/StorySceneCamera.h"
#include "story/cameras/StoryVisualCamera.h"
#include "story/characters/StoryCharacterPrefabs.h"
#include "story/characters/StoryCharacterRuntimeObject.h"
#include "story/controller/StoryLocationPrefab.h"
#include "story/controller/StoryLocationRuntimeObject.h"
#include "story/controls/StoryControlsPrefab.h"
#include "story/controls/StoryDialogueLogBehaviour.h"
#include "dialogue/database/Actor.h"
#include "dialogue/database/DialogueDatabase.h"
#include "dialogue/database/DialogueEntry.h"
#include "dialogue/flow/Subtitle.h"
#include "ui/UIController.h"
#include "ui/UIOverlay.h"
#include "story/presenters/StoryCGBehaviour.h"
#include "story/presenters/StoryPresenterPrefabs.h"
#include "story/stage/CharacterCamera.h"
#include "story/stage/CharacterStagePrefab.h"

namespace {

constexpr float FRAME_DT = 1.0f / 60.0f;
constexpr const char* GENERAL_MODEL =
    "Assets/ScriptableObjects/Story/StorySceneModels/StorySceneModels_General.asset";
constexpr const char* KEY_CG = "Assets/ScriptableObjects/Story/CG/StoryCGModel_CG_CP01_01.asset";
// The four route characters: Ye, Kit, Lam and White.
const std::vector<int> CAST {5, 6, 7, 10};

// The busy stage in a scene of its own, stepped through the engine's frame order.
class StoryStageBench {
public:
    // `panCG`: the CG pans in front of the stage; otherwise it stays parked below the view.
    // `withLog`: the dialogue log's overlay is open in front, holding twenty lines.
    bool Build(std::string& error, bool panCG = true, bool withLog = false) {
        engine::Log::SetStderrEnabled(false);
        engine::Time::Reset();
        engine::TweenManager::KillAll();
        engine::Screen::Reset();
        engine::Screen::SetSize(1920, 1080);
        engine::Random::Seed(5);
        engine::RegisterAnimatorBindings();
        RegisterStoryContentTypes(engine::Assets::System());
        StoryCharacterPrefabs::Register();
        StoryPresenterPrefabs::Register();

        general_ = engine::Assets::LoadNow<StorySceneModel>(GENERAL_MODEL).Shared();
        cgModel_ = engine::Assets::LoadNow<StoryCGModel>(KEY_CG).Shared();
        if (!general_ || !cgModel_) {
            error = "the shipped story models did not load (is GAME_CONTENT_DIR the build's content folder?)";
            return false;
        }
        scenes_.RegisterScene("Story Bench", [](engine::Scene&) {});
        scene_ = scenes_.LoadScene("Story Bench");
        if (!BuildStage(error)) return false;
        Frame(nullptr);  // every object starts
        stage_->ShowCharacters(CAST);
        for (StoryCharacterRuntimeObject* character : cast_) character->SetTalking(true);
        if (panCG) {
            cg_->Show();
        } else {
            cg_->transform()->SetLocalPosition({0.0f, -30.0f, 0.0f});
        }
        if (withLog) OpenLog();
        // Past the entrances and fades: what stays is blinking, talking, shaking and panning.
        for (int i = 0; i < 90; ++i) Frame(nullptr);
        return true;
    }

    // Twenty lines of the cast, long enough to wrap, in the log's overlay.
    void OpenLog() {
        engine::Scene& scene = *scene_;
        scene.CreateGameObject("UIController")->AddComponent<UIController>();
        dialogue::DialogueDatabase database;
        const char* names[] = {"Ye", "Kit", "Lam", "White"};
        for (std::size_t i = 0; i < CAST.size(); ++i) {
            dialogue::Actor actor(CAST[i]);
            actor.SetName(names[i]);
            database.actors.push_back(actor);
        }
        system_.LoadDatabase(std::move(database));
        const StoryControlsPrefab::Log log = StoryControlsPrefab::BuildLog(scene, *scene.CreateGameObject("Log"), system_);
        Frame(nullptr);
        lines_.resize(StoryDialogueLogBehaviour::MAX_ENTRIES, dialogue::DialogueEntry(0));
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            lines_[i].SetDialogueText("The sign says VACANCY again, and the lobby smells of coffee and rain; line " +
                                      std::to_string(i + 1) + " of the evening.");
            dialogue::Subtitle line;
            line.speakerInfo.id = CAST[i % CAST.size()];
            line.dialogueEntry = &lines_[i];
            log.behaviour->OnSubtitleSpoken(line);
        }
        log.behaviour->ShowLogPanel(log.overlay);
    }

    ~StoryStageBench() {
        scenes_.UnloadAll();
        engine::TweenManager::KillAll();
        engine::Screen::Reset();
        engine::Time::Reset();
    }

    void Frame(engine::IRenderBackend* backend) {
        KeepBusy();
        engine::Time::BeginFrame(FRAME_DT);
        engine::RunFrame(scenes_, engine::FrameServices {backend});
    }

    bool AllTalking() const {
        for (StoryCharacterRuntimeObject* character : cast_)
            if (!character->IsTalking()) return false;
        return true;
    }

private:
    bool BuildStage(std::string& error) {
        engine::Scene& scene = *scene_;
        sceneCamera_ = StoryCameraPrefabs::BuildSceneCamera(scene);
        engine::GameObject* location = StoryLocationPrefab::Prefab()->Instantiate(scene);
        auto* locationRuntime = location ? location->GetComponent<StoryLocationRuntimeObject>() : nullptr;
        if (!locationRuntime || general_->StoryLocationModels().empty()) {
            error = "no location to stand in";
            return false;
        }
        locationRuntime->SetLocation(*general_->StoryLocationModels().front());

        stage_ = CharacterStagePrefab::Build(scene);
        for (int id : CAST) {
            std::shared_ptr<const StoryCharacterModel> model;
            for (const auto& candidate : general_->StoryCharacterModels())
                if (candidate && candidate->Id() == id) model = candidate;
            if (!model) {
                error = "character " + std::to_string(id) + " is not in the general model";
                return false;
            }
            engine::GameObject* object = StoryCharacterPrefabs::StageCharacterPrefab()->Instantiate(scene);
            auto* character = object->GetComponent<StoryCharacterRuntimeObject>();
            character->SetCharacterModel(model);
            character->SetDepth(0.1f * static_cast<float>(cast_.size()));
            stage_->AddCharacter(character, id);
            cast_.push_back(character);
        }

        visualCamera_ = StoryCameraPrefabs::BuildVisualCamera(scene);
        engine::Transform* cgRoot = scene.CreateGameObject("Story CG Root", visualCamera_->transform())->transform();
        engine::GameObject* cgObject = StoryPresenterPrefabs::CGPrefab()->Instantiate(*cgRoot);
        cg_ = cgObject->GetComponent<StoryCGBehaviour>();
        cg_->Initialise(*cgModel_, 19.2f, 10.8f);
        return true;
    }

    // The shake and the pan run for as long as the benchmark does.
    void KeepBusy() {
        if (Frames() == 0) return;
        if (!sceneCamera_->IsAnimating()) {
            const VibrateArg& shake = CharacterVibrateType::Get(CharacterVibrateType::Level::LARGE);
            sceneCamera_->Vibrate(shake);
            stage_->Vibrate(shake);
            visualCamera_->Vibrate(shake);
        }
        if (cg_->Sequence() && !cg_->Sequence()->IsPlaying()) cg_->Show();
    }

    int Frames() const { return engine::Time::FrameCount(); }

    engine::SceneManager scenes_;
    engine::Scene* scene_ = nullptr;
    std::shared_ptr<const StorySceneModel> general_;
    std::shared_ptr<const StoryCGModel> cgModel_;
    StorySceneCamera* sceneCamera_ = nullptr;
    CharacterCamera* stage_ = nullptr;
    StoryVisualCamera* visualCamera_ = nullptr;
    StoryCGBehaviour* cg_ = nullptr;
    std::vector<StoryCharacterRuntimeObject*> cast_;
    dialogue::DialogueSystem system_;
    std::vector<dialogue::DialogueEntry> lines_;
};

// range(0): 0 for the update alone, 1 to draw each frame offscreen at 1920x1080 too,
// 2 to draw it with the CG parked below the view (the stage and location alone, for the
// split of the drawing cost).
void BM_StoryStageFrame(benchmark::State& state) {
    const bool render = state.range(0) != 0;
    const bool panCG = state.range(0) != 2;
    std::unique_ptr<engine::OffscreenBackend> backend;
    if (render) {
        backend = engine::OffscreenBackend::Create(1920, 1080);
        if (!backend) {
            state.SkipWithError("no offscreen renderer");
            return;
        }
    }
    StoryStageBench bench;
    std::string error;
    if (!bench.Build(error, panCG)) {
        state.SkipWithError(error.c_str());
        return;
    }
    if (!bench.AllTalking()) {
        state.SkipWithError("the characters are not talking");
        return;
    }
    for (auto _ : state) bench.Frame(backend.get());
    // STORY_BENCH_FRAME=file.png keeps the last frame drawn, to check what was measured.
    if (const char* file = std::getenv("STORY_BENCH_FRAME"); file && backend) backend->SaveLastFrame(file);
    state.SetLabel(std::string("4 characters blinking and talking, camera shake, ") + (panCG ? "CG pan" : "no CG") +
                   (render ? ", drawn at 1920x1080" : ", update only"));
}
BENCHMARK(BM_StoryStageFrame)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoryStageFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The busy stage with the dialogue log open in front (twenty lines, scrolled to the
// newest), drawn at 1920x1080: what a frame costs while the player reads back.
void BM_StoryStageFrameWithLog(benchmark::State& state) {
    std::unique_ptr<engine::OffscreenBackend> backend = engine::OffscreenBackend::Create(1920, 1080);
    if (!backend) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    StoryStageBench bench;
    std::string error;
    if (!bench.Build(error, true, true)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) bench.Frame(backend.get());
    if (const char* file = std::getenv("STORY_BENCH_FRAME"); file) backend->SaveLastFrame(file);
    state.SetLabel("busy stage under the dialogue log (20 lines), drawn at 1920x1080");
}
BENCHMARK(BM_StoryStageFrameWithLog)->Unit(benchmark::kMillisecond);

// The game as `game --headless --scene StoryScene --chapter CP01_SE01` starts it, timed
// from the story scene's first frame to the frame its first line shows (start_ms: the
// engine's start before it, which opens the scene). The frames run
// at a fixed 1/60 s, so the game time counts what the scene waits for by design (fades,
// loads arriving a frame later) and the wall time what computing those frames costs.
// `sceneArgs` pick the first scene; `begin`, when given, runs once the engine has started
// and that scene has had its first frames (the request that leads to the story).
void MeasureFirstLine(benchmark::State& state, const std::vector<std::string>& sceneArgs,
                      const std::function<void()>& begin, const char* label) {
    engine::Log::SetStderrEnabled(false);
    const std::string dataDir = (std::filesystem::temp_directory_path() / "bench-story-data").string();
    std::vector<std::string> args {"game", "--headless", "--data-dir", dataDir, "--fixed-dt", "0.0166667"};
    args.insert(args.end(), sceneArgs.begin(), sceneArgs.end());
    double frames = 0.0;
    double gameSeconds = 0.0;
    double costSeconds = 0.0;
    double startSeconds = 0.0;
    for (auto _ : state) {
        std::filesystem::remove_all(dataDir);
        // Each run is a new player in a new process: the run's records start anew (a
        // resume point kept from the run before would ask to continue and wait).
        for (GameRecordAsset* asset : GameRecordAssets::Shared().All()) asset->Reset();
        PlayerPersistentData::isLoaded = false;
        engine::CommandLine commandLine;
        RegisterGameFlags(commandLine);
        std::vector<char*> argv;
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        std::string parseError;
        auto options = commandLine.Parse(static_cast<int>(argv.size()), argv.data(), parseError);
        if (!options) {
            state.SkipWithError(("the command line did not parse: " + parseError).c_str());
            return;
        }
        engine::Engine engine(*options);
        RegisterGameScenes(engine);
        bool lineShown = false;
        engine::Connection line =
            dialogue::DialogueManager::Instance().OnConversationLine().Subscribe([&](dialogue::Subtitle&) { lineShown = true; });
        const auto launch = std::chrono::steady_clock::now();
        if (!engine.Start()) {
            state.SkipWithError("the game did not start");
            return;
        }
        startSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - launch).count();
        if (begin) {
            for (int i = 0; i < 3; ++i) engine.Step();
            begin();
        }
        const double startTime = engine::Time::UnscaledTime();
        const auto start = std::chrono::steady_clock::now();
        int count = 0;
        while (!lineShown && count < 1200) {
            engine.Step();
            ++count;
        }
        const auto end = std::chrono::steady_clock::now();
        if (!lineShown) {
            state.SkipWithError("no line showed within 20 s of game time");
            return;
        }
        frames += count;
        gameSeconds += engine::Time::UnscaledTime() - startTime;
        costSeconds += std::chrono::duration<double>(end - start).count();
        line = {};
        engine.Shutdown();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["frames"] = frames / runs;
    state.counters["game_s"] = gameSeconds / runs;
    state.counters["cost_ms"] = 1000.0 * costSeconds / runs;
    state.counters["start_ms"] = 1000.0 * startSeconds / runs;
    state.SetLabel(label);
}

void BM_StorySceneFirstLine(benchmark::State& state) {
    MeasureFirstLine(state, {"--scene", "StoryScene", "--chapter", "CP01_SE01"}, nullptr,
                     "CP01_SE01, headless, first frame to first line");
}
BENCHMARK(BM_StorySceneFirstLine)->Unit(benchmark::kMillisecond)->Iterations(5);

// A section started from the main menu as its start button or a chapter node starts one
// (ChapterSelectionController::LoadChapter, free for CP01_SE01): the curtain, the loading
// screen (its continue pressed as soon as it can be), the story scene, its intro, the
// first line. game_s counts the authored waits; cost_ms what computing those frames takes.
void BM_ChapterStartToFirstLine(benchmark::State& state) {
    MeasureFirstLine(state, {"--scene", "MainMenuScene", "--tap", "ContinueButton"},
                     [] { ChapterSelectionController::LoadChapter(ChapterID(1, 1)); },
                     "CP01_SE01 from the main menu, headless, request to first line");
}
BENCHMARK(BM_ChapterStartToFirstLine)->Unit(benchmark::kMillisecond)->Iterations(5);

// Every shipped section, from loading the story scene with it (`--chapter`, what a tap on
// its node leads to once the loading screen is done) to its first line's text shown, in
// ms of wall time (cost_ms) and of game time (game_s). The sections are those with a
// scene model in the content folder; none found is an error.
std::vector<std::string> ShippedSections() {
    const char* content = std::getenv("GAME_CONTENT_DIR");
    std::filesystem::path models = std::filesystem::path(content ? content : GAME_CONTENT_DIR) / "story" / "models";
    std::vector<std::string> sections;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(models, error)) {
        const std::string name = entry.path().stem().string();
        const std::string prefix = "StorySceneModels_CP";
        if (name.rfind(prefix, 0) == 0) sections.push_back(name.substr(prefix.size() - 2));
    }
    std::sort(sections.begin(), sections.end());
    return sections;
}

const bool sectionFirstLinesRegistered = [] {
    std::vector<std::string> sections = ShippedSections();
    if (sections.empty()) {
        benchmark::RegisterBenchmark("BM_SectionFirstLine/none", [](benchmark::State& state) {
            for (auto _ : state) {
            }
            state.SkipWithError("no section scene models in the content folder");
        });
    }
    for (const std::string& section : sections) {
        benchmark::RegisterBenchmark(("BM_SectionFirstLine/" + section).c_str(), [section](benchmark::State& state) {
            MeasureFirstLine(state, {"--scene", "StoryScene", "--chapter", section}, nullptr,
                             (section + ", headless, scene load to first line").c_str());
        })->Unit(benchmark::kMillisecond)->Iterations(3);
    }
    return true;
}();

} // namespace

HEARTLINE_BENCHMARK_MAIN()
