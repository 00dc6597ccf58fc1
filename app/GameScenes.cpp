#include "app/GameScenes.h"

#include "app/GameRoot.h"
#include "app/audio/AudioManager.h"
#include "app/showcase/DialoguePanelDemo.h"
#include "app/showcase/UIShowcase.h"
#include "app/title/TitleScreen.h"
#include "content/story/StoryContentTypes.h"
#include "dialogue/text/Localization.h"
#include "engine/app/CommandLine.h"
#include "engine/app/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "story/StoryScene.h"
#include "story/commands/StorySceneAudio.h"
#include "story/controller/ChapterNodeAssetType.h"
#include "story/controller/StorySceneController.h"

void RegisterGameFlags(engine::CommandLine& commandLine) {
    commandLine.AddFlag("--language", true, "play this run in a language (en, zh-TW, zh-CN); the stored choice is kept");
    commandLine.AddFlag("--chapter", true, "the section the story scene plays (CP01_SE01); use with --scene StoryScene");
    commandLine.AddFlag("--autoplay", false, "story scene: auto-advance every line and take the first enabled response");
    commandLine.AddFlag("--transcript", true, "story scene: write every shown line and menu to this file");
}

namespace {

// The story scene, with the designers' switches of the command line.
void RegisterStoryScene(engine::Engine& engine) {
    ChapterNodeAssetType::Register(engine::Assets::System());
    StorySceneAudio::Install([](const engine::AudioClip* clip, float fade) { AudioManager::PlayMusic(clip, fade); },
                             [](const engine::AudioClip* clip) { AudioManager::PlaySFX(clip); },
                             [](float fade) { AudioManager::StopMusic(fade); });
    StorySceneController::fallbackMenuScene = TitleScreen::SCENE_NAME;

    const engine::EngineOptions& options = engine.Options();
    if (options.Has("--chapter")) {
        const std::string text = options.Get("--chapter");
        if (std::optional<ChapterID> id = ChapterID::FromIdentifier(text)) {
            StorySceneController::SetCurrentChapterID(*id);
        } else {
            engine::Log::Error("--chapter " + text + " is no section identifier such as CP01_SE01.");
        }
    }
    StoryScene::SetDesignerOptions({options.Has("--autoplay"), options.Get("--transcript")});
    engine.Scenes().RegisterScene(StoryScene::SCENE_NAME, [](engine::Scene& scene) {
        GameRoot::Ensure(scene);
        StoryScene::Build(scene);
    });
}

} // namespace

void RegisterGameScenes(engine::Engine& engine) {
    // Content files name these types in their catalogs, so they go in before any load.
    RegisterStoryContentTypes(engine::Assets::System());

    // A language asked for on the command line is in force before any scene picks one.
    if (engine.Options().Has("--language")) dialogue::Localization::SetLanguage(engine.Options().Get("--language"));

    engine.Scenes().RegisterScene(TitleScreen::SCENE_NAME, TitleScreen::Build);
    RegisterStoryScene(engine);
    RegisterUIShowcase(engine.Scenes());
    RegisterDialoguePanelDemo(engine.Scenes());
}
