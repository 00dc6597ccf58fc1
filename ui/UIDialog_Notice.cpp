#include "ui/UIDialog_Notice.h"

#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"

void UIDialog_Notice::OnEnable() {
    UIDialog::OnEnable();
    if (confirmButton) {
        confirmButton->SetInteractable(true);
        confirmClick_ = confirmButton->OnClick().Subscribe([this] { OnConfirmClicked(); });
    }
    closed_ = OnClose.Subscribe([this] { OnDialogClosed(); });
}

void UIDialog_Notice::OnDisable() {
    UIDialog::OnDisable();
    confirmClick_.Disconnect();
    closed_.Disconnect();
}

void UIDialog_Notice::SetDialogText(const std::string& text) {
    if (noticeText) noticeText->SetText(text);
}

void UIDialog_Notice::OnConfirmClicked() {
    // Only a click that really starts closing the notice confirms it: under another
    // overlay the dialog stays open, and a second confirm would run the callbacks twice.
    bool closing = IsOpen() && IsTopOverlay();
    Show(false);
    if (closing) OnConfirmed.Invoke();
}

void UIDialog_Notice::OnDialogClosed() {
    OnConfirmed.Clear();
    if (confirmButton) confirmButton->SetInteractable(false);
}
