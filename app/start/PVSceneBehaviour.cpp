/*
 * Plays the intro clip and hands control to the start screen at most once. Input and video events
 * are subscribed while the component is enabled and dropped when it is disabled. The skip button,
 * the clip's end and a missing video player all lead to EndIntro, whose flag lets only the first
 * of them through.
 */
#include "app/start/PVSceneBehaviour.h"

#include "app/start/StartScreenBehaviour.h"
#include "engine/render/Canvas.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"
#include "engine/video/VideoPlayer.h"

void PVSceneBehaviour::Start() {
    if (canvas) canvas->SetEnabled(true);
    if (videoPlayer) videoPlayer->Play();
    else EndIntro();
}

void PVSceneBehaviour::OnEnable() {
    if (detectSkipButton) detectConnection = detectSkipButton->OnClick().Subscribe([this] { ShowSkipButton(); });
    if (skipButton) skipConnection = skipButton->OnClick().Subscribe([this] { Skip(); });
    if (videoPlayer) {
        endConnection = videoPlayer->OnLoopPointReached().Subscribe([this](engine::VideoPlayer&) { EndIntro(); });
    }
}

void PVSceneBehaviour::OnDisable() {
    detectConnection.Disconnect();
    skipConnection.Disconnect();
    endConnection.Disconnect();
    if (skipButtonSequence) skipButtonSequence->Kill();
}

void PVSceneBehaviour::ShowSkipButton() {
    if (!skipButtonCanvasGroup) return;
    // A tap while the button is showing starts its fade over, never stacking two.
    if (skipButtonSequence && skipButtonSequence->IsActive()) skipButtonSequence->Complete();
    auto sequence = engine::Tweens::NewSequence();
    // The button fades in over 0.3 s, holds for 2 s and fades out over 0.5 s, so one tap shows it
    // for 2.8 s in all.
    sequence->Append(engine::Tweens::Fade(*skipButtonCanvasGroup, 0.8f, 0.3f)->shared_from_this());
    sequence->AppendInterval(2.0f);
    sequence->Append(engine::Tweens::Fade(*skipButtonCanvasGroup, 0.0f, 0.5f)->shared_from_this());
    skipButtonSequence = sequence;
}

void PVSceneBehaviour::Skip() {
    if (detectSkipButton) detectSkipButton->SetInteractable(false);
    if (skipButton) skipButton->SetInteractable(false);
    if (videoPlayer) videoPlayer->Stop();
    EndIntro();
}

void PVSceneBehaviour::EndIntro() {
    if (isEnd) return;
    // Set before the calls below, so a later skip or end event returns early and Init is not
    // called again.
    isEnd = true;
    if (canvas) canvas->SetEnabled(false);
    if (startScreenBehaviour) startScreenBehaviour->Init();
}
