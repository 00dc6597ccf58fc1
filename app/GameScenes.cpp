#include "app/GameScenes.h"

#include "app/title/TitleScreen.h"
#include "content/story/StoryContentTypes.h"
#include "engine/app/CommandLine.h"
#include "engine/app/Engine.h"
#include "engine/assets/Assets.h"
#include "ui/dialogue/DialoguePanelDemo.h"

void RegisterGameFlags(engine::CommandLine&) {}

void RegisterGameScenes(engine::Engine& engine) {
    // Content files name these types in their catalogs, so they go in before any load.
    RegisterStoryContentTypes(engine::Assets::System());

    engine.Scenes().RegisterScene(TitleScreen::SCENE_NAME, TitleScreen::Build);
    RegisterDialoguePanelDemo(engine.Scenes());
}
