#include "app/GameScenes.h"

#include "app/showcase/UIShowcase.h"
#include "app/title/TitleScreen.h"
#include "content/story/StoryContentTypes.h"
#include "dialogue/text/Localization.h"
#include "engine/app/CommandLine.h"
#include "engine/app/Engine.h"
#include "engine/assets/Assets.h"
#include "ui/dialogue/DialoguePanelDemo.h"

void RegisterGameFlags(engine::CommandLine& commandLine) {
    commandLine.AddFlag("--language", true, "play this run in a language (en, zh-TW, zh-CN); the stored choice is kept");
}

void RegisterGameScenes(engine::Engine& engine) {
    // Content files name these types in their catalogs, so they go in before any load.
    RegisterStoryContentTypes(engine::Assets::System());

    // A language asked for on the command line is in force before any scene picks one.
    if (engine.Options().Has("--language")) dialogue::Localization::SetLanguage(engine.Options().Get("--language"));

    engine.Scenes().RegisterScene(TitleScreen::SCENE_NAME, TitleScreen::Build);
    RegisterUIShowcase(engine.Scenes());
    RegisterDialoguePanelDemo(engine.Scenes());
}
