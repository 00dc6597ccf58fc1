/*
 * Fades a canvas group in and out, with one sequence shared by Open() and Close(). With no guard
 * against repeats, every Open() raises OnOpen again and starts a new fade. The close button goes
 * through Back() and so through the overlay stack.
 */
#include "ui/UIOverlayFade.h"

#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"

using namespace engine;

void UIOverlayFade::Awake() {
    if (!canvasGroup) return;
    canvasGroup->SetAlpha(0.0f);
    canvasGroup->SetBlocksRaycasts(false);
}

void UIOverlayFade::OnEnable() {
    UIOverlay::OnEnable();
    if (closeButton) closeClick_ = closeButton->OnClick().Subscribe([this] { Back(); });
}

void UIOverlayFade::OnDisable() {
    UIOverlay::OnDisable();
    closeClick_.Disconnect();
}

void UIOverlayFade::OnDestroy() { KillSequence(); }

void UIOverlayFade::KillSequence() {
    if (sequence) sequence->Kill();
    sequence.reset();
}

void UIOverlayFade::Open() {
    OnOpen.Invoke();
    if (canvasGroup) canvasGroup->SetBlocksRaycasts(true);
    // The old fade must go first, or two tweens would drive the same alpha.
    KillSequence();
    sequence = Tweens::NewSequence();
    if (canvasGroup) sequence->Append(Tweens::Fade(*canvasGroup, 1.0f, openDuration));
    sequence->SetTarget(this);
}

void UIOverlayFade::Close() {
    if (canvasGroup) canvasGroup->SetBlocksRaycasts(false);
    KillSequence();
    sequence = Tweens::NewSequence();
    // Without a canvas group, OnClose still comes openDuration later.
    if (canvasGroup) sequence->Append(Tweens::Fade(*canvasGroup, 0.0f, openDuration));
    else sequence->AppendInterval(openDuration);
    sequence->SetTarget(this).OnComplete([this] { OnClose.Invoke(); });
}
