/*
 * Connects a button's click to loading the motel scene; a null button is ignored.
 */
#include "motel/MotelEntrance.h"

#include "app/scenes/SceneLoader.h"
#include "engine/ui/Button.h"
#include "motel/BreedingScene.h"

void MotelEntrance::Bind(engine::Button* button) {
    if (button) button->OnClick().Subscribe([] { EnterMotel(); }).Release();
}

void MotelEntrance::EnterMotel() { SceneLoader::LoadSceneAsync(BreedingScene::SCENE_NAME, false); }
