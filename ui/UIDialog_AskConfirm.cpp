/*
 * Remembers which button was pressed, lets the dialog close, and raises the matching event once it
 * has closed. OnEnable connects the buttons and OnClose, Answer stores the choice and starts the
 * closing, and OnDialogClosed reads the choice and resets the copy for its next use.
 */
#include "ui/UIDialog_AskConfirm.h"

#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"

void UIDialog_AskConfirm::OnEnable() {
    UIDialog::OnEnable();
    if (confirmButton) {
        confirmButton->SetInteractable(true);
        confirmClick_ = confirmButton->OnClick().Subscribe([this] { Answer(true); });
    }
    if (cancelButton) {
        cancelButton->SetInteractable(true);
        cancelClick_ = cancelButton->OnClick().Subscribe([this] { Answer(false); });
    }
    closed_ = OnClose.Subscribe([this] { OnDialogClosed(); });
}

void UIDialog_AskConfirm::OnDisable() {
    UIDialog::OnDisable();
    confirmClick_.Disconnect();
    cancelClick_.Disconnect();
    closed_.Disconnect();
}

void UIDialog_AskConfirm::SetDialogText(const std::string& text) {
    if (mainText) mainText->SetText(text);
}

void UIDialog_AskConfirm::Answer(bool confirm) {
    // A click that cannot close the dialog (another overlay lies above it) must not
    // change the answer a later back key gives.
    if (!IsOpen() || !IsTopOverlay()) return;
    // Stored before closing starts, because OnDialogClosed reads it.
    isConfirm = confirm;
    Show(false);
}

void UIDialog_AskConfirm::OnDialogClosed() {
    if (isConfirm) {
        OnConfirmed.Invoke();
    } else {
        OnCancelled.Invoke();
    }
    OnConfirmed.Clear();
    OnCancelled.Clear();
    if (confirmButton) confirmButton->SetInteractable(false);
    if (cancelButton) cancelButton->SetInteractable(false);
    // Back to the default, so a later close without a button counts as cancelled.
    isConfirm = false;
}
