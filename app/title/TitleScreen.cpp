#include "app/title/TitleScreen.h"

#include "app/GameRoot.h"
#include "app/audio/AudioManager.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/FontCache.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"

using namespace engine;

namespace {

// Half the reference height in world units, so a 1920x1080 picture at 100 pixels per
// unit fills the view exactly.
constexpr float CAMERA_SIZE = 5.4f;
constexpr float TITLE_FADE_SECONDS = 1.6f;
constexpr float TITLE_RISE = 40.0f;
// Left of the motel, so the heart over its sign stays clear.
constexpr float TITLE_X = -380.0f;

std::string ContentFile(const std::string& relative) {
    const char* root = std::getenv("GAME_CONTENT_DIR");
    return std::string(root ? root : "content") + "/" + relative;
}

Text* AddText(Scene& scene, Transform* parent, const char* name, std::string text, float size,
              Vector2 anchoredPosition, Vector2 box) {
    GameObject* object = scene.CreateGameObject(name, parent);
    auto* rect = object->AddComponent<RectTransform>();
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
    GameRoot::Ensure(scene);

    GameObject* cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(CAMERA_SIZE);
    camera->SetBackgroundColor(Color::FromBytes(24, 18, 40));

    GameObject* background = scene.CreateGameObject("Background");
    background->AddComponent<SpriteRenderer>(Sprite::Load(ContentFile("art/title/background.png")));

    GameObject* heart = scene.CreateGameObject("Heart");
    heart->transform()->SetPosition({3.1f, 1.55f, 0.0f});
    auto* heartRenderer = heart->AddComponent<SpriteRenderer>(Sprite::Load(ContentFile("art/title/heart.png")));
    heartRenderer->SetSortingOrder(1);

    GameObject* canvasObject = scene.CreateGameObject("Canvas");
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>();
    Transform* canvas = canvasObject->transform();

    auto* screen = canvasObject->AddComponent<TitleScreen>();
    screen->heart_ = heartRenderer;
    screen->titleStartY_ = 250.0f;
    screen->title_ = AddText(scene, canvas, "Title", "Heartline", 150.0f, {TITLE_X, screen->titleStartY_}, {1000, 220});
    screen->title_->SetColor(Color::FromBytes(255, 236, 244, 0));
    screen->prompt_ = AddText(scene, canvas, "Prompt", "Tap to begin", 52.0f, {0.0f, -400.0f}, {900, 100});
    screen->prompt_->SetColor(Color::FromBytes(255, 255, 255, 0));
}

void TitleScreen::Start() { AudioManager::PlayMusic("MainMenu", 1.0f); }

void TitleScreen::Update() {
    float t = Time::TimeSinceStart();

    // Two quick beats and a rest, like a heart.
    float phase = std::fmod(t, 1.2f);
    float beat = std::exp(-std::pow((phase - 0.15f) / 0.07f, 2.0f)) +
                 0.6f * std::exp(-std::pow((phase - 0.42f) / 0.07f, 2.0f));
    float scale = 1.0f + 0.12f * beat;
    heart_->transform()->SetLocalScale({scale, scale, 1.0f});

    float reveal = Mathf::Clamp01(t / TITLE_FADE_SECONDS);
    float eased = 1.0f - (1.0f - reveal) * (1.0f - reveal);
    Color titleColor = title_->GetColor();
    titleColor.a = eased;
    title_->SetColor(titleColor);
    auto* titleRect = static_cast<RectTransform*>(title_->transform());
    titleRect->SetAnchoredPosition({TITLE_X, titleStartY_ - TITLE_RISE * (1.0f - eased)});

    float blink = t < TITLE_FADE_SECONDS ? 0.0f : 0.55f + 0.45f * std::cos((t - TITLE_FADE_SECONDS) * 3.0f);
    Color promptColor = prompt_->GetColor();
    promptColor.a = blink;
    prompt_->SetColor(promptColor);
}
