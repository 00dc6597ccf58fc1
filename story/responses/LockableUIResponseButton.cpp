/*
 * Routes a click by the lock state: an open button takes its choice through the base class, a
 * locked one hands itself to the payment behaviour on its object. That behaviour calls back
 * OnUnlock once paid.
 */
#include "story/responses/LockableUIResponseButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "story/responses/DiamondDialogueResponseBehaviour.h"

void LockableUIResponseButton::SetIsLocked(bool locked) {
    isLocked = locked;
    if (lockImage) lockImage->SetActive(locked);
}

void LockableUIResponseButton::OnClick() {
    if (!isLocked) {
        UIResponseButton::OnClick();
        return;
    }
    if (!IsClickable()) return;
    auto* diamond = gameObject()->GetComponent<DiamondDialogueResponseBehaviour>();
    if (!diamond) {
        engine::Log::Error("A locked response button has no DiamondDialogueResponseBehaviour; the choice stays locked.");
        return;
    }
    diamond->TryUnlock(*this);
}

void LockableUIResponseButton::OnUnlock() {
    // The lock must open first, or OnClick would ask for payment again.
    SetIsLocked(false);
    OnClick();
}
