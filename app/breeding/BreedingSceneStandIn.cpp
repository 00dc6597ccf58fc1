/*
 * Builds a scene from the shared services, the motel set and a message card, and leads from there
 * back to the main menu. Build adds the component to the card's canvas and hands it the button;
 * OnEnable then subscribes BackMenu to the button's click and to the empty-back event. The
 * connections last until OnDisable, because their handlers hold a plain `this`.
 */
#include "app/breeding/BreedingSceneStandIn.h"

#include "app/GameSceneServices.h"
#include "app/localisation/LocalizedLabel.h"
#include "app/mainmenu/MainMenuScene.h"
#include "app/scenes/SceneLoader.h"
#include "app/views/AppViews.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Button.h"
#include "motel/set/MotelSetPrefab.h"
#include "records/CharacterGiftingController.h"
#include "records/GameRecordAssets.h"
#include "ui/UIController.h"
#include "ui/UIStyle.h"
#include "ui/buttons/AdvancedButton.h"
#include "ui/theme/UITheme.h"

using namespace engine;

void BreedingSceneStandIn::OnEnable() {
    // Without a button the back event below is still subscribed.
    if (backMenuButton) connections.push_back(backMenuButton->OnClick().Subscribe([this] { BackMenu(); }));
    connections.push_back(UIController::OnEmptyBack().Subscribe([this] { BackMenu(); }));
}

void BreedingSceneStandIn::OnDisable() { connections.clear(); }

void BreedingSceneStandIn::BackMenu() { SceneLoader::LoadSceneAsync(MainMenuScene::SCENE_NAME, false); }

void BreedingSceneStandIn::Build(Scene& scene) {
    GameSceneServices::Build(scene);
    // The motel set with its walking figures (in the motel scene this call sits beside its panels).
    MotelSetPrefab::Build(scene, scene.CreateGameObject("CharacterGiftingController")
                                     ->AddComponent<CharacterGiftingController>(
                                         &GameRecordAssets::Shared().characterGiftingRecordAsset,
                                         std::vector<const GiftingItemModel*> {}));

    GameObject* canvasObject = scene.CreateGameObject("BreedingCanvas");
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>();
    // Kept inactive while it is filled. OnEnable looks at backMenuButton a single time, so the
    // button has to be set before the canvas is switched on at the end.
    canvasObject->SetActive(false);
    Transform* canvas = canvasObject->transform();
    // Positions count from the card's centre, whose edges lie at 300 and -300: the title takes 240
    // to 140, the message 120 to -80 and the button -132 to -248.
    RectTransform* card = UITheme::AddCard(canvas, "Card", {0.0f, 0.0f}, {1100.0f, 600.0f});
    LocalizedLabel::Add(UIStyle::AddRect(card, "Title", {0.0f, 190.0f}, {1000.0f, 100.0f}), "BREEDING_STAND_IN_TITLE",
                        UITheme::SCREEN_TITLE_SIZE, UIStyle::ACCENT, LocalizedLabel::Style::Heading);
    LocalizedLabel::Add(UIStyle::AddRect(card, "Message", {0.0f, 20.0f}, {960.0f, 200.0f}), "BREEDING_STAND_IN_BODY",
                        UIStyle::BODY_SIZE, UIStyle::INK);
    auto* screen = canvasObject->AddComponent<BreedingSceneStandIn>();
    screen->backMenuButton = AppViews::AddLabelledButton(card, BACK_BUTTON_NAME, {0.0f, -190.0f}, {560.0f, 116.0f},
                                                         UITheme::ButtonKind::Primary, UIButtonCategory::Default_UI_Back,
                                                         "UI_BACK_TO_MENU");
    canvasObject->SetActive(true);
}
