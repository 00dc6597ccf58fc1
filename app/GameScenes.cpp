#include "app/GameScenes.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/GameRoot.h"
#include "app/GameSceneServices.h"
#include "app/audio/AudioController.h"
#include "app/settings/GameSettingsPanel.h"
#include "app/settings/GameSettingsView.h"
#include "app/designer/DesignerScene.h"
#include "app/designer/DesignerSwitches.h"
#include "app/designer/ScriptedTaps.h"
#include "app/scenes/SceneLoader.h"
#include "app/views/AppViews.h"
#include "app/localisation/LocalizationAssets.h"
#include "app/localisation/LocalizationController.h"
#include "app/audio/AudioManager.h"
#include "app/showcase/DialoguePanelDemo.h"
#include "app/showcase/UIShowcase.h"
#include "app/mainmenu/MainMenuScene.h"
#include "app/start/StartScene.h"
#include "app/trialend/TrialEndSceneBehaviour.h"
#include "content/story/StoryContentTypes.h"
#include "economy/luckydraw/LuckyDrawItemModel.h"
#include "content/story/StorySceneModel.h"
#include "dialogue/DialogueManager.h"
#include "dialogue/text/Localization.h"
#include "economy/HouseAdvert.h"
#include "records/GameRecordAssets.h"
#include "engine/app/CommandLine.h"
#include "engine/app/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "story/StoryScene.h"
#include "motel/BreedingScene.h"
#include "story/controls/StoryControlsPrefab.h"
#include "story/controls/UIStorySceneControlBar.h"
#include "story/context/StorySceneContext.h"
#include "story/controller/ChapterNodeAssetType.h"
#include "economy/gifting/GiftingItemCatalog.h"
#include "engine/render/Canvas.h"
#include "ui/UIOverlayDefault.h"
#include "ui/dialogue/UIDialoguePanel.h"

void RegisterGameFlags(engine::CommandLine& commandLine) {
    commandLine.AddFlag("--language", true, "play this run in a language (en, zh-TW, zh-CN); the stored choice is kept");
    commandLine.AddFlag("--chapter", true, "the section the story scene plays (CP01_SE01); use with --scene StoryScene");
    commandLine.AddFlag("--autoplay", false, "story scene: auto-advance every line and take the first enabled response");
    commandLine.AddFlag("--transcript", true, "story scene: write every shown line and menu to this file");
    commandLine.AddFlag("--exit-at-route-choice", false, "story scene: play on through other endings; quit once the route choice shows after the common route");
    commandLine.AddFlag("--exit-at-end", false, "story scene: quit (status 0) once the section has ended and its follow-up shows");
    commandLine.AddFlag("--tap", true, "press the named button at a time of the run: NAME[@SECONDS]; repeatable");
    commandLine.AddFlag("--panel", true, "open a panel of the main menu, or the story scene, when it starts (Settings)");
    commandLine.AddFlag("--adverts", true, "what the house adverts answer: ready (default), unavailable, skip");
    commandLine.AddFlag("--clock-offset", true, "move the game's wall clock by HOURS (a real number, may be negative)");
    // --- designer entrance ---
    commandLine.AddFlag("--keep-pressing", true, "after the --tap taps, press the named button whenever it shows, for the whole run; repeatable");
    commandLine.AddFlag("--type", true, "tap the named text field and type into it: NAME=TEXT[@SECONDS]; repeatable");
    // --- end designer entrance ---
    // The designer scene's switches (--designer-settings).
    DesignerScene::RegisterFlags(commandLine);
}

namespace {

// --clock-offset HOURS: the wall clock the daily rewards and the motel read, moved for
// designers and tests. Text that is not a number of hours (or lies beyond a century)
// is named in an error and the clock stays as it is.
void ApplyClockOffset(const std::string& text) {
    constexpr double CENTURY_HOURS = 100.0 * 366.0 * 24.0;
    char* end = nullptr;
    const double hours = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(hours) || std::fabs(hours) > CENTURY_HOURS) {
        engine::Log::Error("--clock-offset " + text + " is not a number of hours; the clock is not moved.");
        return;
    }
    engine::WallClock::SetOffset(std::chrono::seconds{std::llround(hours * 3600.0)});
    engine::Log::Info("The wall clock is moved by " + text + " hours.");
}

// The story scene's context for the whole run, from the command line: the section, the
// designers' switches, the game's runtime, records and audio, and the way back. It is
// active from the start, so whatever picks a section before the scene loads sets it.
std::shared_ptr<StorySceneContext> MakeStoryContext(const engine::EngineOptions& options) {
    auto context = std::make_shared<StorySceneContext>();
    GameRecordAssets& records = GameRecordAssets::Shared();
    context->dialogueSystem = &dialogue::DialogueManager::Instance();
    context->dialogueDatabaseRecordAsset = &records.dialogueDatabaseRecordAsset;
    context->chapterRecordAsset = &records.chapterRecordAsset;
    context->characterRelationshipRecordAsset = &records.characterRelationshipRecordAsset;
    context->characterGiftingRecordAsset = &records.characterGiftingRecordAsset;
    context->storyResumeRecordAsset = &records.storyResumeRecordAsset;
    context->playerAccountRecordAsset = &records.playerAccountRecordAsset;
    context->audio = {[](const engine::AudioClip* clip, float fade) { AudioManager::PlayMusic(clip, fade); },
                      [](const engine::AudioClip* clip) { AudioManager::PlaySFX(clip); },
                      [](float fade) { AudioManager::StopMusic(fade); }};
    context->fallbackMenuScene = StartScene::SCENE_NAME;
    context->loadScene = [](const std::string& scene, bool useLoadingScene) {
        SceneLoader::LoadSceneAsync(scene, useLoadingScene);
    };
    // A section is shipped when its scene model is in the content catalogs.
    context->hasSection = [](const ChapterID& id) {
        return engine::Assets::System().Catalog().Find(StorySceneModel::Address(id)) != nullptr;
    };
    context->designerOptions = {options.Has("--autoplay"), options.Get("--transcript"), options.Has("--exit-at-end"),
                                options.Has("--exit-at-route-choice")};
    if (options.Has("--chapter")) {
        const std::string text = options.Get("--chapter");
        if (std::optional<ChapterID> id = ChapterID::FromIdentifier(text)) {
            context->chapterID = *id;
        } else {
            engine::Log::Error("--chapter " + text + " is no section identifier such as CP01_SE01.");
        }
    }
    context->Activate();
    return context;
}

// The game's settings pop-up over the story's screen, hidden until the control bar's
// settings button shows it: on a canvas of its own above the story's controls and overlays
// (the dialogs still draw over it).
UIOverlayDefault* BuildStorySettingsPanel(engine::Scene& scene, bool openAtStart) {
    engine::GameObject* canvas =
        AppViews::AddCanvas(scene, "Story Settings Canvas", StoryControlsPrefab::OVERLAY_SORT_ORDER + 1);
    engine::GameObject* root = GameRoot::Ensure(scene);
    AudioController* audio = root ? root->GetComponentInChildren<AudioController>(true) : nullptr;
    GameSettingsPanel::Parts parts = GameSettingsPanel::Build(canvas->transform(), audio, GameSceneServices::Find(scene).localization);
    parts.view->openAtStart = openAtStart;
    for (UIStorySceneControlBar* bar : scene.FindObjectsOfType<UIStorySceneControlBar>(true)) bar->settingPanel = parts.overlay;
    return parts.overlay;
}

// `panel`: the --panel of the command line, taken by the first screen that opens it.
engine::SceneBuilder StorySceneBuilder(const engine::EngineOptions& options, std::shared_ptr<std::string> panel) {
    ChapterNodeAssetType::Register(engine::Assets::System());
    std::shared_ptr<StorySceneContext> context = MakeStoryContext(options);
    return [context, panel](engine::Scene& scene) {
        GameSceneServices::Build(scene);
        // The names of the shipped table, in every language (looked up when a name is switched).
        if (!context->displayNameTextTable) context->displayNameTextTable = LocalizationAssets::DisplayNameTextTable();
        // The intro banner's chapter titles.
        if (!context->chapterTitlesTextTable) context->chapterTitlesTextTable = LocalizationAssets::ChapterTitlesTextTable();
        StoryScene::Build(scene, *context);
        const bool openSettings = *panel == "Settings";
        if (openSettings) panel->clear();
        BuildStorySettingsPanel(scene, openSettings);
    };
}

void SetAskedLanguage(const std::string& code) {
    std::vector<std::string> offered = LocalizationController::OfferedLanguages(LocalizationAssets::UITextTable().get());
    if (std::find(offered.begin(), offered.end(), code) != offered.end()) {
        dialogue::Localization::SetLanguage(code);
        return;
    }
    std::string names;
    for (const std::string& language : offered) names += (names.empty() ? "" : ", ") + language;
    engine::Log::Warning("--language " + code + " is not a language the game offers (" + names +
                         "); the language is chosen as if it had not been given.");
}

} // namespace

void RegisterGameScenes(engine::Engine& engine) { RegisterGameScenes(engine.Scenes(), engine.Options()); }

// The designers' taps of the command line; a malformed one is reported and left out.
std::vector<ScriptedTaps::Tap> TapsOf(const engine::EngineOptions& options) {
    std::vector<ScriptedTaps::Tap> taps;
    for (const std::string& text : options.GetAll("--tap")) {
        if (std::optional<ScriptedTaps::Tap> tap = ScriptedTaps::Parse(text)) taps.push_back(*tap);
        else engine::Log::Error("--tap " + text + " is no NAME or NAME@SECONDS.");
    }
    // --- designer entrance: --type NAME=TEXT@SECONDS, among the taps by time ---
    std::vector<ScriptedTaps::Tap> typings;
    for (const std::string& text : options.GetAll("--type")) {
        if (std::optional<ScriptedTaps::Tap> typing = ScriptedTaps::ParseTyping(text)) typings.push_back(*typing);
        else engine::Log::Error("--type is no NAME=TEXT or NAME=TEXT@SECONDS.");
    }
    taps = ScriptedTaps::Merge(std::move(taps), typings);
    // --- end designer entrance ---
    for (const std::string& name : options.GetAll("--keep-pressing")) taps.push_back({name, 0.0f, std::nullopt, true});
    return taps;
}

// Every scene of the game is built with the designers' switches around it.
engine::SceneBuilder WithSwitches(std::vector<ScriptedTaps::Tap> taps, engine::SceneBuilder build) {
    return [taps = std::move(taps), build = std::move(build)](engine::Scene& scene) {
        DesignerSwitches::Ensure(scene, taps);
        build(scene);
    };
}

void RegisterGameScenes(engine::SceneManager& scenes, const engine::EngineOptions& options) {
    // Content files name these types in their catalogs, so they go in before any load.
    RegisterStoryContentTypes(engine::Assets::System());
    // The gift item catalogue (economy/gifting).
    GiftingItemCatalog::RegisterLoader(engine::Assets::System());
    LuckyDrawItemModel::Register(engine::Assets::System());

    // A language asked for on the command line is in force before any scene picks one;
    // one the game does not offer is named in a warning and the run chooses as without it.
    if (options.Has("--language")) SetAskedLanguage(options.Get("--language"));
    if (options.Has("--adverts")) {
        const std::string adverts = options.Get("--adverts");
        if (std::optional<HouseAdvert::Mode> mode = HouseAdvert::ParseMode(adverts)) {
            HouseAdvert::SetLaunchMode(*mode);
        } else {
            engine::Log::Error("--adverts " + adverts + " is none of ready, unavailable, skip; adverts stay ready.");
        }
    }

    if (options.Has("--clock-offset")) ApplyClockOffset(options.Get("--clock-offset"));

    const std::vector<ScriptedTaps::Tap> taps = TapsOf(options);
    // The start scene comes first: it is where the game starts.
    scenes.RegisterScene(StartScene::SCENE_NAME, WithSwitches(taps, StartScene::Build));
    // --panel opens its panel on the first visit of a screen that has it only.
    auto panel = std::make_shared<std::string>(options.Get("--panel"));
    scenes.RegisterScene(MainMenuScene::SCENE_NAME, WithSwitches(taps, [panel](engine::Scene& scene) {
        MainMenuScene::Build(scene, std::exchange(*panel, std::string()));
    }));
    scenes.RegisterScene(StoryScene::SCENE_NAME, WithSwitches(taps, StorySceneBuilder(options, panel)));
    scenes.RegisterScene(TrialEndSceneBehaviour::SCENE_NAME, WithSwitches(taps, TrialEndSceneBehaviour::Build));
    // The motel: its operations and panels over the motel set.
    scenes.RegisterScene(BreedingScene::SCENE_NAME, WithSwitches(taps, BreedingScene::Build));
    scenes.RegisterScene(UIShowcase::SCENE_NAME, WithSwitches(taps, UIShowcase::Build));
    scenes.RegisterScene(DialoguePanelDemo::SCENE_NAME, WithSwitches(taps, DialoguePanelDemo::Build));
    // The designers' screen: the spreadsheet download and the debug tools.
    scenes.RegisterScene(DesignerScene::SCENE_NAME, WithSwitches(taps, DesignerScene::Builder(options)));
}
