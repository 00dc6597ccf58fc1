/*
 * Runs the loading screen as a small state machine on two flags. isLoadingDone ends the dots
 * routine and isContinue records the player's press, which SceneLoader's load routine polls.
 * StartLoading resets both, so one screen serves many loads.
 */
#include "app/scenes/LoadingSceneBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Canvas.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UITweens.h"
#include "ui/backdrop/TextureScrollBehaviour.h"
#include "ui/UIManager.h"

void LoadingSceneBehaviour::OnEnable() {
    if (continueButton) continueConnection = continueButton->OnClick().Subscribe([this] { Continue(); });
}

// The subscription captures `this`, so it must not outlast the enabled state.
void LoadingSceneBehaviour::OnDisable() { continueConnection.Disconnect(); }

void LoadingSceneBehaviour::StartLoading() {
    // The flags are cleared before the routine starts: a leftover isLoadingDone would end the dots
    // at once, and a leftover isContinue would skip the wait for the player.
    isContinue = false;
    isLoadingDone = false;
    if (continueButton) continueButton->SetInteractable(false);
    if (canvas) canvas->SetEnabled(true);
    if (bgTextureScrollBehaviour) bgTextureScrollBehaviour->ScrollStart();
    ShowRandomHint();
    if (loadingTextRoutine.Running()) StopRoutine(loadingTextRoutine);
    if (loadingTextSequence) loadingTextSequence->Kill();
    // A blink killed part way can leave the text faded.
    if (loadingText) loadingText->SetAlpha(1.0f);
    loadingTextRoutine = StartRoutine(LoadingTextRoutine());
}

void LoadingSceneBehaviour::ShowRandomHint() {
    std::string key;
    const LoadingCharacterInfoModel* model = LoadingCharacterInfoModel::PickRandom(loadingInfoModels, key);
    if (!model) {
        engine::Log::Warning("The loading screen has no character hints to show.");
        return;
    }
    // A model without hints still changes the picture, while the text of the previous hint stays.
    if (iconImage) iconImage->SetSprite(model->iconSprite);
    if (!key.empty() && infoText) infoText->SetText(UIManager::GetLocalizedText(key));
}

engine::Routine LoadingSceneBehaviour::LoadingTextRoutine() {
    // Looked up once per load; dotIndex is not reset, so the dots carry on from where the last
    // load left them.
    const std::string text = UIManager::GetLocalizedText(defaultLoadingKey);
    while (!isLoadingDone) {
        dotIndex = (dotIndex + 1) % static_cast<int>(dots.size());
        if (loadingText) loadingText->SetText(text + dots[static_cast<std::size_t>(dotIndex)]);
        co_await engine::WaitForSecondsRealtime(DOT_SECONDS);
    }
}

void LoadingSceneBehaviour::ReadyToContinue() {
    // Ends the dots loop at its next wake-up, before it can write over the "done" text set below.
    isLoadingDone = true;
    if (continueButton) continueButton->SetInteractable(true);
    if (!loadingText) return;
    loadingText->SetText(UIManager::GetLocalizedText(loadingDoneKey));
    if (loadingTextSequence) loadingTextSequence->Kill();
    auto blink = engine::Tweens::NewSequence();
    // Fades out and back in, one second a round; ending at full alpha makes the restart seamless.
    blink->Append(engine::Tweens::Fade(*loadingText, 0.0f, BLINK_SECONDS)->shared_from_this());
    blink->Append(engine::Tweens::Fade(*loadingText, 1.0f, BLINK_SECONDS)->shared_from_this());
    blink->SetLoops(-1, engine::LoopType::Restart);
    blink->SetUpdate(true);
    loadingTextSequence = blink;
}

void LoadingSceneBehaviour::Continue() {
    isContinue = true;
    if (loadingTextSequence && loadingTextSequence->IsActive()) loadingTextSequence->Kill();
}

void LoadingSceneBehaviour::LoadingComplete() {
    if (canvas) canvas->SetEnabled(false);
    if (bgTextureScrollBehaviour) bgTextureScrollBehaviour->ScrollStop();
    // Needed when a load ends without ReadyToContinue: isLoadingDone is then still false and the
    // dots would go on under the hidden canvas.
    if (loadingTextRoutine.Running()) StopRoutine(loadingTextRoutine);
    if (loadingTextSequence) loadingTextSequence->Kill();
}
