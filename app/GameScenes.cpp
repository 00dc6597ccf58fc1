#include "app/GameScenes.h"

#include "app/title/TitleScreen.h"
#include "engine/app/CommandLine.h"
#include "engine/app/Engine.h"

void RegisterGameFlags(engine::CommandLine&) {}

void RegisterGameScenes(engine::Engine& engine) {
    engine.Scenes().RegisterScene(TitleScreen::SCENE_NAME, TitleScreen::Build);
}
