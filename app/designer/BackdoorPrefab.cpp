/*
 * Creates the parts of the designer entrance and wires them to one BackdoorBehaviour. The logo
 * button becomes a child of the logo, while the design button and the password pop-up share a
 * separate canvas. Build collects the pointers as it creates these parts and hands them over on an
 * inactive object, which it activates last.
 */
#include "app/designer/BackdoorPrefab.h"

#include "app/localisation/LocalizedLabel.h"
#include "engine/render/Canvas.h"
#include "app/scenes/SceneLoadTrigger.h"
#include "app/views/AppViews.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RichText.h"
#include "tools/designer/BackdoorBehaviour.h"
#include "ui/UIOverlayDefault.h"
#include "ui/UIStyle.h"
#include "ui/buttons/AdvancedButton.h"
#include "ui/theme/UITheme.h"

using namespace engine;

namespace {

constexpr Vector2 PANEL_SIZE {980.0f, 620.0f};
constexpr Vector2 FIELD_SIZE {700.0f, 104.0f};
// A bullet per typed character.
constexpr const char* PASSWORD_DOT = "\xE2\x97\x8F";

// A tappable area the size of the logo that draws nothing.
Button* AddLogoButton(RectTransform* logo) {
    // Stretched over the logo, so the tappable area follows the logo's size without numbers of its
    // own.
    RectTransform* rect = UIStyle::AddStretched(logo, BackdoorPrefab::LOGO_BUTTON_NAME);
    auto* image = rect->gameObject()->AddComponent<Image>();
    // An alpha of 0 hides the image, yet the button still has a target graphic.
    image->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    auto* button = rect->gameObject()->AddComponent<Button>();
    button->SetTargetGraphic(image);
    return button;
}

InputField* AddPasswordField(RectTransform* panel) {
    InputField* field = AppViews::AddInputField(panel, BackdoorPrefab::PASSWORD_INPUT_NAME, {0.0f, 30.0f}, FIELD_SIZE,
                                                "UI_DESIGNER_PASSWORD_PLACEHOLDER", UIStyle::BODY_SIZE, true);
    // The content type turns masking on, and the mask character set next is what the player sees
    // in place of the text.
    field->SetContentType(InputField::ContentType::Password);
    field->SetMaskCharacter(PASSWORD_DOT);
    field->SetCharacterLimit(64);
    return field;
}

} // namespace

// `logo` must not be null: it becomes the parent of the logo button, and its anchored position
// places the design button. A logo at (0, 200) puts that button at (-240, 312) on the pop-up
// canvas, so the two line up only while both positions count from the same origin.
BackdoorBehaviour* BackdoorPrefab::Build(Scene& scene, RectTransform* logo) {
    Button* logoButton = AddLogoButton(logo);
    // On a canvas of its own over the menu and its tours (which bring parts of the menu
    // forward), under the dialogs.
    GameObject* popUpCanvas = AppViews::AddCanvas(scene, "Designer Password Canvas", PASSWORD_CANVAS_ORDER);
    // Above the logo, in the corner beside the top bar, where a designer looking for it sees it at once.
    AdvancedButton* design = AppViews::AddLabelledButton(popUpCanvas->transform(), DESIGN_BUTTON_NAME,
                                                         logo->AnchoredPosition() + Vector2 {-240.0f, 112.0f}, {240.0f, 76.0f},
                                                         UITheme::ButtonKind::Primary, UIButtonCategory::Default,
                                                         "UI_DESIGNER_DESIGN_BUTTON");
    design->gameObject()->SetActive(false);

    AppViews::PopUp popUp =
        AppViews::BuildPopUp(popUpCanvas->transform(), PASSWORD_PANEL_NAME, PANEL_SIZE, "UI_DESIGNER_PASSWORD_TITLE");
    // BuildPopUp makes the close button itself, so its name is set afterwards to the one this
    // class publishes.
    popUp.overlay->closeButton->gameObject()->SetName(CLOSE_BUTTON_NAME);
    InputField* field = AddPasswordField(popUp.panel);
    // The field above is centred at 30 and 104 high, so it ends at -22; this line of text takes
    // -30 to -90 and leaves a gap of 8.
    RectTransform* messageRect = UIStyle::AddRect(popUp.panel, "Message", {0.0f, -60.0f}, {FIELD_SIZE.x, 60.0f});
    RichText* message = UIStyle::AddLabel(messageRect, "", UITheme::CAPTION_SIZE, UIStyle::ACCENT, true);
    AdvancedButton* confirm = AppViews::AddLabelledButton(popUp.panel, CONFIRM_BUTTON_NAME, {0.0f, -200.0f},
                                                          UIStyle::BUTTON_SIZE, UITheme::ButtonKind::Primary,
                                                          UIButtonCategory::Default, "UI_DESIGNER_PASSWORD_CONFIRM");

    GameObject* object = scene.CreateGameObject("Backdoor");
    // Inactive until the fields below are filled, so that the behaviour is not enabled half wired.
    object->SetActive(false);
    auto* backdoor = object->AddComponent<BackdoorBehaviour>();
    backdoor->mainMenuButton = logoButton;
    backdoor->designButton = design;
    backdoor->internalPanelUIOverlay = popUp.overlay;
    backdoor->checktPasswordButton = confirm;
    backdoor->passwordInputField = field;
    // The trigger sits on the same object as the behaviour, so the two are destroyed together.
    backdoor->sceneLoadTrigger = object->AddComponent<SceneLoadTrigger>();
    backdoor->messageText = message;
    object->SetActive(true);
    return backdoor;
}
