/*
 * Assembles the widget tree of the dialogue panel and wires its components together, keeping no
 * state of its own. Build switches the root off, lets the local helpers add the layers from back
 * to front, hands the finished parts to the panel component and then restores the root's active
 * flag, so the components wake with their fields set. The box and the button column are left
 * inactive for their own components to show. Response buttons are not made up front: the menu
 * receives a template function and calls it whenever it needs one more.
 */
#include "ui/dialogue/UIDialoguePanelPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/render/FontCache.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RichText.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/UIStyle.h"
#include "ui/dialogue/UIDialoguePanel.h"
#include "ui/dialogue/UIResponseButton.h"
#include "ui/dialogue/UIResponseMenuPanel.h"
#include "ui/dialogue/UISubtitlePanel.h"
#include "ui/dialogue/UITypewriterEffect.h"

using namespace engine;

namespace {

constexpr Color BOX_COLOR{0.075f, 0.05f, 0.115f, 0.80f};
constexpr Color BOX_EDGE{1.0f, 0.86f, 0.93f, 0.16f};
constexpr Color BOX_SHADOW{0.0f, 0.0f, 0.0f, 0.28f};
constexpr Color LINE_COLOR{0.98f, 0.96f, 0.99f, 1.0f};
constexpr Color NAME_PLATE_COLOR = UIStyle::ACCENT;
constexpr Color MARK_COLOR{0.98f, 0.80f, 0.89f, 1.0f};
constexpr Color RESPONSE_FILL{1.0f, 0.973f, 0.957f, 0.96f};
constexpr Color RESPONSE_SHADOW{0.05f, 0.02f, 0.08f, 0.35f};
constexpr Color RESPONSE_RIM = UIStyle::ACCENT;
constexpr Color MENU_DIM{0.035f, 0.02f, 0.06f, 1.0f};
constexpr Vector2 NAME_PLATE_SIZE{360.0f, 84.0f};
constexpr float BOX_PADDING_X = 84.0f;
constexpr float BOX_RADIUS = 40.0f;

// The box's centre on the reference canvas (origin at its centre).
Vector2 BoxCentre() {
    // The canvas runs from y = -540 to 540, so a margin of 36 and a height of 300 give -540 + 36 +
    // 150 = -354. The box then reaches from -504 up to -204.
    return {0.0f, -540.0f + UIDialoguePanelPrefab::BOX_BOTTOM_MARGIN + UIDialoguePanelPrefab::BOX_HEIGHT * 0.5f};
}

// Decoration only: taps go through it to the continue button behind.
Image* AddDecoration(RectTransform* rect, Color color, int radius) {
    Image* image = UIStyle::AddRoundedImage(rect, color, radius);
    image->SetRaycastTarget(false);
    return image;
}

Button* BuildContinueButton(Transform* root) {
    RectTransform* rect = UIStyle::AddStretched(root, "ContinueButton");
    auto* hitArea = rect->gameObject()->AddComponent<Image>();
    // The button needs a graphic for taps to hit, so the image stays and only its alpha is zero.
    hitArea->SetColor(Color::White().WithAlpha(0.0f));
    auto* button = rect->gameObject()->AddComponent<Button>();
    // Without a transition no state colour is ever laid over the whole screen.
    button->SetTransition(Selectable::Transition::None);
    return button;
}

UISubtitlePanel* BuildSubtitlePanel(Transform* root) {
    RectTransform* holder = UIStyle::AddStretched(root, "SubtitlePanel");
    // The component sits on the holder rather than on the box, so hiding the box leaves the
    // component itself active.
    auto* subtitle = holder->gameObject()->AddComponent<UISubtitlePanel>();

    Vector2 boxSize{UIDialoguePanelPrefab::BOX_WIDTH, UIDialoguePanelPrefab::BOX_HEIGHT};
    RectTransform* box = UIStyle::AddRect(holder, "Box", BoxCentre(), boxSize);
    // Later siblings draw over earlier ones, hence shadow, rim, background in this order. The rim
    // is 6 units larger than the background, which leaves 3 showing on each side.
    AddDecoration(UIStyle::AddRect(box, "Shadow", {0.0f, -10.0f}, {boxSize.x + 8.0f, boxSize.y + 8.0f}), BOX_SHADOW,
                  static_cast<int>(BOX_RADIUS));
    // A faint light rim, then the dark glass inside it.
    AddDecoration(UIStyle::AddRect(box, "Rim", {0.0f, 0.0f}, {boxSize.x + 6.0f, boxSize.y + 6.0f}), BOX_EDGE,
                  static_cast<int>(BOX_RADIUS));
    AddDecoration(UIStyle::AddRect(box, "Background", {0.0f, 0.0f}, boxSize), BOX_COLOR, static_cast<int>(BOX_RADIUS));

    float left = -boxSize.x * 0.5f + BOX_PADDING_X;
    float top = boxSize.y * 0.5f;
    // With left = -900 + 84 = -816, the plate's centre is at x = -816 + 180 - 24 = -660 and its
    // left edge at -840, 24 units left of the text. Its centre lies on the box's top edge, so half
    // of its height of 84 stands above the box.
    RectTransform* plate = UIStyle::AddRect(box, "NamePlate", {left + NAME_PLATE_SIZE.x * 0.5f - 24.0f, top}, NAME_PLATE_SIZE);
    AddDecoration(UIStyle::AddRect(plate, "Shadow", {0.0f, -6.0f}, NAME_PLATE_SIZE), BOX_SHADOW, 42);
    AddDecoration(UIStyle::AddRect(plate, "Background", {0.0f, 0.0f}, NAME_PLATE_SIZE), NAME_PLATE_COLOR, 42);
    RectTransform* nameRect = UIStyle::AddRect(plate, "Name", {0.0f, 0.0f}, {NAME_PLATE_SIZE.x - 48.0f, NAME_PLATE_SIZE.y});
    RichText* name = UIStyle::AddLabel(nameRect, "", UIDialoguePanelPrefab::NAME_SIZE, UIStyle::ON_ACCENT, true);
    // A name stays on one line and shrinks from 44 towards 36 to fit the 312 units (360 - 48)
    // inside the plate.
    name->SetWrap(false);
    name->SetAutoSize(true, UIDialoguePanelPrefab::MIN_TEXT_SIZE, UIDialoguePanelPrefab::NAME_SIZE);

    // Heights count from the box's centre: the text starts at 150 - 70 = 80, 28 below the plate's
    // lower edge at 108, and ends at -150 + 44 = -106. That makes an area of 1632 by 186 centred
    // at y = -13.
    float textTop = top - 70.0f;
    float textBottom = -top + 44.0f;
    float textWidth = boxSize.x - 2.0f * BOX_PADDING_X;
    RectTransform* textRect = UIStyle::AddRect(box, "Text", {0.0f, (textTop + textBottom) * 0.5f}, {textWidth, textTop - textBottom});
    RichText* line = UIStyle::AddLabel(textRect, "", UIDialoguePanelPrefab::TEXT_SIZE, LINE_COLOR);
    line->SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Top);
    line->SetLineSpacing(1.12f);
    // A long line shrinks a little rather than run out of the box; the typewriter keeps
    // the whole line laid out, so the size never changes while it types.
    line->SetAutoSize(true, UIDialoguePanelPrefab::MIN_TEXT_SIZE, UIDialoguePanelPrefab::TEXT_SIZE);
    auto* typewriter = textRect->gameObject()->AddComponent<UITypewriterEffect>();
    typewriter->text = line;
    // At 30 characters per second a line of 90 takes 3 seconds, before the player's text speed
    // setting changes the pace.
    typewriter->charactersPerSecond = UIDialoguePanelPrefab::CHARACTERS_PER_SECOND;
    typewriter->followsTextSpeedSetting = true;

    // U+25BC, a small down-pointing triangle: the line waits for a tap.
    RectTransform* markRect = UIStyle::AddRect(box, "ContinueIndicator", {boxSize.x * 0.5f - 64.0f, -top + 44.0f}, {60.0f, 50.0f});
    UIStyle::AddLabel(markRect, "\xE2\x96\xBC", 34.0f, MARK_COLOR);

    subtitle->panel = box->gameObject();
    subtitle->namePlate = plate->gameObject();
    subtitle->speakerNameText = name;
    subtitle->subtitleText = line;
    subtitle->typewriter = typewriter;
    subtitle->continueIndicator = markRect->gameObject();
    // The plate, text and mark are children of the box, so this one switch hides them all until a
    // line shows.
    box->gameObject()->SetActive(false);
    return subtitle;
}

// Under everything else of the panel: the stage behind it dims while a menu shows.
CanvasGroup* BuildMenuDimmer(Transform* root) {
    RectTransform* rect = UIStyle::AddStretched(root, "ResponseDimmer");
    auto* image = rect->gameObject()->AddComponent<Image>();
    // The image's own alpha stays at its full strength of 0.5. The menu fades only the group
    // between 0 and 1, so a group alpha of 0.5 gives an effective 0.25.
    image->SetColor(MENU_DIM.WithAlpha(UIDialoguePanelPrefab::MENU_DIM_ALPHA));
    image->SetRaycastTarget(false);
    auto* group = rect->gameObject()->AddComponent<CanvasGroup>();
    group->SetAlpha(0.0f);
    group->SetBlocksRaycasts(false);
    return group;
}

UIResponseMenuPanel* BuildResponseMenu(Transform* root, CanvasGroup* dimmer, const UIDialoguePanelPrefab::MenuParts& parts) {
    RectTransform* holder = UIStyle::AddStretched(root, "ResponseMenu");
    // A game may supply its own menu component; if there is no function, or it returns null, the
    // general menu is added instead.
    UIResponseMenuPanel* menu = parts.addMenu ? parts.addMenu(*holder->gameObject()) : nullptr;
    if (!menu) menu = holder->gameObject()->AddComponent<UIResponseMenuPanel>();
    // A column centred in the space above the box.
    float boxTop = BoxCentre().y + UIDialoguePanelPrefab::BOX_HEIGHT * 0.5f;
    // The box's top is at -204, so the column starts at -134 and ends at 430, a height of 564.
    // Four buttons need 4 * 116 + 3 * 26 = 542 and fit; a fifth would need 684. The column's width
    // of 1280 also holds a button of 1240 at the default highlight scale of 1.03, about 1277.
    float columnBottom = boxTop + 70.0f;
    float columnTop = 430.0f;
    RectTransform* column = UIStyle::AddRect(holder, "Buttons", {0.0f, (columnTop + columnBottom) * 0.5f},
                                             {UIDialoguePanelPrefab::RESPONSE_WIDTH + 40.0f, columnTop - columnBottom});
    auto* layout = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    layout->SetSpacing(UIDialoguePanelPrefab::RESPONSE_SPACING);
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    layout->SetChildControlWidth(true);
    // The layout sets the heights from each button's LayoutElement. Since it does not force them
    // to expand, spare room stays around the group instead of stretching the buttons.
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandWidth(true);
    layout->SetChildForceExpandHeight(false);
    layout->SetPadding({20.0f, 20.0f, 0.0f, 0.0f});

    menu->panel = column->gameObject();
    menu->buttonAlignment = column;
    menu->dimmer = dimmer;
    // Only the function is stored here. The lambda also settles which BuildResponseButton overload
    // is meant.
    menu->buttonTemplate = parts.buttonTemplate ? parts.buttonTemplate
                                                : UIResponseMenuPanel::Template([](Transform* parent) {
                                                      return UIDialoguePanelPrefab::BuildResponseButton(parent);
                                                  });
    // Only the column is switched off; the menu component on the holder stays active and can
    // switch it on again.
    column->gameObject()->SetActive(false);
    return menu;
}

} // namespace

GameObject* UIDialoguePanelPrefab::BuildResponseButton(Transform* parent) {
    return BuildResponseButton(parent, [](GameObject& object) { return object.AddComponent<UIResponseButton>(); });
}

// The object is returned inactive, so the caller must activate it once it is in place, as the menu
// does in ShowResponses. Until then the response component has not been enabled and listens to no
// click.
GameObject* UIDialoguePanelPrefab::BuildResponseButton(Transform* parent, const AddButton& addButton) {
    Vector2 size{RESPONSE_WIDTH, RESPONSE_HEIGHT};
    RectTransform* rect = UIStyle::AddRect(parent, "ResponseButton", {0.0f, 0.0f}, size);
    GameObject* object = rect->gameObject();
    object->SetActive(false);
    auto* element = object->AddComponent<LayoutElement>();
    // The column's layout controls heights, so both values are pinned to 116 to keep the button
    // from being squeezed or collapsed.
    element->SetPreferredHeight(RESPONSE_HEIGHT);
    element->SetMinHeight(RESPONSE_HEIGHT);

    // Rim, shadow and face are children, so the button's own image is the face it tints.
    RectTransform* rim = UIStyle::AddStretched(rect, "Highlight");
    // A stretched rect with a size delta of 14 reaches 7 units past the button on each side, which
    // is the part of the rim that shows around the face.
    rim->SetSizeDelta({14.0f, 14.0f});
    AddDecoration(rim, RESPONSE_RIM, 50);
    rim->gameObject()->SetActive(false);
    RectTransform* shadow = UIStyle::AddStretched(rect, "Shadow");
    shadow->SetAnchoredPosition({0.0f, -8.0f});
    AddDecoration(shadow, RESPONSE_SHADOW, 44);
    // Not made with AddDecoration, because the face has to stay a raycast target for the button to
    // receive taps.
    Image* face = UIStyle::AddRoundedImage(UIStyle::AddStretched(rect, "Face"), RESPONSE_FILL, 44);
    auto* button = object->AddComponent<Button>();
    button->SetTargetGraphic(face);
    ColorBlock colors;
    // Highlighted warms the cream face, pressed turns it rose; disabled greys it out and fades it.
    colors.highlightedColor = {1.0f, 0.94f, 0.965f, 1.0f};
    colors.pressedColor = {0.93f, 0.62f, 0.76f, 1.0f};
    colors.disabledColor = {0.58f, 0.56f, 0.62f, 0.82f};
    button->SetColors(colors);

    RectTransform* labelRect = UIStyle::AddStretched(rect, "Label");
    // Leaves 40 units free on each side, so the label has 1240 - 80 = 1160 to fill before it
    // shrinks.
    labelRect->SetSizeDelta({-80.0f, 0.0f});
    RichText* label = UIStyle::AddLabel(labelRect, "", RESPONSE_TEXT_SIZE, UIStyle::INK, false);
    label->SetAutoSize(true, MIN_TEXT_SIZE, RESPONSE_TEXT_SIZE);

    // As with the menu, a missing function or a null result falls back to the plain component, so
    // the fields below always have an object to go to.
    UIResponseButton* response = addButton ? addButton(*object) : nullptr;
    if (!response) response = object->AddComponent<UIResponseButton>();
    response->button = button;
    response->label = label;
    response->highlight = rim->gameObject();
    return object;
}

UIDialoguePanel* UIDialoguePanelPrefab::Build(Transform* parent, dialogue::DialogueSystem* system, const MenuParts& menuParts) {
    RectTransform* root = UIStyle::AddStretched(parent, "DialoguePanel");
    GameObject* object = root->gameObject();
    // The root must be off while parts are added: an active panel would wake as soon as its
    // component is added, before the system and widgets below are set.
    bool wasActive = object->ActiveSelf();
    object->SetActive(false);
    auto* group = object->AddComponent<CanvasGroup>();

    // Creation order is drawing order. The dimmer comes first and so darkens only what lies behind
    // the panel, not the figures or the box; the menu comes last, so its buttons lie above the
    // full-screen continue button and get their taps first.
    CanvasGroup* dimmer = BuildMenuDimmer(root);
    Button* continueButton = BuildContinueButton(root);
    RectTransform* characters = UIStyle::AddStretched(root, "Characters");
    UISubtitlePanel* subtitle = BuildSubtitlePanel(root);
    UIResponseMenuPanel* menu = BuildResponseMenu(root, dimmer, menuParts);

    auto* panel = object->AddComponent<UIDialoguePanel>();
    panel->system = system;
    panel->subtitlePanel = subtitle;
    panel->responseMenu = menu;
    panel->continueButton = continueButton;
    panel->canvasGroup = group;
    panel->characterRoot = characters;
    // Goes together with the same flag on the typewriter, so the runtime's reading time and the
    // visible typing follow one setting.
    panel->followsTextSpeedSetting = true;
    object->SetActive(wasActive);
    return panel;
}
