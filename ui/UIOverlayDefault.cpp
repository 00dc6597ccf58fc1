/*
 * Opens and closes a pop-up by scaling its panel, with one sequence shared by both directions.
 * Awake() sets the hidden state, Open() reveals the canvas before scaling the panel to 1, and
 * Close() scales it to 0 and hides the canvas only on completion. The close button calls Back(),
 * so closing goes through the overlay stack and not straight to Close().
 */
#include "ui/UIOverlayDefault.h"

#include "engine/core/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

using namespace engine;

void UIOverlayDefault::Awake() {
    if (canvasGroup) {
        canvasGroup->SetAlpha(0.0f);
        canvasGroup->SetBlocksRaycasts(false);
    }
    if (canvas) canvas->SetEnabled(false);
    if (panelImageTransform) panelImageTransform->SetLocalScale(Vector3::Zero());
}

void UIOverlayDefault::OnEnable() {
    UIOverlay::OnEnable();
    // Made anew on each enable, to match the Disconnect() in OnDisable().
    if (closeButton) closeClick_ = closeButton->OnClick().Subscribe([this] { Back(); });
}

void UIOverlayDefault::OnDisable() {
    UIOverlay::OnDisable();
    closeClick_.Disconnect();
}

void UIOverlayDefault::OnDestroy() { KillSequence(); }

void UIOverlayDefault::KillSequence() {
    if (sequence) sequence->Kill();
    sequence.reset();
}

void UIOverlayDefault::Open() {
    if (isOpen) return;
    // Set before OnOpen is raised, so a subscriber that calls Open() again returns at once.
    isOpen = true;
    OnOpen.Invoke();
    if (canvasGroup) {
        canvasGroup->SetAlpha(1.0f);
        canvasGroup->SetBlocksRaycasts(true);
    }
    if (canvas) canvas->SetEnabled(true);
    KillSequence();
    sequence = Tweens::NewSequence();
    if (panelImageTransform) sequence->Append(Tweens::Scale(*panelImageTransform, 1.0f, openDuration)->SetEase(Ease::OutBack));
    sequence->SetUpdate(true).SetTarget(this);
}

void UIOverlayDefault::Close() {
    if (!isOpen) return;
    isOpen = false;
    // Touches are let go as the shrinking starts, while the canvas stays visible until it ends.
    if (canvasGroup) canvasGroup->SetBlocksRaycasts(false);
    KillSequence();
    sequence = Tweens::NewSequence();
    // Without a panel an interval of the same length still delays OnClose.
    if (panelImageTransform) sequence->Append(Tweens::Scale(*panelImageTransform, 0.0f, openDuration)->SetEase(Ease::InBack));
    else sequence->AppendInterval(openDuration);
    sequence->SetUpdate(true).SetTarget(this).OnComplete([this] {
        if (canvasGroup) canvasGroup->SetAlpha(0.0f);
        if (canvas) canvas->SetEnabled(false);
        OnClose.Invoke();
    });
}
