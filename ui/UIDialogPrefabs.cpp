/*
 * Builds the dialog trees, their controller and an in-panel confirm box entirely in code.
 * BuildNotice and BuildAskConfirm take the shared parts from BuildFrame, add their own buttons,
 * then attach the dialog component and wire it, partly through ConfigureOverlay.
 * BuildDialogController gives those two functions to its pools as templates. Each builder keeps to
 * one order: deactivate the root, add the components, set their fields, and only then let the tree
 * wake.
 */
#include "ui/UIDialogPrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "ui/ConfirmCancelBehaviour.h"
#include "ui/Constant_UI.h"
#include "ui/ObjectPool.h"
#include "ui/UIConfirmCancelPanel.h"
#include "ui/UIDialogController.h"
#include "ui/UIDialog_AskConfirm.h"
#include "ui/UIDialog_Notice.h"
#include "ui/UILocalizedText.h"
#include "ui/UIStyle.h"

using namespace engine;

namespace {

// Child positions are measured from the panel's centre with y pointing up, so the panel spans x
// from -560 to 560 and y from -320 to 320.
constexpr Vector2 PANEL_SIZE{1120.0f, 640.0f};
// Centre line of the answer buttons, 115 units above the panel's bottom edge at -320.
constexpr float BUTTON_Y = -205.0f;
constexpr float BUTTON_GAP = 60.0f;
constexpr float CLOSE_SIZE = 84.0f;

// The parts every dialog shares.
struct DialogFrame {
    // Canvas and group sit on this same object; panel, message and closeButton lie below it.
    GameObject* root = nullptr;
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    RectTransform* panel = nullptr;
    RichText* message = nullptr;
    Button* closeButton = nullptr;
};

// Creates the parts back to front, and returns with the root still inactive and the message label
// empty.
DialogFrame BuildFrame(Transform* parent, const char* name, const char* titleKey, const char* titleFallback) {
    DialogFrame frame;
    // The root covers the canvas at its reference size; it starts inactive so the
    // dialog wakes with every field set.
    RectTransform* root = UIStyle::AddRect(parent, name, {0.0f, 0.0f}, Constant_UI::referenceResolution);
    frame.root = root->gameObject();
    frame.root->SetActive(false);
    frame.canvas = frame.root->AddComponent<Canvas>();
    frame.group = frame.root->AddComponent<CanvasGroup>();

    // The backdrop hangs on the root and not on the panel, so it keeps covering the screen while
    // the panel scales.
    RectTransform* dim = UIStyle::AddStretched(root, "Dim");
    dim->gameObject()->AddComponent<Image>()->SetColor(UIStyle::DIM);

    frame.panel = UIStyle::AddRect(root, "Panel", {0.0f, 0.0f}, PANEL_SIZE);
    // The shadow has the panel's full size and sits 14 units lower, so the background made after
    // it leaves only a strip showing at the bottom.
    UIStyle::AddRoundedImage(UIStyle::AddRect(frame.panel, "Shadow", {0.0f, -14.0f}, PANEL_SIZE), UIStyle::PANEL_SHADOW);
    UIStyle::AddRoundedImage(UIStyle::AddRect(frame.panel, "Background", {0.0f, 0.0f}, PANEL_SIZE), UIStyle::PANEL);

    // With top at 320, the title is centred at 236 and the divider at 178. The divider ends at 174
    // and the message box starts at 134, which leaves 40 units between them.
    float top = PANEL_SIZE.y * 0.5f;
    RectTransform* titleRect = UIStyle::AddRect(frame.panel, "Title", {0.0f, top - 84.0f}, {860.0f, 90.0f});
    RichText* titleLabel = UIStyle::AddLabel(titleRect, titleFallback, UIStyle::TITLE_SIZE, UIStyle::ACCENT, true);
    // A long translation shrinks towards 32 to fit the box instead of needing a wider panel.
    titleLabel->SetAutoSize(true, 32.0f, UIStyle::TITLE_SIZE);
    UILocalizedText::Attach(*titleLabel, titleKey, titleFallback);
    UIStyle::AddRoundedImage(UIStyle::AddRect(frame.panel, "Divider", {0.0f, top - 142.0f}, {180.0f, 8.0f}),
                             UIStyle::ACCENT_SOFT, 4);

    RectTransform* messageRect = UIStyle::AddRect(frame.panel, "Message", {0.0f, 16.0f}, {960.0f, 236.0f});
    frame.message = UIStyle::AddLabel(messageRect, "", UIStyle::BODY_SIZE, UIStyle::INK);
    frame.message->SetAutoSize(true, UIStyle::BODY_MIN_SIZE, UIStyle::BODY_SIZE);
    frame.message->SetLineSpacing(1.1f);

    // Half the button plus a margin: 42 + 18 = 60, which puts the centre at (500, 260). The button
    // then starts at x 458, clear of the title box, which ends at 430.
    float inset = CLOSE_SIZE * 0.5f + 18.0f;
    frame.closeButton = UIStyle::AddButton(frame.panel, "CloseButton",
                                           {PANEL_SIZE.x * 0.5f - inset, top - inset}, {CLOSE_SIZE, CLOSE_SIZE},
                                           UIStyle::SECONDARY, "\xC3\x97", UIStyle::INK);
    return frame;
}

// Fills the fields that both dialog kinds inherit, hence the base pointer. The text and the answer
// buttons belong to the derived types, so each builder sets those itself.
void ConfigureOverlay(UIDialog* dialog, const DialogFrame& frame) {
    dialog->panelImageTransform = frame.panel;
    dialog->canvas = frame.canvas;
    dialog->canvasGroup = frame.group;
    dialog->closeButton = frame.closeButton;
}

} // namespace

GameObject* UIDialogPrefabs::BuildNotice(Transform* parent) {
    DialogFrame frame = BuildFrame(parent, "UIDialog_Notice", NOTICE_TITLE_KEY, "Notice");
    RichText* label = nullptr;
    Button* confirm = UIStyle::AddButton(frame.panel, "ConfirmButton", {0.0f, BUTTON_Y}, UIStyle::BUTTON_SIZE,
                                         UIStyle::ACCENT, "OK", UIStyle::ON_ACCENT, &label);
    UILocalizedText::Attach(*label, CONFIRM_KEY, "OK");
    // The root must still be inactive here: OnEnable skips a null confirmButton, so a dialog that
    // woke before the lines below would have a button nobody listens to.
    auto* dialog = frame.root->AddComponent<UIDialog_Notice>();
    ConfigureOverlay(dialog, frame);
    // The frame's empty label becomes the target of SetDialogText.
    dialog->noticeText = frame.message;
    dialog->confirmButton = confirm;
    dialog->confirmButtonText = label;
    return frame.root;
}

GameObject* UIDialogPrefabs::BuildAskConfirm(Transform* parent) {
    DialogFrame frame = BuildFrame(parent, "UIDialog_AskConfirm", ASK_TITLE_KEY, "Please confirm");
    // Each centre lies half a button plus half the gap from the middle, so the inner edges fall at
    // -30 and 30 whatever the button width, and the gap is exactly BUTTON_GAP.
    float offset = (UIStyle::BUTTON_SIZE.x + BUTTON_GAP) * 0.5f;
    RichText* cancelLabel = nullptr;
    RichText* confirmLabel = nullptr;
    Button* cancel = UIStyle::AddButton(frame.panel, "CancelButton", {-offset, BUTTON_Y}, UIStyle::BUTTON_SIZE,
                                        UIStyle::SECONDARY, "Cancel", UIStyle::INK, &cancelLabel);
    Button* confirm = UIStyle::AddButton(frame.panel, "ConfirmButton", {offset, BUTTON_Y}, UIStyle::BUTTON_SIZE,
                                         UIStyle::ACCENT, "OK", UIStyle::ON_ACCENT, &confirmLabel);
    UILocalizedText::Attach(*cancelLabel, CANCEL_KEY, "Cancel");
    UILocalizedText::Attach(*confirmLabel, CONFIRM_KEY, "OK");
    // Added after both buttons exist and while the root is inactive, for the same reason as in
    // BuildNotice.
    auto* dialog = frame.root->AddComponent<UIDialog_AskConfirm>();
    ConfigureOverlay(dialog, frame);
    dialog->mainText = frame.message;
    dialog->confirmButton = confirm;
    dialog->cancelButton = cancel;
    return frame.root;
}

UIDialogController* UIDialogPrefabs::BuildDialogController(Scene& scene, Transform* parent) {
    GameObject* object = scene.CreateGameObject("UIDialogController", parent);
    // The object is switched off while it is wired, so the controller and pools wake with their
    // fields set. The earlier state is restored at the end instead of forcing the object active.
    bool wasActive = object->ActiveSelf();
    object->SetActive(false);
    auto* notices = object->CreateChild("NoticeDialogPool")->AddComponent<ObjectPool>();
    // The function itself is stored, not called: no dialog is built at this point.
    notices->templateObject = &UIDialogPrefabs::BuildNotice;
    auto* questions = object->CreateChild("AskConfirmDialogPool")->AddComponent<ObjectPool>();
    questions->templateObject = &UIDialogPrefabs::BuildAskConfirm;
    auto* controller = object->AddComponent<UIDialogController>();
    controller->noticeDialogPool = notices;
    controller->askConfirmDialogPool = questions;
    object->SetActive(wasActive);
    return controller;
}

UIConfirmCancelPanel* UIDialogPrefabs::BuildConfirmCancelPanel(Transform* parent, const std::string& text) {
    RectTransform* root = UIStyle::AddRect(parent, "UIConfirmCancelPanel", {0.0f, 0.0f}, Constant_UI::referenceResolution);
    GameObject* object = root->gameObject();
    bool wasActive = object->ActiveSelf();
    object->SetActive(false);
    auto* group = object->AddComponent<CanvasGroup>();

    // Created before the box so that it lies behind it; a click beside the box lands on this
    // button.
    RectTransform* background = UIStyle::AddStretched(root, "BackgroundCloseButton");
    background->gameObject()->AddComponent<Image>()->SetColor(UIStyle::DIM.WithAlpha(0.35f));
    auto* backgroundButton = background->gameObject()->AddComponent<Button>();
    // Without this, pressing or hovering would tint the whole dimmed screen.
    backgroundButton->SetTransition(Selectable::Transition::None);

    constexpr Vector2 BOX_SIZE{900.0f, 440.0f};
    RectTransform* box = UIStyle::AddRect(root, "ConfirmCancelBox", {0.0f, 0.0f}, BOX_SIZE);
    UIStyle::AddRoundedImage(UIStyle::AddRect(box, "Shadow", {0.0f, -12.0f}, BOX_SIZE), UIStyle::PANEL_SHADOW);
    UIStyle::AddRoundedImage(UIStyle::AddRect(box, "Background", {0.0f, 0.0f}, BOX_SIZE), UIStyle::PANEL);
    RectTransform* textRect = UIStyle::AddRect(box, "Message", {0.0f, 70.0f}, {780.0f, 200.0f});
    UIStyle::AddLabel(textRect, text, UIStyle::BODY_SIZE, UIStyle::INK)->SetAutoSize(true, UIStyle::BODY_MIN_SIZE, UIStyle::BODY_SIZE);

    constexpr Vector2 BUTTON{320.0f, 110.0f};
    // (320 + 50) / 2 = 185, so the buttons span -345 to -25 and 25 to 345, inside the box's half
    // width of 450.
    float offset = (BUTTON.x + 50.0f) * 0.5f;
    // The behaviour sits on the box, while the panel component goes on the full-screen root and
    // reaches it through its field.
    auto* behaviour = box->gameObject()->AddComponent<ConfirmCancelBehaviour>();
    RichText* cancelLabel = nullptr;
    RichText* confirmLabel = nullptr;
    behaviour->cancelButton = UIStyle::AddButton(box, "CancelButton", {-offset, -130.0f}, BUTTON, UIStyle::SECONDARY,
                                                 "Cancel", UIStyle::INK, &cancelLabel);
    behaviour->confirmButton = UIStyle::AddButton(box, "ConfirmButton", {offset, -130.0f}, BUTTON, UIStyle::ACCENT,
                                                  "OK", UIStyle::ON_ACCENT, &confirmLabel);
    UILocalizedText::Attach(*cancelLabel, CANCEL_KEY, "Cancel");
    UILocalizedText::Attach(*confirmLabel, CONFIRM_KEY, "OK");

    // Added last, when the box, behaviour, background button and group it refers to all exist.
    auto* panel = object->AddComponent<UIConfirmCancelPanel>();
    panel->confirmCancelBoxRectTransform = box;
    panel->confirmCancelBehaviour = behaviour;
    panel->backgroundCloseButton = backgroundButton;
    panel->canvasGroup = group;
    object->SetActive(wasActive);
    return panel;
}
