/*
 * Routes the back button and the empty-back event to the same main menu load, holding both
 * subscriptions only while the component is enabled.
 */
#include "motel/ui/UIBreedingScene.h"

#include "app/scenes/SceneLoader.h"
#include "engine/ui/Button.h"
#include "ui/UIController.h"

void UIBreedingScene::OnEnable() {
    if (backButton) connections_.push_back(backButton->OnClick().Subscribe([this] { BackToMainMenu(); }));
    connections_.push_back(UIController::OnEmptyBack().Subscribe([this] { BackToMainMenu(); }));
}

void UIBreedingScene::OnDisable() { connections_.clear(); }

void UIBreedingScene::BackToMainMenu() { SceneLoader::LoadSceneAsync(MAIN_MENU_SCENE, false); }
