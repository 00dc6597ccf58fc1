#pragma once

#include <string>

namespace engine {
class GameObject;
class Scene;
class Transform;
} // namespace engine

class UIConfirmCancelPanel;
class UIDialogController;

// The authored dialog templates, built by code as the editor would have saved them: a
// dimmed full-screen backdrop that blocks touches, a rounded panel (title, divider,
// message, buttons, a close button in the corner) that scales in and out.
//
// Each Build* returns the template's root, built under `parent` and left inactive, so
// that a pool can finish it and wake it with every field set. The titles and button
// labels are looked up once, when a copy is built, with the keys below (English while
// the text table lacks them).
class UIDialogPrefabs {
public:
    static constexpr const char* NOTICE_TITLE_KEY = "UI_DIALOG_NOTICE_TITLE";
    static constexpr const char* ASK_TITLE_KEY = "UI_DIALOG_ASK_TITLE";
    static constexpr const char* CONFIRM_KEY = "UI_DIALOG_CONFIRM";
    static constexpr const char* CANCEL_KEY = "UI_DIALOG_CANCEL";

    // A UIDialog_Notice: message, confirm button, close button.
    static engine::GameObject* BuildNotice(engine::Transform* parent);
    // A UIDialog_AskConfirm: question, cancel and confirm buttons, close button.
    static engine::GameObject* BuildAskConfirm(engine::Transform* parent);

    // The dialog controller with its two pools ("NoticeDialogPool", "AskConfirmDialogPool"),
    // on an object "UIDialogController" under `parent` (or a root object of `scene`).
    static UIDialogController* BuildDialogController(engine::Scene& scene, engine::Transform* parent = nullptr);

    // An in-panel confirm/cancel box centred in `parent`: a full-screen background button,
    // a rounded box with `text` (its "ConfirmCancelBox/Message" label), cancel and confirm
    // buttons. Built active.
    static UIConfirmCancelPanel* BuildConfirmCancelPanel(engine::Transform* parent, const std::string& text = {});
};
