/*
 * Turns a tap into a confirmation dialog and raises OnReset once the player confirms. The tap is
 * listened to only while the component is enabled.
 */
#include "economy/UICharacterRelationshipResetButton.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "ui/UIDialogController.h"
#include "ui/UIDialog_AskConfirm.h"
#include "ui/UIManager.h"

void UICharacterRelationshipResetButton::OnEnable() {
    if (resetButton) clickConnection = resetButton->OnClick().Subscribe([this] { AskReset(); });
}

void UICharacterRelationshipResetButton::OnDisable() { clickConnection.Disconnect(); }

void UICharacterRelationshipResetButton::AskReset() {
    UIDialog_AskConfirm* ask = UIDialogController::SpawnDialogAskConfirm(true);
    if (!ask) return;
    ask->SetDialogText(UIManager::GetLocalizedText(RESET_CONFIRM_KEY));
    // The answer comes after the dialog's close animation; the button may be gone by then.
    engine::WeakRef<UICharacterRelationshipResetButton> self(this);
    // OnDisable ends only the click subscription, so a confirmation still raises OnReset on a
    // button disabled meanwhile, provided it still exists.
    ask->OnConfirmed.Subscribe([self] {
        if (UICharacterRelationshipResetButton* button = self.Get()) button->OnReset.Invoke();
    }).Release();
}
