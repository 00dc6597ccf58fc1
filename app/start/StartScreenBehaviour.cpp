/*
 * Shows the start screen and loads the main menu behind a progress bar. Init, called by Start or
 * by the intro, hides both canvases, starts the music and runs ShowRoutine, which a frame later
 * starts the animations and shows the canvases. A press on the start button goes through StartGame
 * to LoadMainMenu. Steps on a wired part are skipped when that part is null.
 */
#include "app/start/StartScreenBehaviour.h"

#include <cmath>
#include <memory>
#include <string>

#include "app/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UITweens.h"

using namespace engine;

namespace {

constexpr float TITLE_FADE_SECONDS = 1.6f;
constexpr float TITLE_RISE = 40.0f;

} // namespace

void StartScreenBehaviour::Start() {
    if (!waitsForIntro) {
        Init();
        return;
    }
    // Hidden under the intro until it ends (unless it has ended already).
    if (initialised) return;
    if (startScreenCanvas) startScreenCanvas->SetEnabled(false);
    if (animationCanvas) animationCanvas->SetEnabled(false);
}

void StartScreenBehaviour::OnEnable() {
    if (startButton) startConnection = startButton->OnClick().Subscribe([this] { StartGame(); });
}

void StartScreenBehaviour::OnDisable() { startConnection.Disconnect(); }

void StartScreenBehaviour::OnDestroy() {
    // The blink loops without end and fades a text of this scene, so it is stopped along with the
    // component.
    if (blink) blink->Kill();
}

void StartScreenBehaviour::Init() {
    // Tells a Start that runs later not to hide the canvases again. This can happen because an
    // intro without a video player ends inside its own Start.
    initialised = true;
    if (startText) startText->gameObject()->SetActive(false);
    if (startScreenCanvas) startScreenCanvas->SetEnabled(false);
    if (animationCanvas) animationCanvas->SetEnabled(false);
    AudioManager::PlayMusic(MUSIC, 1.0f);
    StartRoutine(ShowRoutine());
}

Routine StartScreenBehaviour::ShowRoutine() {
    co_await NextFrame();
    if (startText) startText->gameObject()->SetActive(true);
    // Called before the canvases are enabled, so the title is already lowered and transparent when
    // it is first drawn.
    PlayShowAnimation();
    if (startScreenCanvas) startScreenCanvas->SetEnabled(true);
    if (animationCanvas) animationCanvas->SetEnabled(true);
    // The title and both canvases are on by now; without the text there is only the blink to leave
    // out.
    if (!startText) co_return;
    startText->SetAlpha(0.0f);
    auto sequence = Tweens::NewSequence();
    // Each fade takes half of startTextFade: 1.6 s gives 0.8 s up and 0.8 s down. The sequence
    // ends at alpha 0, where it began, so the restart shows no jump.
    sequence->Append(Tweens::Fade(*startText, 1.0f, startTextFade * 0.5f)->shared_from_this());
    sequence->Append(Tweens::Fade(*startText, 0.0f, startTextFade * 0.5f)->shared_from_this());
    sequence->SetLoops(-1, LoopType::Restart);
    blink = sequence;
}

// The title's "Show": the name rises and fades in, and the heart over the sign beats,
// two quick beats and a rest.
void StartScreenBehaviour::PlayShowAnimation() {
    if (title) {
        auto* rect = static_cast<RectTransform*>(title->transform());
        // Read before the title is moved, as it is the tween's target: with y at 250 the title
        // drops to 210 and climbs back to 250.
        const Vector2 end = rect->AnchoredPosition();
        rect->SetAnchoredPosition({end.x, end.y - TITLE_RISE});
        title->SetColor(title->GetColor().WithAlpha(0.0f));
        Tweens::Fade(*title, 1.0f, TITLE_FADE_SECONDS)->SetEase(Ease::OutQuad);
        Tweens::AnchorPos(*rect, end, TITLE_FADE_SECONDS)->SetEase(Ease::OutBack);
    }
    if (!heart) return;
    Transform& beating = *heart->transform();
    // One round lasts 0.12 + 0.14 + 0.1 + 0.14 + 0.7 = 1.2 s. It ends at scale 1, so the loop
    // restarts smoothly.
    auto beat = Tweens::NewSequence();
    beat->Append(Tweens::Scale(beating, Vector3{1.12f, 1.12f, 1.0f}, 0.12f)->SetEase(Ease::OutQuad).shared_from_this());
    beat->Append(Tweens::Scale(beating, Vector3{1.0f, 1.0f, 1.0f}, 0.14f)->SetEase(Ease::InQuad).shared_from_this());
    beat->Append(Tweens::Scale(beating, Vector3{1.07f, 1.07f, 1.0f}, 0.1f)->SetEase(Ease::OutQuad).shared_from_this());
    beat->Append(Tweens::Scale(beating, Vector3{1.0f, 1.0f, 1.0f}, 0.14f)->SetEase(Ease::InQuad).shared_from_this());
    beat->AppendInterval(0.7f);
    beat->SetLoops(-1, LoopType::Restart);
}

void StartScreenBehaviour::StartGame() {
    // The handle runs as long as LoadMainMenu does, so a second press cannot start another load.
    if (loading.Running()) return;
    if (startText) startText->gameObject()->SetActive(false);
    if (startButton) startButton->SetInteractable(false);
    if (progressSlider) progressSlider->gameObject()->SetActive(true);
    loading = StartRoutine(LoadMainMenu());
}

Routine StartScreenBehaviour::LoadMainMenu() {
    SceneManager* scenes = SceneManager::Instance();
    std::shared_ptr<AsyncOperation> operation = scenes->LoadSceneAsync(MAIN_MENU_SCENE);
    // Holds the loaded menu back; otherwise the scene could change before the bar is full.
    operation->SetAllowSceneActivation(false);
    progress = 0.0f;
    // A load at 0.45 counts as 0.45 / 0.9 = 0.5, so the bar waits at about half until the load
    // moves on. Even an instant load takes about 100 frames to fill it.
    while (!operation->IsDone()) {
        // The bar climbs a step a frame but never past the real load (which rests at 0.9
        // until activation), and the menu activates when the bar is full.
        if (progress < operation->Progress() / 0.9f) progress += PROGRESS_STEP;
        // Adding 0.01 in floats can miss 1.0 by a rounding error, so full is tested within a small
        // tolerance.
        if (std::fabs(progress - 1.0f) <= 1e-6f * std::fmax(1.0f, std::fabs(progress))) {
            operation->SetAllowSceneActivation(true);
        }
        if (progressSlider) progressSlider->SetValue(progress);
        // Rounded before the cast, because a sum just under 0.57 would otherwise be cut to 56%.
        if (progressText) progressText->SetText(std::to_string(static_cast<int>(std::lround(progress * 100.0f))) + "%");
        co_await NextFrame();
    }
    // Done means this scene is gone with the routine; the loader logs the new scene.
    if (operation->Failed()) Log::Error(std::string("There is no ") + MAIN_MENU_SCENE + " in this build.");
}
