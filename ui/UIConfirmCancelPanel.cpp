/*
 * Shows and hides the box with a scale tween, while canvasGroup controls whether the panel is
 * visible and takes input. Only one sequence is held at a time: Show and Hide each kill the
 * previous one before building their own.
 */
#include "ui/UIConfirmCancelPanel.h"

#include "engine/render/RectTransform.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/ConfirmCancelBehaviour.h"

using namespace engine;

void UIConfirmCancelPanel::Start() {
    // A Show() in the panel's first frame must not be undone by the start-up hide.
    if (shownOrHidden_) return;
    if (canvasGroup) {
        canvasGroup->SetAlpha(0.0f);
        canvasGroup->SetInteractable(false);
        canvasGroup->SetBlocksRaycasts(false);
    }
    if (confirmCancelBoxRectTransform) confirmCancelBoxRectTransform->SetLocalScale(Vector3::Zero());
}

void UIConfirmCancelPanel::OnEnable() {
    if (!backgroundCloseButton) return;
    backgroundClick_ = backgroundCloseButton->OnClick().Subscribe([this] {
        // Pressing the cancel button, rather than raising OnCancelled here, sends a background
        // click down the same path as a real cancel.
        if (confirmCancelBehaviour && confirmCancelBehaviour->cancelButton) confirmCancelBehaviour->cancelButton->Press();
    });
}

void UIConfirmCancelPanel::OnDisable() { backgroundClick_.Disconnect(); }

// The hide sequence's completion handler captures `this`, so it must not outlive the panel.
void UIConfirmCancelPanel::OnDestroy() { KillSequence(); }

void UIConfirmCancelPanel::KillSequence() {
    if (sequence) sequence->Kill();
    sequence.reset();
}

void UIConfirmCancelPanel::Show() {
    shownOrHidden_ = true;
    // Otherwise a hide still under way would finish later and set the alpha of the reopened panel
    // to 0.
    KillSequence();
    if (canvasGroup) {
        canvasGroup->SetAlpha(1.0f);
        canvasGroup->SetInteractable(true);
        canvasGroup->SetBlocksRaycasts(true);
    }
    sequence = Tweens::NewSequence();
    if (confirmCancelBoxRectTransform) {
        sequence->Append(Tweens::Scale(*confirmCancelBoxRectTransform, 1.0f, showDuration)->SetEase(Ease::OutBack));
    }
    sequence->SetTarget(this);
}

void UIConfirmCancelPanel::Hide(bool isImmediate) {
    shownOrHidden_ = true;
    KillSequence();
    if (canvasGroup) {
        // Input stops at once, but the alpha is left alone until the sequence completes, so the
        // shrinking box stays visible.
        canvasGroup->SetInteractable(false);
        canvasGroup->SetBlocksRaycasts(false);
    }
    sequence = Tweens::NewSequence();
    if (confirmCancelBoxRectTransform) {
        sequence->Append(Tweens::Scale(*confirmCancelBoxRectTransform, 0.0f, showDuration)->SetEase(Ease::InBack));
    } else {
        // With no box to scale, the wait keeps the alpha change at the same moment, showDuration
        // later.
        sequence->AppendInterval(showDuration);
    }
    sequence->SetTarget(this).OnComplete([this] {
        if (canvasGroup) canvasGroup->SetAlpha(0.0f);
    });
    // Has to follow OnComplete, so that the immediate hide also runs the step that sets the alpha
    // to 0.
    if (isImmediate) sequence->Complete();
}
