/*
 * Answers presses of the button on its own object with a notice, subscribing only while enabled.
 */
#include "app/mainmenu/LockedFunctionButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/UIDialogController.h"
#include "ui/UIDialog_Notice.h"
#include "ui/UIManager.h"

void LockedFunctionButton::Awake() { button = gameObject()->GetComponent<engine::Button>(); }

void LockedFunctionButton::OnEnable() {
    if (!button) return;
    clickConnection = button->OnClick().Subscribe([] {
        // No notice may be available, and the press then does nothing. The text is looked up at
        // the press, not when subscribing.
        if (UIDialog_Notice* notice = UIDialogController::SpawnDialogNotice(true)) {
            notice->SetDialogText(UIManager::GetLocalizedText(LOCKED_FUNCTION_KEY));
        }
    });
}

void LockedFunctionButton::OnDisable() { clickConnection.Disconnect(); }
