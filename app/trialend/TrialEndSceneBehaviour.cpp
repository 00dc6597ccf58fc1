/*
 * Builds the screen at the end of the trial and answers its three buttons. Build makes the
 * services, the backdrop and a canvas with a card, and assigns the buttons to the behaviour while
 * the canvas is inactive; switching the canvas on lets OnEnable subscribe to them. The two page
 * buttons go through the platform services, and the back button loads the main menu scene.
 */
#include "app/trialend/TrialEndSceneBehaviour.h"

#include <string>

#include "app/GameSceneServices.h"
#include "app/localisation/LocalizedLabel.h"
#include "app/mainmenu/MainMenuScene.h"
#include "app/platform/PlatformServices.h"
#include "app/scenes/SceneLoader.h"
#include "app/views/AppViews.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "ui/UIStyle.h"
#include "ui/buttons/AdvancedButton.h"
#include "ui/theme/UITheme.h"

using namespace engine;

void TrialEndSceneBehaviour::OnEnable() {
    // A button that is null gets no subscription, so the list holds at most one connection for
    // each button.
    if (backMenuButton) connections.push_back(backMenuButton->OnClick().Subscribe([this] { BackMenu(); }));
    if (socialPageButton) connections.push_back(socialPageButton->OnClick().Subscribe([this] { OpenSocialPage(); }));
    if (photoPageButton) connections.push_back(photoPageButton->OnClick().Subscribe([this] { OpenPhotoPage(); }));
}

// Emptied here so that enabling the screen again starts from an empty list and does not add a
// second set of handlers.
void TrialEndSceneBehaviour::OnDisable() { connections.clear(); }

void TrialEndSceneBehaviour::OpenSocialPage() {
    // Without a PlatformServices instance the press does nothing. The address is read at each
    // press, so a changed setting takes effect at once.
    if (PlatformServices* platform = PlatformServices::Instance()) platform->OpenURL(platform->socialPageAddress);
}

void TrialEndSceneBehaviour::OpenPhotoPage() {
    if (PlatformServices* platform = PlatformServices::Instance()) platform->OpenURL(platform->photoPageAddress);
}

void TrialEndSceneBehaviour::BackMenu() { SceneLoader::LoadSceneAsync(MainMenuScene::SCENE_NAME, false); }

void TrialEndSceneBehaviour::Build(Scene& scene) {
    GameSceneServices::Build(scene);
    AppViews::BuildDuskBackdrop(scene);

    GameObject* canvasObject = scene.CreateGameObject("TrialEndCanvas");
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>();
    // Kept inactive while it is put together: the behaviour's button pointers are still null when
    // AddComponent returns, and an OnEnable at that point would subscribe to nothing.
    canvasObject->SetActive(false);
    Transform* canvas = canvasObject->transform();
    RectTransform* card = UITheme::AddCard(canvas, "Card", {0.0f, 0.0f}, {1200.0f, 720.0f});
    LocalizedLabel::Add(UIStyle::AddRect(card, "Title", {0.0f, 250.0f}, {1000.0f, 100.0f}), "UI_TRIAL_END_TITLE",
                        UITheme::SCREEN_TITLE_SIZE, UIStyle::ACCENT, LocalizedLabel::Style::Heading);
    LocalizedLabel::Add(UIStyle::AddRect(card, "Message", {0.0f, 80.0f}, {1100.0f, 200.0f}), "UI_TRIAL_END_BODY",
                        UIStyle::BODY_SIZE, UIStyle::INK);
    auto* screen = canvasObject->AddComponent<TrialEndSceneBehaviour>();
    // The two page buttons stand side by side: centres at -260 and 260 with a width of 440 leave a
    // gap of 80 between them.
    screen->socialPageButton = AppViews::AddLabelledButton(card, "SocialPageButton", {-260.0f, -120.0f}, {440.0f, 110.0f},
                                                           UITheme::ButtonKind::Secondary, UIButtonCategory::Default,
                                                           "UI_TRIAL_END_SOCIAL");
    screen->photoPageButton = AppViews::AddLabelledButton(card, "PhotoPageButton", {260.0f, -120.0f}, {440.0f, 110.0f},
                                                          UITheme::ButtonKind::Secondary, UIButtonCategory::Default,
                                                          "UI_TRIAL_END_PHOTOS");
    // The card's only Primary button. Its lower edge is at -270 - 58 = -328, which leaves 32 above
    // the card's edge at -360.
    screen->backMenuButton = AppViews::AddLabelledButton(card, "BackMenuButton", {0.0f, -270.0f}, {560.0f, 116.0f},
                                                         UITheme::ButtonKind::Primary, UIButtonCategory::Default_UI_Back,
                                                         "UI_BACK_TO_MENU");
    // Must stay after the button assignments, as this is what lets OnEnable find them.
    canvasObject->SetActive(true);
}
