/*
 * Builds a title screen and sets it moving with tweens. Build makes the services, the camera, the
 * two sprites and a canvas, then gives the TitleScreen component pointers to the heart and texts
 * in their starting state, with the title lowered and both texts transparent. Start uses those
 * pointers without checking them, so the component works only when Build has filled them in. After
 * Start the tweens run by themselves, with no per-frame code here.
 */
#include "app/title/TitleScreen.h"

#include "app/GameSceneServices.h"
#include "app/audio/AudioManager.h"

#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/FontCache.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/Text.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/UITweens.h"

using namespace engine;

namespace {

// Half the reference height in world units, so a 1920x1080 picture at 100 pixels per
// unit fills the view exactly.
constexpr float CAMERA_SIZE = 5.4f;
constexpr float TITLE_FADE_SECONDS = 1.6f;
// Build places the title this far below titleStartY_ and Start lifts it by the same amount, here
// from 210 to 250.
constexpr float TITLE_RISE = 40.0f;
// Left of the motel, so the heart over its sign stays clear.
constexpr float TITLE_X = -380.0f;

// The content folder comes from the environment. When the variable is unset the path is relative
// to the working directory, as in "content/art/title/heart.png".
std::string ContentFile(const std::string& relative) {
    const char* root = std::getenv("GAME_CONTENT_DIR");
    return std::string(root ? root : "content") + "/" + relative;
}

Text* AddText(Scene& scene, Transform* parent, const char* name, std::string text, float size,
              Vector2 anchoredPosition, Vector2 box) {
    GameObject* object = scene.CreateGameObject(name, parent);
    auto* rect = object->AddComponent<RectTransform>();
    // Both anchors sit at the parent's centre, so anchoredPosition is an offset from that centre
    // and box is the text's full size, whatever size the parent has.
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetSizeDelta(box);
    rect->SetAnchoredPosition(anchoredPosition);
    auto* label = object->AddComponent<Text>(std::move(text));
    label->SetFontSize(size);
    label->SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    return label;
}

} // namespace

void TitleScreen::Build(Scene& scene) {
    GameSceneServices::Build(scene);

    GameObject* cameraObject = scene.CreateGameObject("Main Camera");
    // The sprites lie at z 0, so the camera stands back from them to have them in view.
    cameraObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(CAMERA_SIZE);
    camera->SetBackgroundColor(Color::FromBytes(24, 18, 40));

    GameObject* background = scene.CreateGameObject("Background");
    background->AddComponent<SpriteRenderer>(Sprite::Load(ContentFile("art/title/background.png")));

    GameObject* heart = scene.CreateGameObject("Heart");
    heart->transform()->SetPosition({3.1f, 1.55f, 0.0f});
    auto* heartRenderer = heart->AddComponent<SpriteRenderer>(Sprite::Load(ContentFile("art/title/heart.png")));
    // Keeps the heart in front of the background, which sets no sorting order.
    heartRenderer->SetSortingOrder(1);

    GameObject* canvasObject = scene.CreateGameObject("Canvas");
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>();
    Transform* canvas = canvasObject->transform();

    auto* screen = canvasObject->AddComponent<TitleScreen>();
    screen->heart_ = heartRenderer;
    // Kept in a field because the title is created below this height, and Start needs the resting
    // height as its target.
    screen->titleStartY_ = 250.0f;
    screen->title_ = AddText(scene, canvas, "Title", "Heartline", 150.0f, {TITLE_X, screen->titleStartY_ - TITLE_RISE}, {1000, 220});
    screen->title_->SetColor(Color::FromBytes(255, 236, 244, 0));
    screen->prompt_ = AddText(scene, canvas, "Prompt", "Tap to begin", 52.0f, {0.0f, -400.0f}, {900, 100});
    // Alpha 0 here is the low end of the prompt's breathing, which Start's looping fade swings
    // away from and back to.
    screen->prompt_->SetColor(Color::FromBytes(255, 255, 255, 0));
}

void TitleScreen::Start() {
    AudioManager::PlayMusic("MainMenu", 1.0f);

    // The name rises and fades in; the prompt then breathes for as long as the screen shows.
    Tweens::Fade(*title_, 1.0f, TITLE_FADE_SECONDS)->SetEase(Ease::OutQuad);
    // The cast relies on AddText having given the title's object a RectTransform.
    auto* titleRect = static_cast<RectTransform*>(title_->transform());
    // OutBack runs a little past the target and settles back, so the title briefly stands higher
    // than 250.
    Tweens::AnchorPos(*titleRect, {TITLE_X, titleStartY_}, TITLE_FADE_SECONDS)->SetEase(Ease::OutBack);
    // Waits 1.6 s until the title has arrived, then fades up for 0.9 s and down for 0.9 s, so one
    // breath takes 1.8 s.
    Tweens::Fade(*prompt_, 1.0f, 0.9f)
        ->SetDelay(TITLE_FADE_SECONDS)
        .SetLoops(-1, LoopType::Yoyo)
        .SetEase(Ease::InOutSine);

    // Two quick beats and a rest, like a heart.
    Transform& heart = *heart_->transform();
    // The beats fill 0.5 s and the rest 0.7 s. The second beat swells less, to 1.07 against 1.12,
    // and both return to scale 1 so the loop has no visible seam.
    auto beat = Tweens::NewSequence();
    beat->Append(Tweens::Scale(heart, Vector3{1.12f, 1.12f, 1.0f}, 0.12f)->SetEase(Ease::OutQuad).shared_from_this());
    beat->Append(Tweens::Scale(heart, Vector3{1.0f, 1.0f, 1.0f}, 0.14f)->SetEase(Ease::InQuad).shared_from_this());
    beat->Append(Tweens::Scale(heart, Vector3{1.07f, 1.07f, 1.0f}, 0.1f)->SetEase(Ease::OutQuad).shared_from_this());
    beat->Append(Tweens::Scale(heart, Vector3{1.0f, 1.0f, 1.0f}, 0.14f)->SetEase(Ease::InQuad).shared_from_this());
    beat->AppendInterval(0.7f);
    beat->SetLoops(-1, LoopType::Restart);
}
