/*
 * Puts the start scene together in code and wires its parts to the two behaviours that run it.
 * Build makes the services, the backdrop and the heart, then a title canvas and a start canvas,
 * and gives their pieces to StartScreenBehaviour. BuildIntro comes last because PVSceneBehaviour
 * needs a pointer to that behaviour. At run time control goes from the intro to the start screen's
 * Init, and from there to the start button.
 */
#include "app/start/StartScene.h"

#include <string>

#include "app/GameSceneServices.h"
#include "app/localisation/LocalizedLabel.h"
#include "app/platform/SocialSDKManager.h"
#include "app/start/PVSceneBehaviour.h"
#include "app/start/StartScreenBehaviour.h"
#include "app/views/AppViews.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/video/VideoPlayer.h"
#include "ui/buttons/AdvancedButton.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "ui/UIStyle.h"
#include "ui/theme/UITheme.h"

using namespace engine;

namespace {

// Left of the motel, so the heart over its sign stays clear.
constexpr float TITLE_X = -380.0f;
constexpr float TITLE_Y = 250.0f;
constexpr float BAR_WIDTH = 1100.0f;


// Gives the title its resting place and full opacity. The show animation reads this position as
// its end point and sets the lowered, transparent starting state itself, so moving the title here
// is enough to move the whole animation.
Text* AddTitle(Transform* canvas) {
    RectTransform* rect = UIStyle::AddRect(canvas, "Title", {TITLE_X, TITLE_Y}, {1000.0f, 220.0f});
    auto* title = rect->gameObject()->AddComponent<Text>("Heartline");
    title->SetFontSize(150.0f);
    title->SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    title->SetColor(Color::FromBytes(255, 236, 244, 255));
    return title;
}

// The intro video over everything else of the scene: the picture fitted to the screen, a
// full-screen tap area that shows the skip button, and the skip button in the corner.
void BuildIntro(Scene& scene, StartScreenBehaviour& screen) {
    GameObject* canvasObject = AppViews::AddCanvas(scene, "Intro Canvas", StartScene::INTRO_CANVAS_ORDER);
    auto* canvas = canvasObject->GetComponent<Canvas>();
    Transform* parent = canvasObject->transform();
    // Opaque black fills the strips beside or above the picture, which keeps its own aspect and
    // may not cover the screen.
    RectTransform* backdrop = UIStyle::AddStretched(parent, "Backdrop");
    backdrop->gameObject()->AddComponent<Image>()->SetColor(Color::FromBytes(0, 0, 0, 255));
    RectTransform* pictureRect = UIStyle::AddStretched(parent, "Video");
    auto* picture = pictureRect->gameObject()->AddComponent<Image>();
    picture->SetPreserveAspect(true);
    // The picture takes no raycasts, so a tap on the video is left to the tap area.
    picture->SetRaycastTarget(false);

    RectTransform* detectRect = UIStyle::AddStretched(parent, PVSceneBehaviour::DETECT_SKIP_BUTTON_NAME);
    // Alpha zero: the area is there to be tapped, not seen.
    detectRect->gameObject()->AddComponent<Image>()->SetColor(Color {0.0f, 0.0f, 0.0f, 0.0f});
    auto* detect = detectRect->gameObject()->AddComponent<Button>();

    AdvancedButton* skip = AppViews::AddLabelledButton(parent, PVSceneBehaviour::SKIP_BUTTON_NAME, {760.0f, 440.0f},
                                                       {260.0f, 96.0f}, UITheme::ButtonKind::Secondary,
                                                       UIButtonCategory::Default, "UI_SKIP");
    auto* skipGroup = skip->gameObject()->AddComponent<CanvasGroup>();
    // Starts at zero, the same value ShowSkipButton's sequence fades back to, so the button stays
    // unseen until the first tap.
    skipGroup->SetAlpha(0.0f);

    GameObject* videoObject = scene.CreateGameObject("Intro Video");
    auto* video = videoObject->AddComponent<VideoPlayer>();
    // Only the clip and its target image are set here; playback begins in PVSceneBehaviour::Start.
    video->SetClipAddress(PVSceneBehaviour::INTRO_ADDRESS);
    video->SetTargetImage(picture);

    auto* intro = canvasObject->AddComponent<PVSceneBehaviour>();
    intro->videoPlayer = video;
    intro->detectSkipButton = detect;
    intro->skipButton = skip;
    intro->canvas = canvas;
    intro->skipButtonCanvasGroup = skipGroup;
    intro->startScreenBehaviour = &screen;
}

} // namespace

void StartScene::Build(Scene& scene) {
    GameSceneServices::Build(scene);

    AppViews::BuildDuskBackdrop(scene);
    GameObject* heartObject = scene.CreateGameObject("Heart");
    // World units, at 100 pixels per unit: 310 pixels right of the picture's centre and 155 above
    // it, where the sign is. A new background picture would need a new position.
    heartObject->transform()->SetPosition({3.1f, 1.55f, 0.0f});
    auto* heart = heartObject->AddComponent<SpriteRenderer>(AppViews::ContentSprite("art/title/heart.png"));
    // Lifts the heart above the background sprite, whose sorting order BuildDuskBackdrop leaves
    // unset.
    heart->SetSortingOrder(1);

    // The title has a canvas of its own, so the start screen must hide and show two canvases
    // together.
    GameObject* animationCanvas = AppViews::AddCanvas(scene, "Title Canvas");
    Text* title = AddTitle(animationCanvas->transform());

    GameObject* startCanvas = AppViews::AddCanvas(scene, "Start Canvas");
    Transform* start = startCanvas->transform();
    RectTransform* buttonRect = UIStyle::AddStretched(start, START_BUTTON_NAME);
    buttonRect->gameObject()->AddComponent<Image>()->SetColor(Color {0.0f, 0.0f, 0.0f, 0.0f});
    auto* button = buttonRect->gameObject()->AddComponent<Button>();

    RichText* startText = LocalizedLabel::Add(UIStyle::AddRect(start, "StartText", {0.0f, -400.0f}, {900.0f, 100.0f}),
                                              "UI_TAP_TO_START", 52.0f, UIStyle::ON_ACCENT, LocalizedLabel::Style::Heading);
    Slider* bar = UITheme::AddSlider(start, "ProgressSlider", {0.0f, -430.0f}, BAR_WIDTH);
    // The bar only displays the load; the player must not be able to drag it.
    bar->SetInteractable(false);
    bar->SetValue(0.0f);
    // A child of the bar, so switching the bar off or on takes the percentage with it.
    RectTransform* percentRect = UIStyle::AddRect(bar->transform(), "ProgressText", {0.0f, 70.0f}, {300.0f, 60.0f});
    RichText* percent = UIStyle::AddLabel(percentRect, "0%", UITheme::CAPTION_SIZE, UIStyle::ON_ACCENT, true);
    // Hidden until StartGame switches it on for the load.
    bar->gameObject()->SetActive(false);

    scene.CreateGameObject("SocialSDKManager")->AddComponent<SocialSDKManager>();
    auto* screen = startCanvas->AddComponent<StartScreenBehaviour>();
    // Without this the behaviour's Start would call Init itself, and the music and title animation
    // would run while the intro is still playing.
    screen->waitsForIntro = true;
    screen->startScreenCanvas = startCanvas->GetComponent<Canvas>();
    screen->animationCanvas = animationCanvas->GetComponent<Canvas>();
    screen->startButton = button;
    screen->progressSlider = bar;
    screen->progressText = percent;
    screen->startText = startText;
    screen->heart = heart;
    screen->title = title;
    BuildIntro(scene, *screen);
}
