/*
 * Builds the gifting screen and its selection panel as one object tree and connects their
 * components. Build works on an inactive root: it loads the gift catalogue, lays out background
 * and character slots, adds the controller, the selection panel and the menus, and activates the
 * root last, so components wake with their references in place. The helpers build single pieces
 * and write the objects they make into the public fields of the behaviours that use them. Creation
 * order doubles as drawing order and, for touches, decides what lies on top. The gift icons are
 * the exception to building up front: the selection panel gets a function that makes them on
 * demand.
 */
#include "economy/gifting/UICharacterGiftingPrefab.h"

#include <string>

#include "ui/backdrop/UIGalleryBackdrop.h"
#include "content/GameSettingHelper.h"
#include "content/story/StoryCharacterUIModel.h"
#include "economy/gifting/GiftingItemCatalog.h"
#include "economy/gifting/UICharacterGiftingPanel.h"
#include "economy/gifting/UICharacterGiftingSelectionPanel.h"
#include "economy/gifting/UICharacterGiftingStatusBehaviour.h"
#include "economy/gifting/UIGiftingItemBehaviour.h"
#include "engine/assets/AssetListHandle.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "records/CharacterGiftingController.h"
#include "records/GameRecordAssets.h"
#include "ui/backdrop/TextureScrollBehaviour.h"
#include "ui/ConfirmCancelBehaviour.h"
#include "ui/Constant_UI.h"
#include "ui/UIConfirmCancelPanel.h"
#include "ui/UILocalizedText.h"
#include "ui/UIMenu.h"
#include "ui/UIMenuDefault.h"
#include "ui/UIStyle.h"
#include "ui/buttons/AdvancedButton.h"
#include "ui/theme/UITheme.h"

using namespace engine;

namespace {

constexpr Vector2 SLOT_SIZE {340.0f, 560.0f};
// Free space between neighbouring cards, so card centres lie 340 + 56 = 396 units apart.
constexpr float SLOT_SPACING = 56.0f;
constexpr Vector2 FIGURE_AREA {296.0f, 330.0f};
constexpr Vector2 LEVEL_PILL {220.0f, 72.0f};
constexpr Vector2 BACK_BUTTON_SIZE {360.0f, 96.0f};
constexpr Vector2 ICON_SIZE {150.0f, 150.0f};
constexpr Vector2 ICON_SPACING {22.0f, 22.0f};
// Six columns need 6 * 150 + 5 * 22 = 1010 units, which fits the 1052 wide view with 21 to spare
// on either side. Changing the icon size, the spacing or the column count needs this sum checked
// again.
constexpr int GRID_COLUMNS = 6;
constexpr Vector2 ITEM_PANEL_SIZE {1140.0f, 860.0f};
constexpr Vector2 GRID_VIEW_SIZE {1052.0f, 500.0f};
constexpr Vector2 CONFIRM_BOX_SIZE {820.0f, 480.0f};
constexpr Color CARD_COLOR {0.992f, 0.957f, 0.973f, 1.0f};
constexpr Color CARD_EDGE {0.933f, 0.812f, 0.867f, 1.0f};
constexpr Color HALO_COLOR {0.949f, 0.847f, 0.890f, 1.0f};
constexpr Color NIGHT_VEIL {0.05f, 0.03f, 0.09f, 0.62f};
constexpr Color ICON_EDGE {0.878f, 0.784f, 0.851f, 1.0f};
constexpr Color SELECTED_TINT {1.0f, 0.82f, 0.58f, 1.0f};
constexpr Color GOLD {1.0f, 0.80f, 0.36f, 1.0f};

// Touches are off unless asked for, since an image lying over a button would otherwise catch its
// taps.
Image* AddImage(RectTransform* rect, Color color, bool takesTouches = false) {
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->SetColor(color);
    image->SetRaycastTarget(takesTouches);
    return image;
}

Image* AddDecoration(RectTransform* rect, Color color, int radius) {
    Image* image = UIStyle::AddRoundedImage(rect, color, radius);
    image->SetRaycastTarget(false);
    return image;
}

RichText* AddText(RectTransform* rect, const std::string& key, float size, Color color, bool bold = false) {
    RichText* label = UIStyle::AddLabel(rect, "", size, color, bold);
    // With an empty key no localiser is attached, and the text stays under the control of whoever
    // holds the returned label.
    if (!key.empty()) UILocalizedText::Attach(*label, key, key);
    return label;
}

RectTransform* AddTopLeft(Transform* parent, const std::string& name, Vector2 position, Vector2 size) {
    RectTransform* rect = UIStyle::AddRect(parent, name, position, size);
    rect->SetAnchorMin({0.0f, 1.0f});
    rect->SetAnchorMax({0.0f, 1.0f});
    rect->SetAnchoredPosition(position);
    return rect;
}

// A pill button at the top-left corner: an arrow and a label; `label` receives the label.
AdvancedButton* AddBackButton(Transform* parent, const std::string& name, const std::string& key, RichText** label) {
    UITheme::ButtonParts parts = UITheme::AddCornerBackButton(parent, name, BACK_BUTTON_SIZE);
    RichText* text = AddText(parts.labelRect, key, UIStyle::BUTTON_LABEL_SIZE, UIStyle::INK, true);
    text->SetWrap(false);
    // Translations differ in length, so the label may shrink to 26 units before it no longer fits
    // the button.
    text->SetAutoSize(true, 26.0f, UIStyle::BUTTON_LABEL_SIZE);
    // Callers with a fixed label pass null; the selection panel asks for the label because its
    // text changes with the character.
    if (label) *label = text;
    return parts.button;
}

AdvancedButton* AddLabelledButton(Transform* parent, const std::string& name, Vector2 position, Vector2 size,
                                  UITheme::ButtonKind kind, const std::string& key) {
    UITheme::ButtonParts parts = UITheme::AddButton(parent, name, position, size, kind);
    // The text colour follows the button kind, so it keeps its contrast on both the primary and
    // the secondary fill.
    AddText(parts.labelRect, key, UIStyle::BUTTON_LABEL_SIZE, UITheme::LabelColor(kind), true)
        ->SetAutoSize(true, 26.0f, UIStyle::BUTTON_LABEL_SIZE);
    return parts.button;
}

// One character's card: the figure on a halo, the name, and a pill with the level; a
// character without a record shows "? ? ?" instead.
UICharacterGiftingStatusBehaviour* BuildSlot(Transform* row, int characterID) {
    // The character id is part of the object name, which makes each card findable by character.
    // The card isn't deactivated while it is built because the screen's root is still inactive
    // around it.
    RectTransform* card = UIStyle::AddRect(row, UICharacterGiftingPrefab::SLOT_PREFIX + std::to_string(characterID),
                                           {0.0f, 0.0f}, SLOT_SIZE);
    GameObject* object = card->gameObject();
    auto* slot = object->AddComponent<UICharacterGiftingStatusBehaviour>();
    slot->canvasGroup = object->AddComponent<CanvasGroup>();
    // A frame made of a larger rect behind the card: 346 by 566 against 340 by 560 leaves a rim of
    // 3 units on each side. It must be created before the background, which covers its middle.
    AddDecoration(UIStyle::AddRect(card, "Edge", {0.0f, 0.0f}, SLOT_SIZE + Vector2 {6.0f, 6.0f}), CARD_EDGE, 34);
    Image* background = UIStyle::AddRoundedImage(UIStyle::AddRect(card, "Background", {0.0f, 0.0f}, SLOT_SIZE), CARD_COLOR, 32);
    // The whole card is the button (the tap names it by the card).
    slot->giftingStatusButton = object->AddComponent<Button>();
    // The background is the one image of the card that isn't told to ignore raycasts, as the
    // button needs a surface to be hit.
    slot->giftingStatusButton->SetTargetGraphic(background);

    // Puts the figure's top edge 24 units below the card's: 280 - 24 - 165 = 91 for the centre,
    // and 91 + 165 = 256 for the edge.
    const float figureY = SLOT_SIZE.y * 0.5f - 24.0f - FIGURE_AREA.y * 0.5f;
    AddDecoration(UIStyle::AddRect(card, "Halo", {0.0f, figureY}, FIGURE_AREA), HALO_COLOR, 28);
    // The figure sits in an area of its own because the fitter resizes the figure's rect to fit
    // its parent. Without this fixed frame it would grow to the size of the card.
    RectTransform* area = UIStyle::AddRect(card, "Figure Area", {0.0f, figureY}, FIGURE_AREA);
    RectTransform* figure = UIStyle::AddStretched(area, "Mini Character");
    slot->miniCharacterImage = AddImage(figure, Color::White());
    slot->miniCharacterImage->SetPreserveAspect(true);
    slot->miniCharacterFitter = figure->gameObject()->AddComponent<AspectRatioFitter>();
    slot->miniCharacterFitter->SetAspectMode(AspectRatioFitter::AspectMode::FitInParent);

    RectTransform* name = UIStyle::AddRect(card, "Name", {0.0f, -118.0f}, {SLOT_SIZE.x - 32.0f, 64.0f});
    slot->nameUI = name->gameObject();
    slot->characterNameText = UIStyle::AddLabel(name, "", UITheme::SECTION_TITLE_SIZE, UIStyle::INK, true);
    slot->characterNameText->SetWrap(false);
    slot->characterNameText->SetAutoSize(true, UITheme::CAPTION_SIZE, UITheme::SECTION_TITLE_SIZE);
    // The localiser starts with empty texts because only the id is known here; the name belongs to
    // the model that the slot is initialised with later.
    slot->nameLocalizeUI = UILocalizedText::Attach(*slot->characterNameText, "", "");

    // Caption and value share the pill: the caption's rect begins at -100 and the value's ends at
    // 97, both inside the pill's half width of 110.
    RectTransform* pill = UIStyle::AddRect(card, "GiftingLv", {0.0f, -204.0f}, LEVEL_PILL);
    slot->giftingLvUI = pill->gameObject();
    AddDecoration(pill, UIStyle::ACCENT, static_cast<int>(LEVEL_PILL.y * 0.5f));
    RectTransform* caption = UIStyle::AddRect(pill, "Caption", {-52.0f, 0.0f}, {96.0f, LEVEL_PILL.y});
    AddText(caption, "GIFTING_LEVEL_LABEL", UITheme::CAPTION_SIZE, UIStyle::ACCENT_SOFT, true)->SetWrap(false);
    RectTransform* value = UIStyle::AddRect(pill, "Value", {42.0f, 0.0f}, {110.0f, LEVEL_PILL.y});
    slot->giftingLvText = UIStyle::AddLabel(value, "0", UITheme::SECTION_TITLE_SIZE, UIStyle::ON_ACCENT, true);
    slot->giftingLvText->SetWrap(false);
    slot->giftingLvText->SetAutoSize(true, UITheme::CAPTION_SIZE, UITheme::SECTION_TITLE_SIZE);

    // Lies midway between the name at -118 and the pill at -204, as it takes their place for a
    // character without a record. It starts inactive, and the screen's Start then puts each slot
    // into its disabled state.
    RectTransform* unknown = UIStyle::AddRect(card, "Unknown", {0.0f, -160.0f}, {LEVEL_PILL.x, 100.0f});
    slot->disabledUI = unknown->gameObject();
    UIStyle::AddLabel(unknown, "? ? ?", UITheme::SECTION_TITLE_SIZE, UITheme::MUTED_INK.WithAlpha(0.6f), true)->SetWrap(false);
    unknown->gameObject()->SetActive(false);
    return slot;
}

// One gift icon of the grid: a pale box, the picture, and a gold tick while selected.
UIGiftingItemBehaviour* BuildIcon(Transform* grid) {
    // The position is left at zero because the grid layout places its children. Unlike the cards,
    // icons are made while the screen may be running, so this function switches the object off and
    // on itself.
    RectTransform* rect = UIStyle::AddRect(grid, "GiftingItem", {0.0f, 0.0f}, ICON_SIZE);
    GameObject* object = rect->gameObject();
    object->SetActive(false); // wakes with every field set
    Image* edge = UIStyle::AddRoundedImage(rect, ICON_EDGE, 28); // takes the touches
    auto* icon = object->AddComponent<UIGiftingItemBehaviour>();
    // The box is 6 units smaller than the edge image, leaving a rim of 3, and its radius of 25 is
    // the outer 28 less that rim, so the corners run parallel.
    icon->boxImage = AddDecoration(UIStyle::AddRect(rect, "Box", {0.0f, 0.0f}, ICON_SIZE - Vector2 {6.0f, 6.0f}), Color::White(), 25);
    icon->itemButton = object->AddComponent<Button>();
    icon->itemButton->SetTargetGraphic(edge);
    // Without this the button would tint the edge image on its own; the selection look comes from
    // the behaviour's colour and mark instead.
    icon->itemButton->SetTransition(Selectable::Transition::None);
    icon->itemImage = AddImage(UIStyle::AddRect(rect, "Picture", {0.0f, 0.0f}, {118.0f, 118.0f}), Color::White());
    icon->itemImage->SetPreserveAspect(true);
    icon->selectedColor = SELECTED_TINT;
    // The mark is centred at (57, 57) and 52 wide, so it reaches 83 where the icon ends at 75. The
    // overhang of 8 stays inside the 22 unit gap to the next icon.
    RectTransform* mark = UIStyle::AddRect(rect, "Selected", {ICON_SIZE.x * 0.5f - 18.0f, ICON_SIZE.y * 0.5f - 18.0f}, {52.0f, 52.0f});
    AddDecoration(UIStyle::AddRect(mark, "Ring", {0.0f, 0.0f}, {52.0f, 52.0f}), Color::White(), 26);
    AddDecoration(UIStyle::AddRect(mark, "Dot", {0.0f, 0.0f}, {42.0f, 42.0f}), UIStyle::ACCENT, 21);
    // Like the ring and the dot, the tick ignores touches, so a tap on the marked corner still
    // reaches the icon below.
    UIStyle::AddLabel(UIStyle::AddStretched(mark, "Tick"), "\xE2\x9C\x93", 30.0f, UIStyle::ON_ACCENT, true)->SetRaycastTarget(false);
    icon->selectedImage = mark->gameObject();
    // A new icon starts unselected; the behaviour holds the mark as selectedImage.
    mark->gameObject()->SetActive(false);
    object->SetActive(true);
    return icon;
}

// An experience bar that only shows: a track and an accent fill.
Slider* BuildExperienceBar(Transform* parent, Vector2 position, float width) {
    constexpr float HEIGHT = 28.0f;
    RectTransform* rect = UIStyle::AddRect(parent, "ExperienceBar", position, {width, HEIGHT});
    AddDecoration(UIStyle::AddStretched(rect, "Track"), UITheme::TRACK, static_cast<int>(HEIGHT * 0.5f));
    // The slider moves the fill's rect within this area, which spans the whole track, so a value
    // of 1 covers the track completely.
    RectTransform* fillArea = UIStyle::AddStretched(rect, "Fill Area");
    RectTransform* fill = UIStyle::AddStretched(fillArea, "Fill");
    AddDecoration(fill, GOLD, static_cast<int>(HEIGHT * 0.5f));
    auto* slider = rect->gameObject()->AddComponent<Slider>();
    slider->SetMinValue(0.0f);
    // The bar takes a fraction from 0 to 1, not raw experience: 30 of 120 points would be given as
    // 0.25.
    slider->SetMaxValue(1.0f);
    slider->SetFillRect(fill);
    slider->SetInteractable(false);
    // Sets the start value without raising a change event.
    slider->SetValueWithoutNotify(0.0f);
    return slider;
}

void BuildConfirmBox(RectTransform* root, UICharacterGiftingSelectionPanel& panel) {
    RectTransform* layer = UIStyle::AddStretched(root, "ConfirmGiftPanel");
    GameObject* object = layer->gameObject();
    auto* group = object->AddComponent<CanvasGroup>();
    // Fills the whole layer and takes touches, which both blocks the screen behind and turns a tap
    // outside the box into a close.
    Image* dim = AddImage(UIStyle::AddStretched(layer, "Dim"), UIStyle::DIM, true);
    auto* close = dim->gameObject()->AddComponent<Button>();
    close->SetTransition(Selectable::Transition::None);
    RectTransform* box = UIStyle::AddRect(layer, "Box", {0.0f, 0.0f}, CONFIRM_BOX_SIZE);
    AddDecoration(UIStyle::AddRect(box, "Shadow", {0.0f, -14.0f}, CONFIRM_BOX_SIZE), UIStyle::PANEL_SHADOW, UIStyle::CORNER_RADIUS);
    // The box takes touches as well; otherwise a tap on its empty parts would fall through to the
    // dim behind and close it.
    UIStyle::AddRoundedImage(box, UIStyle::PANEL)->SetRaycastTarget(true);
    AddText(UIStyle::AddRect(box, "Title", {0.0f, 160.0f}, {700.0f, 80.0f}), "GIFTING_CONFIRM_TITLE", UIStyle::TITLE_SIZE,
            UIStyle::INK, true);
    AddDecoration(UIStyle::AddRect(box, "Divider", {0.0f, 110.0f}, {120.0f, 6.0f}), UIStyle::ACCENT, 3);
    // Amount and experience start empty and are given to the selection panel, which knows the
    // chosen gifts; title and button labels have fixed keys and need no reference.
    panel.amountText = UIStyle::AddLabel(UIStyle::AddRect(box, "Amount", {0.0f, 44.0f}, {700.0f, 64.0f}), "", UIStyle::BODY_SIZE,
                                         UIStyle::INK);
    panel.expText = UIStyle::AddLabel(UIStyle::AddRect(box, "Exp", {0.0f, -24.0f}, {700.0f, 64.0f}), "", UIStyle::BODY_SIZE,
                                      UIStyle::ACCENT, true);
    auto* buttons = object->AddComponent<ConfirmCancelBehaviour>();
    // The two buttons mirror each other: 320 wide at -190 and 190, they span -350 to -30 and 30 to
    // 350, leaving a gap of 60 between them.
    buttons->cancelButton = AddLabelledButton(box, UICharacterGiftingPrefab::CANCEL_BUTTON_NAME, {-190.0f, -150.0f},
                                              {320.0f, 104.0f}, UITheme::ButtonKind::Secondary, "UI_DIALOG_CANCEL");
    buttons->confirmButton = AddLabelledButton(box, UICharacterGiftingPrefab::CONFIRM_BUTTON_NAME, {190.0f, -150.0f},
                                               {320.0f, 104.0f}, UITheme::ButtonKind::Primary, "GIFTING_SEND");
    // Ties the pieces together: the box, its two buttons, the closing dim and the group of the
    // layer. The selection panel receives both this component and the button pair.
    auto* confirm = object->AddComponent<UIConfirmCancelPanel>();
    confirm->confirmCancelBoxRectTransform = box;
    confirm->confirmCancelBehaviour = buttons;
    confirm->backgroundCloseButton = close;
    confirm->canvasGroup = group;
    confirm->showDuration = 0.25f;
    panel.confirmGiftPanel = confirm;
    panel.confirmGiftButtons = buttons;
}

// The item card: level and bar on top, the grid of gifts, the hint and the send button.
void BuildItemPanel(RectTransform* main, UICharacterGiftingSelectionPanel& panel) {
    // Centred at 300 and 1140 wide, the card starts at -270, which leaves 50 units to the
    // character's area ending at -320.
    RectTransform* card = UITheme::AddCard(main, "ItemPanel", {300.0f, -40.0f}, ITEM_PANEL_SIZE);
    panel.itemPanelRectTransform = card;
    // Coordinates inside the card are measured from its centre, so the top edge is 430 and `left`
    // is the left edge at -570 moved in by the padding.
    const float top = ITEM_PANEL_SIZE.y * 0.5f;
    const float left = -ITEM_PANEL_SIZE.x * 0.5f + UITheme::CARD_PADDING;

    // Half the row's width of 260 is added to `left`, so the row's left edge lies exactly on the
    // padding line.
    RectTransform* levelRow = UIStyle::AddRect(card, "Level", {left + 130.0f, top - 80.0f}, {260.0f, 100.0f});
    AddText(UIStyle::AddRect(levelRow, "Caption", {-70.0f, -4.0f}, {110.0f, 60.0f}), "GIFTING_LEVEL_LABEL",
            UITheme::TEXT_SIZE, UITheme::MUTED_INK, true)->SetWrap(false);
    RectTransform* levelText = UIStyle::AddRect(levelRow, "GiftingLevelText", {60.0f, 0.0f}, {160.0f, 96.0f});
    panel.giftingLevelText = UIStyle::AddLabel(levelText, "0", 72.0f, UIStyle::ACCENT, true);
    panel.giftingLevelText->SetWrap(false);
    panel.giftingLevelText->SetAutoSize(true, 40.0f, 72.0f); // "MAX" fits beside the caption
    // At 720 wide around 150 the bar runs from -210 to 510, inside the card's right edge at 570.
    panel.giftingExperienceSlider = BuildExperienceBar(card, {150.0f, top - 80.0f}, 720.0f);

    AddDecoration(UIStyle::AddRect(card, "Rule", {0.0f, top - 150.0f}, {ITEM_PANEL_SIZE.x - 80.0f, 4.0f}), UITheme::BAND, 2);
    RectTransform* title = UIStyle::AddRect(card, "InventoryTitle", {0.0f, top - 196.0f}, {ITEM_PANEL_SIZE.x - 80.0f, 60.0f});
    AddText(title, "GIFTING_INVENTORY_TITLE", UITheme::SECTION_TITLE_SIZE, UIStyle::INK, true);

    // The view covers 200 down to -300, just below the title, whose rect ends at 204.
    RectTransform* view = UIStyle::AddRect(card, "ItemScroll", {0.0f, -50.0f}, GRID_VIEW_SIZE);
    AddImage(view, Color::White().WithAlpha(0.0f), true); // see-through, but it takes the drags
    // Clips the rows that are scrolled out; without it a long inventory would be drawn over the
    // title and the send button.
    view->gameObject()->AddComponent<RectMask>();
    const float gridWidth = GRID_COLUMNS * ICON_SIZE.x + (GRID_COLUMNS - 1) * ICON_SPACING.x;
    RectTransform* content = UIStyle::AddRect(view, "Content", {0.0f, 0.0f}, {gridWidth, 0.0f});
    // Anchored and pivoted at the top centre, so the content grows downward from the view's upper
    // edge as rows are added.
    content->SetAnchorMin({0.5f, 1.0f});
    content->SetAnchorMax({0.5f, 1.0f});
    content->SetPivot({0.5f, 1.0f});
    content->SetAnchoredPosition({0.0f, 0.0f});
    auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize(ICON_SIZE);
    grid->SetSpacing(ICON_SPACING);
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    // Must match the count used for gridWidth above, or the rows no longer fit the content's
    // width.
    grid->SetConstraintCount(GRID_COLUMNS);
    grid->SetChildAlignment(TextAnchor::UpperLeft);
    // This padding is part of the content and scrolls with it. The 8 equals the distance by which
    // a selection mark overhangs its icon.
    grid->SetPadding(RectOffset {0.0f, 0.0f, 8.0f, 24.0f});
    // The content starts with zero height and takes it from the grid's rows. The scroll range
    // depends on that height, so without the fitter there would be nothing to scroll.
    content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    scroll->SetMovementType(ScrollRect::MovementType::Elastic);
    panel.itemGridLayoutGroup = content;
    // The panel calls this each time it needs an icon. The function captures nothing, so it stays
    // usable after this builder has returned.
    panel.giftingItemTemplate = [](Transform* under) { return BuildIcon(under); };

    // A child of the view and not of the content: there the grid would lay it out as a cell, and
    // it would scroll away.
    RectTransform* empty = UIStyle::AddRect(view, "EmptyItems", {0.0f, 40.0f}, {820.0f, 200.0f});
    AddText(empty, "GIFTING_NO_ITEMS", UITheme::TEXT_SIZE, UITheme::MUTED_INK);
    empty->gameObject()->SetActive(false);
    panel.emptyItemsUI = empty->gameObject();

    // Common centre line of the hint and the send button, 84 above the card's lower edge: -430 +
    // 84 = -346.
    const float bottom = -ITEM_PANEL_SIZE.y * 0.5f + 84.0f;
    RectTransform* hint = UIStyle::AddRect(card, "Hint", {-170.0f, bottom}, {700.0f, 60.0f});
    AddText(hint, "GIFTING_SELECT_HINT", UITheme::CAPTION_SIZE, UITheme::MUTED_INK);
    // Centred at 570 - 230 = 340 and 380 wide, the button ends at 530, 40 units inside the card's
    // right edge.
    panel.sendButton = AddLabelledButton(card, UICharacterGiftingPrefab::SEND_BUTTON_NAME, {ITEM_PANEL_SIZE.x * 0.5f - 230.0f, bottom},
                                         {380.0f, 110.0f}, UITheme::ButtonKind::Primary, "GIFTING_SEND");
}

// Returns the panel and writes its menu to `menu`, which must not be null. The controller is only
// passed on to the panel.
UICharacterGiftingSelectionPanel* BuildSelectionPanel(Transform* parent, CharacterGiftingController* controller,
                                                      UIMenuDefault** menu) {
    RectTransform* root = UIStyle::AddRect(parent, "GiftingSelectionPanel", {0.0f, 0.0f}, Constant_UI::referenceResolution);
    GameObject* object = root->gameObject();
    object->SetActive(false); // wakes with every field set
    auto* canvas = object->AddComponent<Canvas>();
    auto* panel = object->AddComponent<UICharacterGiftingSelectionPanel>();
    panel->characterGiftingController = controller;
    panel->giftingSelectionCanvas = canvas;

    RectTransform* background = UIStyle::AddStretched(root, "Background");
    panel->backgroundCanvasGroup = background->gameObject()->AddComponent<CanvasGroup>();
    // Takes touches so that the slots of the screen below can't be tapped while the panel is open.
    // WithAlpha replaces the colour's own alpha of 0.62 with a denser 0.88.
    AddImage(UIStyle::AddStretched(background, "Veil"), NIGHT_VEIL.WithAlpha(0.88f), true);

    RectTransform* main = UIStyle::AddStretched(root, "MainArea");
    // Background and main area have separate groups, so the panel can fade the veil and the
    // contents independently.
    panel->mainAreaCanvasGroup = main->gameObject()->AddComponent<CanvasGroup>();
    RectTransform* character = UIStyle::AddRect(main, "Character", {-600.0f, -60.0f}, {560.0f, 760.0f});
    // The radius of 250 is half the width of 500, which rounds the top and bottom of the halo
    // completely.
    AddDecoration(UIStyle::AddRect(character, "Halo", {0.0f, -40.0f}, {500.0f, 560.0f}), HALO_COLOR.WithAlpha(0.22f), 250);
    RectTransform* picture = UIStyle::AddStretched(character, "Picture");
    panel->characterImage = AddImage(picture, Color::White());
    panel->characterImage->SetPreserveAspect(true);
    // As in the slots, the picture is fitted inside its parent, so the character rect fixes the
    // largest size and can be moved without touching the fitting.
    panel->characterFitter = picture->gameObject()->AddComponent<AspectRatioFitter>();
    panel->characterFitter->SetAspectMode(AspectRatioFitter::AspectMode::FitInParent);
    panel->characterRectTransform = character;
    BuildItemPanel(main, *panel);

    RichText* name = nullptr;
    // The empty key leaves the label without a localiser, because the panel writes into it through
    // backButtonText.
    Button* back = AddBackButton(root, UICharacterGiftingPrefab::SELECTION_BACK_BUTTON_NAME, "", &name);
    panel->backButton = static_cast<RectTransform*>(back->transform());
    panel->backButtonText = name;
    // Built after the back button and the item card, so the confirm layer covers both and its dim
    // catches taps meant for them.
    BuildConfirmBox(root, *panel);

    *menu = object->AddComponent<UIMenuDefault>();
    (*menu)->backButton = back;
    // The gifting screen opens this panel through this menu when it is set, so that the back
    // button on the same menu applies to it.
    panel->uiMenu = *menu;
    // The screen's root is still inactive here, so the panel really wakes only when Build
    // activates the root.
    object->SetActive(true);
    return panel;
}

} // namespace

// Returns one entry per configured character id, in the order of the settings. An id without a
// model gives a null entry and a warning, so callers must test each entry.
std::vector<std::shared_ptr<const StoryCharacterUIModel>> UICharacterGiftingPrefab::CharacterModels() {
    std::vector<std::shared_ptr<const StoryCharacterUIModel>> cast;
    AssetListHandle<StoryCharacterUIModel> list = Assets::LoadLabelNow<StoryCharacterUIModel>(StoryCharacterUIModel::LABEL);
    // Each address is loaded again on its own to obtain a shared pointer; the models then outlive
    // the local list handle. An address that yields no model is skipped.
    for (const std::string& address : list.Addresses()) {
        if (auto model = Assets::LoadNow<StoryCharacterUIModel>(address).Shared()) cast.push_back(std::move(model));
    }
    std::vector<std::shared_ptr<const StoryCharacterUIModel>> models;
    for (int id : GameSettingHelper::GetCharacterIDs()) {
        std::shared_ptr<const StoryCharacterUIModel> found;
        // There is no early exit, so of several models with one id the last in the list is taken.
        for (const auto& model : cast) {
            if (model->characterID == id) found = model;
        }
        if (!found) {
            Log::Warning("The gifting screen found no StoryCharacterUIModel of character " + std::to_string(id) +
                         "; its slot is left out.");
        }
        models.push_back(std::move(found));
    }
    return models;
}

// `openButton` may be null when something else opens the screen. The returned parts are plain
// pointers into the tree under the new object and don't keep it alive.
UICharacterGiftingPrefab::Parts UICharacterGiftingPrefab::Build(Scene& scene, Button* openButton) {
    Parts parts;
    GameObject* object = scene.CreateGameObject(OBJECT_NAME);
    auto* root = object->AddComponent<RectTransform>();
    auto* canvas = object->AddComponent<Canvas>();
    canvas->SetSortOrder(CANVAS_ORDER);
    canvas->SetEnabled(false); // shown by its menu
    object->SetActive(false);  // wakes with every field set

    // Comes first because the controller below is constructed from the catalogue's models. Sitting
    // on the root, it shares the lifetime of the controller on a child.
    parts.catalog = object->AddComponent<GiftingItemCatalog>();
    parts.catalog->Load();

    RectTransform* background = UIStyle::AddStretched(root, "Background");
    auto* backgroundGroup = background->gameObject()->AddComponent<CanvasGroup>();
    // Starts transparent so that the first Show has something to fade in from.
    backgroundGroup->SetAlpha(0.0f);
    TextureScrollBehaviour* scroll = UIGalleryBackdrop::Build(background, 0.3f);

    // A child of the background rather than of the root, so title and subtitle fade together with
    // it through the same canvas group.
    RectTransform* header = UIStyle::AddStretched(background, "Header");
    AddText(UIStyle::AddRect(header, "Title", {0.0f, 420.0f}, {900.0f, 100.0f}), "UI_MAIN_MENU_GIFTING",
            UITheme::SCREEN_TITLE_SIZE + 8.0f, UIStyle::ON_ACCENT, true);
    AddDecoration(UIStyle::AddRect(header, "Divider", {0.0f, 356.0f}, {160.0f, 8.0f}), UIStyle::ACCENT, 4);
    AddText(UIStyle::AddRect(header, "Subtitle", {0.0f, 300.0f}, {1300.0f, 60.0f}), "GIFTING_SUBTITLE", UITheme::TEXT_SIZE,
            UIStyle::ACCENT_SOFT);

    const std::vector<std::shared_ptr<const StoryCharacterUIModel>> models = CharacterModels();
    RectTransform* row = UIStyle::AddCardRow(root, "Slots", {0.0f, -100.0f}, SLOT_SIZE, static_cast<int>(models.size()),
                                             SLOT_SPACING);
    // Both lists grow together and skip the same null models, because the panel pairs slot and
    // model by index. With ids 1, 2, 3 and no model for 2, each list holds the entries of 1 and 3.
    std::vector<std::shared_ptr<const StoryCharacterUIModel>> shown;
    std::vector<UICharacterGiftingStatusBehaviour*> slots;
    for (const auto& model : models) {
        if (!model) continue;
        slots.push_back(BuildSlot(row, model->characterID));
        shown.push_back(model);
    }

    GameRecordAssets& records = GameRecordAssets::Shared();
    UIMenuDefault* selectionMenu = nullptr;
    // On a child of its own: it starts after the screen on the root has made its slots, so
    // the record it announces finds them.
    GameObject* logic = UIStyle::AddRect(root, "CharacterGiftingController", {0.0f, 0.0f}, {0.0f, 0.0f})->gameObject();
    // The controller works on the shared record asset by address, so changes made here are seen by
    // other users of the same records.
    parts.controller = logic->AddComponent<CharacterGiftingController>(&records.characterGiftingRecordAsset,
                                                                       parts.catalog->Models());
    // The controller must exist by now because the panel stores its pointer; the menu comes back
    // through the last argument.
    parts.selectionPanel = BuildSelectionPanel(root, parts.controller, &selectionMenu);
    parts.selectionMenu = selectionMenu;

    // This label has a fixed key and isn't changed later, so no reference to it is requested.
    Button* back = AddBackButton(root, BACK_BUTTON_NAME, "UI_BACK", nullptr);
    auto* panel = object->AddComponent<UICharacterGiftingPanel>();
    panel->characterGiftingController = parts.controller;
    panel->uICharacterGiftingSelectionPanel = parts.selectionPanel;
    panel->storyCharacterUIModels = shown;
    panel->uICharacterGiftingStatusBehaviours = slots;
    // The same canvas that was disabled above: the panel switches it on in Show and off when a
    // hide has finished.
    panel->giftingCanvas = canvas;
    // The cast relies on the button having been built on a rect; the panel needs that type to
    // slide it by anchored position.
    panel->backButton = static_cast<RectTransform*>(back->transform());
    panel->backgroundCanvasGroup = backgroundGroup;
    panel->bgTextureScrollBehaviour = scroll;
    auto* menu = object->AddComponent<UIMenuDefault>();
    // Menu and panel share this button: the menu is given the Button itself, the panel only its
    // rect for the slide.
    menu->backButton = back;
    parts.panel = panel;
    parts.menu = menu;
    // The selection panel draws over the screen's own back button.
    parts.selectionPanel->transform()->SetAsLastSibling();

    if (openButton) {
        // The opening button comes from outside this tree and may outlive the screen. The weak
        // reference makes a later click do nothing, and releasing the connection leaves the
        // subscription to last with the button.
        WeakRef<UIMenu> opened(menu);
        openButton->OnClick().Subscribe([opened] {
            if (UIMenu* shownMenu = opened.Get()) shownMenu->Show(true);
        }).Release();
    }
    // Wakes the whole tree at once, now that the references are set. Nothing is drawn yet, since
    // the canvas stays disabled until the screen is shown.
    object->SetActive(true);
    return parts;
}
