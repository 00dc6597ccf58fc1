#pragma once

#include <string>

#include "engine/core/Event.h"
#include "ui/UIDialog.h"

namespace engine {
class Button;
class RichText;
} // namespace engine

// A message with one confirm button. The confirm button starts closing the dialog and
// raises OnConfirmed at once, before the close animation has finished; closing it any
// other way (close button, back key) raises no OnConfirmed. To act whenever the notice
// is dismissed, subscribe to OnClose instead.
//
// OnConfirmed is emptied when the dialog has closed, so a reused copy never calls an
// earlier user's callback.
class UIDialog_Notice : public UIDialog {
public:
    // Configured fields.
    engine::RichText* noticeText = nullptr;
    engine::Button* confirmButton = nullptr;
    // The button's label (authored content; not set by code).
    engine::RichText* confirmButtonText = nullptr;

    engine::Event<> OnConfirmed;

    void SetDialogText(const std::string& text);

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnConfirmClicked();
    void OnDialogClosed();

    engine::Connection confirmClick_;
    engine::Connection closed_;
};
