#pragma once

#include <string>

#include "engine/core/Event.h"
#include "ui/UIDialog.h"

namespace engine {
class Button;
class RichText;
} // namespace engine

// A yes/no question. Either button starts closing the dialog; its answer is raised only
// after the close animation has finished: OnConfirmed when the confirm button closed
// it, OnCancelled for every other way (cancel button, close button, back key). Both
// events are emptied right after, so a reused copy never calls an earlier user's
// callbacks.
class UIDialog_AskConfirm : public UIDialog {
public:
    // Configured fields.
    engine::RichText* mainText = nullptr;
    engine::Button* confirmButton = nullptr;
    engine::Button* cancelButton = nullptr;

    engine::Event<> OnConfirmed;
    engine::Event<> OnCancelled;

    void SetDialogText(const std::string& text);

    // Which button closed the dialog (true: confirm).
    bool IsConfirm() const { return isConfirm; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Answer(bool confirm);
    void OnDialogClosed();

    bool isConfirm = false;
    engine::Connection confirmClick_;
    engine::Connection cancelClick_;
    engine::Connection closed_;
};
