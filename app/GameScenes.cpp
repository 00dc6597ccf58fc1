#include "app/GameScenes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameSceneServices.h"
#include "app/localisation/LocalizationAssets.h"
#include "app/localisation/LocalizationController.h"
#include "app/audio/AudioManager.h"
#include "app/showcase/DialoguePanelDemo.h"
#include "app/showcase/UIShowcase.h"
#include "app/title/TitleScreen.h"
#include "content/story/StoryContentTypes.h"
#include "dialogue/DialogueManager.h"
#include "dialogue/text/Localization.h"
#include "records/GameRecordAssets.h"
#include "engine/app/CommandLine.h"
#include "engine/app/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "story/StoryScene.h"
#include "story/context/StorySceneContext.h"
#include "story/controller/ChapterNodeAssetType.h"

void RegisterGameFlags(engine::CommandLine& commandLine) {
    commandLine.AddFlag("--language", true, "play this run in a language (en, zh-TW, zh-CN); the stored choice is kept");
    commandLine.AddFlag("--chapter", true, "the section the story scene plays (CP01_SE01); use with --scene StoryScene");
    commandLine.AddFlag("--autoplay", false, "story scene: auto-advance every line and take the first enabled response");
    commandLine.AddFlag("--transcript", true, "story scene: write every shown line and menu to this file");
}

namespace {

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
    context->audio = {[](const engine::AudioClip* clip, float fade) { AudioManager::PlayMusic(clip, fade); },
                      [](const engine::AudioClip* clip) { AudioManager::PlaySFX(clip); },
                      [](float fade) { AudioManager::StopMusic(fade); }};
    context->fallbackMenuScene = TitleScreen::SCENE_NAME;
    context->designerOptions = {options.Has("--autoplay"), options.Get("--transcript")};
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

void RegisterStoryScene(engine::SceneManager& scenes, const engine::EngineOptions& options) {
    ChapterNodeAssetType::Register(engine::Assets::System());
    std::shared_ptr<StorySceneContext> context = MakeStoryContext(options);
    scenes.RegisterScene(StoryScene::SCENE_NAME, [context](engine::Scene& scene) {
        GameSceneServices::Build(scene);
        // The names of the shipped table, in every language (looked up when a name is switched).
        if (!context->displayNameTextTable) context->displayNameTextTable = LocalizationAssets::DisplayNameTextTable();
        StoryScene::Build(scene, *context);
    });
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

void RegisterGameScenes(engine::SceneManager& scenes, const engine::EngineOptions& options) {
    // Content files name these types in their catalogs, so they go in before any load.
    RegisterStoryContentTypes(engine::Assets::System());

    // A language asked for on the command line is in force before any scene picks one;
    // one the game does not offer is named in a warning and the run chooses as without it.
    if (options.Has("--language")) SetAskedLanguage(options.Get("--language"));

    scenes.RegisterScene(TitleScreen::SCENE_NAME, TitleScreen::Build);
    RegisterStoryScene(scenes, options);
    RegisterUIShowcase(scenes);
    RegisterDialoguePanelDemo(scenes);
}
