/*
 * Assembles the main menu's guided tour and the objects that run at its start. BuildTour dims an
 * area of the menu and lays arrows, a finger and a next button on a canvas of their own.
 * BuildReview makes two review dialogs and their character pictures. Build joins these on one
 * owner object, making the tour first because the start behaviour holds a pointer to it.
 */
#include "app/mainmenu/MainMenuGuidePrefab.h"

#include <string>

#include "app/mainmenu/PreMainMenuBehaviour.h"
#include "app/mainmenu/StoreReviewBehaviour.h"
#include "app/mainmenu/TrackingPermissionBehaviour.h"
#include "app/mainmenu/TutorialMainMenu.h"
#include "app/mainmenu/UIAskReviewBehaviour.h"
#include "app/views/AppViews.h"
#include "engine/animator/Animator.h"
#include "engine/animator/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Image.h"
#include "records/GameRecordAssets.h"
#include "ui/UIDialogPrefabs.h"
#include "ui/UIDialog_AskConfirm.h"
#include "ui/UIStyle.h"
#include "ui/buttons/AdvancedButton.h"
#include "ui/theme/UITheme.h"

using namespace engine;

namespace {

constexpr Color DIMMER = {0.04f, 0.02f, 0.07f, 0.72f};

// Adds a picture that takes no part in raycasts, so it does not catch presses meant for a button
// beneath it.
Image* AddPicture(Transform* parent, const char* name, Vector2 position, Vector2 size, const std::string& file) {
    RectTransform* rect = UIStyle::AddRect(parent, name, position, size);
    auto* image = rect->gameObject()->AddComponent<Image>(AppViews::ContentSprite(file));
    image->SetRaycastTarget(false);
    return image;
}

// Works on two places: the dimmer image goes on an object the menu already has, while the arrows,
// finger, button, animator and tour go on the new canvas. The areas are passed on as plain
// pointers, so the menu's objects must outlive their use by the tour.
TutorialMainMenu* BuildTour(Scene& scene, const MainMenuGuidePrefab::Areas& areas) {
    auto* dimmer = areas.dimmer->gameObject()->AddComponent<Image>();
    dimmer->SetColor(DIMMER);
    // The dimmer darkens the area without catching presses itself.
    dimmer->SetRaycastTarget(false);

    GameObject* canvasObject = AppViews::AddCanvas(scene, "TutorialCanvas", MainMenuGuidePrefab::TUTORIAL_CANVAS_ORDER);
    auto* canvas = canvasObject->GetComponent<Canvas>();
    Transform* parent = canvasObject->transform();
    // The arrows frame the start button of the left column (the start group stands at
    // x -560, its button 140 above the group's centre at y -120).
    Image* left = AddPicture(parent, "ArrowLeft", {-905.0f, 20.0f}, {110.0f, 110.0f}, "art/ui/tutorial/arrow.png");
    Image* right = AddPicture(parent, "ArrowRight", {-215.0f, 20.0f}, {110.0f, 110.0f}, "art/ui/tutorial/arrow.png");
    // A negative x scale mirrors the picture, so one arrow file serves both sides.
    right->transform()->SetLocalScale({-1.0f, 1.0f, 1.0f});
    AdvancedButton* next = AppViews::AddLabelledButton(parent, MainMenuGuidePrefab::NEXT_BUTTON_NAME, {0.0f, -440.0f},
                                                       {300.0f, 104.0f}, UITheme::ButtonKind::Primary,
                                                       UIButtonCategory::Default, "UI_TUTORIAL_NEXT");
    // Placed relative to the next button at (0, -440): 120 to its right and 110 above. Move the
    // two together.
    Image* finger = AddPicture(parent, "Finger", {120.0f, -330.0f}, {112.0f, 144.0f}, "art/ui/tutorial/finger.png");

    auto* animator = canvasObject->AddComponent<Animator>();
    // Loaded at once, so the animator has its controller before the tour is given the animator.
    animator->SetController(Assets::LoadNow<AnimatorController>(MainMenuGuidePrefab::TUTORIAL_CONTROLLER).Shared());

    auto* tour = canvasObject->AddComponent<TutorialMainMenu>();
    tour->tutorialCanvas = canvas;
    // The same shared record that Build gives the start behaviour, so both work on one state.
    tour->chapterRecordAsset = &GameRecordAssets::Shared().chapterRecordAsset;
    tour->tutorialUITransform = areas.dimmer;
    tour->consumableBarTransform = areas.consumableBar;
    tour->mainUITransform = areas.mainUI;
    tour->coreButtonsTransform = areas.coreButtons;
    tour->characterUITransform = areas.characterUI;
    tour->animator = animator;
    tour->nextButton = next;
    // This image sits on the menu's dimmer object, unlike the arrows and the finger, which belong
    // to the tutorial canvas.
    tour->backgroundImage = dimmer;
    tour->arrowLeftImage = left;
    tour->arrowRightImage = right;
    tour->fingerImage = finger;
    return tour;
}

// A review prompt: an ask-confirm dialog of the menu's own with the character beside it.
UIAskReviewBehaviour* BuildReviewDialog(Transform* parent, const char* name) {
    GameObject* dialogObject = UIDialogPrefabs::BuildAskConfirm(parent);
    dialogObject->SetName(name);
    auto* dialog = dialogObject->GetComponent<UIDialog_AskConfirm>();
    // Should the object carry no ask-confirm component, the picture hangs on the dialog's root
    // instead of its panel.
    Transform* panel = dialog ? dialog->panelImageTransform : dialogObject->transform();
    RectTransform* pictureRect = UIStyle::AddRect(panel, "Character", {-560.0f, 0.0f}, {360.0f, 400.0f});
    // Created without a sprite; the review component receives the image and its fitter so that a
    // character can be put in later.
    auto* picture = pictureRect->gameObject()->AddComponent<Image>();
    picture->SetRaycastTarget(false);
    auto* fitter = pictureRect->gameObject()->AddComponent<AspectRatioFitter>();
    // The width of 360 stays and the height follows the picture's ratio, so the 400 above is just
    // a starting value. A ratio of 0.75 gives 360 / 0.75 = 480.
    fitter->SetAspectMode(AspectRatioFitter::AspectMode::WidthControlsHeight);
    auto* review = dialogObject->AddComponent<UIAskReviewBehaviour>();
    review->uiDialog_AskConfirm = dialog;
    review->characterImage = picture;
    review->characterAspectRatioFitter = fitter;
    // Activated last, once the picture, the fitter and the review fields are in place.
    dialogObject->SetActive(true);
    return review;
}

// The review component goes on the owner object, while its two dialogs are built under the given
// parent.
StoreReviewBehaviour* BuildReview(GameObject& owner, Transform* parent) {
    auto* review = owner.AddComponent<StoreReviewBehaviour>();
    review->askReviewDialog1 = BuildReviewDialog(parent, "AskReviewDialog1");
    review->askReviewDialog2 = BuildReviewDialog(parent, "AskReviewDialog2");
    review->characterRelationshipRecordAsset = &GameRecordAssets::Shared().characterRelationshipRecordAsset;
    // Pairs a character id with the stem of its portrait files. Id 6 loads
    // "art/ui/portraits/Kit_Happy.png" and "Kit_Sad.png", stored in that order, so a new character
    // needs both pictures.
    const std::pair<int, const char*> cast[] = {{5, "Ye"}, {6, "Kit"}, {7, "Lam"}, {10, "White"}};
    for (const auto& [id, name] : cast) {
        const std::string file = std::string("art/ui/portraits/") + name;
        review->storyCharacterUIModels.push_back({id, AppViews::ContentSprite(file + "_Happy.png"), AppViews::ContentSprite(file + "_Sad.png")});
    }
    return review;
}

} // namespace

// The tracking, review and start behaviours share one owner object. The caller gets the tour back,
// while the start behaviour keeps its own pointer to it.
TutorialMainMenu* MainMenuGuidePrefab::Build(Scene& scene, Transform* menuCanvas, const Areas& areas) {
    TutorialMainMenu* tour = BuildTour(scene, areas);
    GameObject* owner = scene.CreateGameObject("Main Menu Start");
    auto* start = owner->AddComponent<PreMainMenuBehaviour>();
    start->tutorial = tour;
    start->trackingPermissionBehaviour = owner->AddComponent<TrackingPermissionBehaviour>();
    start->storeReviewBehaviour = BuildReview(*owner, menuCanvas);
    start->chapterRecordAsset = &GameRecordAssets::Shared().chapterRecordAsset;
    return tour;
}
