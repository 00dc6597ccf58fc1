/*
 * Shared building steps for the app's scenes and pop-ups: canvases, labelled buttons, input
 * fields, the dusk backdrop and a framed pop-up. The functions create objects under a given scene
 * or parent and keep no state between calls. A view root is handed out inactive, and whoever asked
 * for it switches it on once its components are wired, as BuildPopUp does.
 */
#include "app/views/AppViews.h"

#include "app/localisation/LocalizedLabel.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RichText.h"
#include "ui/Constant_UI.h"
#include "ui/UIOverlayDefault.h"
#include "ui/UIStyle.h"
#include "ui/buttons/AdvancedButton.h"

using namespace engine;

// Returns the root inactive, so that components added to it can have their fields set before they
// are enabled. The canvas argument must point to a variable, as it is written without a check.
RectTransform* AppViews::AddViewRoot(Transform* parent, const std::string& name, Canvas** canvas) {
    RectTransform* root = UIStyle::AddRect(parent, name, {0.0f, 0.0f}, Constant_UI::referenceResolution);
    root->gameObject()->SetActive(false);
    *canvas = root->gameObject()->AddComponent<Canvas>();
    return root;
}

AdvancedButton* AppViews::AddLabelledButton(Transform* parent, const std::string& name, Vector2 position, Vector2 size,
                                            UITheme::ButtonKind kind, UIButtonCategory category, const std::string& key) {
    // The theme makes the button and an empty label place; the localised text for the key is then
    // added there. Its size adapts between 26 and the normal label size, so a long translation can
    // shrink to fit.
    UITheme::ButtonParts parts = UITheme::AddButton(parent, name, position, size, kind, category);
    LocalizedLabel::Add(parts.labelRect, key, UIStyle::BUTTON_LABEL_SIZE, UITheme::LabelColor(kind),
                        LocalizedLabel::Style::Heading)
        ->SetAutoSize(true, 26.0f, UIStyle::BUTTON_LABEL_SIZE);
    return parts.button;
}

std::shared_ptr<Sprite> AppViews::ContentSprite(const std::string& relative) {
    // Decoded on a worker while the rest of the scene is built, side by side with the
    // scene's other pictures.
    return Sprite::LoadAhead((Assets::ContentDirFromEnvironment() / relative).string());
}

// Returns the object and not the canvas, so callers can reach its transform for children and add
// behaviours beside the canvas.
GameObject* AppViews::AddCanvas(Scene& scene, const std::string& name, int sortOrder, Transform* parent) {
    GameObject* object = scene.CreateGameObject(name, parent);
    object->AddComponent<RectTransform>();
    object->AddComponent<Canvas>()->SetSortOrder(sortOrder);
    return object;
}

void AppViews::BuildDuskBackdrop(Scene& scene) {
    // Half the reference height in world units, so the picture at 100 pixels per unit fills the view.
    constexpr float CAMERA_SIZE = 5.4f;
    // The camera comes with the backdrop, so a scene that calls this needs no camera code of its
    // own.
    GameObject* cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(CAMERA_SIZE);
    // Seen where the picture does not reach, such as at the sides of a view wider than 16:9.
    camera->SetBackgroundColor(Color::FromBytes(24, 18, 40));
    scene.CreateGameObject("Background")->AddComponent<SpriteRenderer>(ContentSprite("art/title/background.png"));
}

// Builds a dimmed view with a titled panel and a close button. Positions inside the panel are
// worked out from its size, so a caller chooses only the size and the title; further content goes
// into the returned panel.
AppViews::PopUp AppViews::BuildPopUp(Transform* parent, const std::string& name, Vector2 size, const std::string& titleKey) {
    PopUp parts;
    Canvas* canvas = nullptr;
    RectTransform* root = AddViewRoot(parent, name, &canvas);
    GameObject* object = root->gameObject();
    auto* group = object->AddComponent<CanvasGroup>();
    // The dim belongs to the root and not to the panel, so it covers the whole view and stays put
    // when the panel is moved or scaled.
    UIStyle::AddStretched(root, "Dim")->gameObject()->AddComponent<Image>()->SetColor(UIStyle::DIM);

    RectTransform* panel = UIStyle::AddRect(root, "Panel", {0.0f, 0.0f}, size);
    // The same size as the background but 14 lower, so a strip of shadow shows along the bottom
    // edge.
    UIStyle::AddRoundedImage(UIStyle::AddRect(panel, "Shadow", {0.0f, -14.0f}, size), UIStyle::PANEL_SHADOW);
    UIStyle::AddRoundedImage(UIStyle::AddRect(panel, "Background", {0.0f, 0.0f}, size), UIStyle::PANEL);
    const float top = size.y * 0.5f;
    // For a panel 800 high, top is 400: the title is centred at 316 and the divider at 258. The
    // width leaves 150 free on either side, which makes room for the close button.
    RectTransform* title = UIStyle::AddRect(panel, "Title", {0.0f, top - 84.0f}, {size.x - 300.0f, 90.0f});
    LocalizedLabel::Add(title, titleKey, UIStyle::TITLE_SIZE, UIStyle::ACCENT, LocalizedLabel::Style::Heading)
        ->SetAutoSize(true, 32.0f, UIStyle::TITLE_SIZE);
    UIStyle::AddRoundedImage(UIStyle::AddRect(panel, "Divider", {0.0f, top - 142.0f}, {180.0f, 8.0f}), UIStyle::ACCENT_SOFT, 4);

    // Half the button plus 18, so its edges stay 18 from the panel's top and right edges whatever
    // CLOSE_SIZE is.
    const float inset = CLOSE_SIZE * 0.5f + 18.0f;
    UITheme::ButtonParts close = UITheme::AddButton(panel, "CloseButton", {size.x * 0.5f - inset, top - inset},
                                                    {CLOSE_SIZE, CLOSE_SIZE}, UITheme::ButtonKind::Secondary,
                                                    UIButtonCategory::Default_UI_Back);
    close.labelRect->SetSizeDelta({0.0f, 0.0f});
    UIStyle::AddLabel(close.labelRect, "\xC3\x97", UIStyle::BUTTON_LABEL_SIZE, UIStyle::INK, true);

    parts.overlay = object->AddComponent<UIOverlayDefault>();
    parts.overlay->panelImageTransform = panel;
    parts.overlay->canvas = canvas;
    parts.overlay->canvasGroup = group;
    parts.overlay->closeButton = close.button;
    parts.panel = panel;
    // Comes after the overlay has its panel, canvas, group and close button, so it is never
    // enabled half wired.
    object->SetActive(true);
    return parts;
}

engine::InputField* AppViews::AddInputField(Transform* parent, const std::string& name, Vector2 position, Vector2 size,
                                            const std::string& placeholderKey, float textSize, bool fromTheLeft) {
    RectTransform* rect = UIStyle::AddRect(parent, name, position, size);
    Image* background = UIStyle::AddRoundedImage(rect, UIStyle::SECONDARY, 24);
    auto* field = rect->gameObject()->AddComponent<InputField>();
    field->SetTargetGraphic(background);
    // The margin is split over both sides: 30 each for left-aligned text, 20 each for centred
    // text. Text and placeholder share this box, so the hint stands where the typed text will
    // appear.
    const Vector2 inner {size.x - (fromTheLeft ? 60.0f : 40.0f), size.y};
    RichText* text = UIStyle::AddLabel(UIStyle::AddRect(rect, "Text", {0.0f, 0.0f}, inner), "", textSize, UIStyle::INK);
    // Keeps the input on one line, since the box is only as high as the field.
    text->SetWrap(false);
    RichText* placeholder =
        LocalizedLabel::Add(UIStyle::AddRect(rect, "Placeholder", {0.0f, 0.0f}, inner), placeholderKey, textSize, UITheme::MUTED_INK);
    // The hint and the caret lie over the field, so they let taps through to it.
    placeholder->SetRaycastTarget(false);
    if (fromTheLeft) {
        text->SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Middle);
        placeholder->SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Middle);
    }
    // For a left-aligned field 400 wide this gives -200 + 30 = -170, the left edge of the 340 wide
    // text box. A centred field starts its caret in the middle.
    const float caretX = fromTheLeft ? -size.x * 0.5f + 30.0f : 0.0f;
    auto* caret = UIStyle::AddRect(rect, "Caret", {caretX, 0.0f}, {4.0f, size.y * 0.54f})->gameObject()->AddComponent<Image>();
    caret->SetColor(UIStyle::ACCENT);
    caret->SetRaycastTarget(false);
    field->SetTextComponent(text);
    field->SetPlaceholder(placeholder);
    field->SetCaret(caret);
    return field;
}
