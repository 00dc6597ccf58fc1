/*
 * Builds the screen on which the player picks a character route, together with the pop-up that
 * confirms the pick. Build makes an inactive panel object, loads one UI model slot per character,
 * then adds backdrop, heading, card row, menu button and confirmation in that order. The helpers
 * hand their widgets over by writing pointers into the panel's fields, so the panel is switched on
 * only after the last of them has run. The pop-up is a separate scene object with its own canvas
 * and sort order, not a child of the panel.
 */
#include "chapters/routes/CharacterRouteSelectPrefab.h"

#include <memory>
#include <string>
#include <vector>

#include "chapters/routes/UICharacterRouteSelectBehaviour.h"
#include "chapters/selection/UIChapterButtonPrefab.h"
#include "chapters/selection/UICharacterRouteButton.h"
#include "content/story/StoryCharacterUIModel.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "records/ChapterRecordAsset.h"
#include "story/context/StorySceneContext.h"
#include "story/controller/StorySceneController.h"
#include "ui/Constant_UI.h"
#include "ui/UILayoutGroupTransitionBehaviour.h"
#include "ui/UILocalizedText.h"
#include "ui/UIOverlayDefault.h"
#include "ui/UIStyle.h"
#include "ui/buttons/AdvancedButton.h"
#include "ui/theme/UITheme.h"

using namespace engine;

namespace {

// Serves as the outline colour of heading and title and as the first colour of the pop-up's
// picture.
constexpr Color ROUTE_PLUM {0.227f, 0.118f, 0.275f, 1.0f};
// An alpha of 0.72 leaves 28 percent of what lies behind visible. Both the panel's backdrop and
// the surroundings of the pop-up are dimmed with it.
constexpr Color ROUTE_DIM {0.09f, 0.04f, 0.14f, 0.72f};
constexpr Color ROUTE_CREAM {1.0f, 0.965f, 0.914f, 1.0f};
constexpr Color ROUTE_GOLD {0.965f, 0.796f, 0.443f, 1.0f};
constexpr Color ROUTE_SOFT_CREAM {1.0f, 0.965f, 0.914f, 0.86f};
// Positions inside the card are measured from its centre, so its edges lie at x -800 and 800 and
// at y -450 and 450.
constexpr Vector2 ROUTE_CARD_SIZE {1600.0f, 900.0f};
// The text column on the card's shaded left side.
constexpr float ROUTE_TEXT_X = -430.0f;
// Centred on -430, the column runs from -780 to -80, which leaves 20 units to the card's left
// edge.
constexpr float ROUTE_TEXT_WIDTH = 700.0f;
constexpr float ROUTE_ROW_GAP = 48.0f;

// Takes a path below the content directory, such as art/title/background.png.
std::shared_ptr<Sprite> RouteContentSprite(const std::string& relative) {
    // The choice is built with every story scene and shown at most once: its pictures
    // are decoded when it opens.
    return Sprite::LoadWhenDrawn((Assets::ContentDirFromEnvironment() / relative).string());
}

// Images made here let touches through by default; one that should block them has to turn its
// raycast target on again afterwards. The sprite may be null, which leaves an image with just a
// colour.
Image* AddRouteImage(RectTransform* rect, std::shared_ptr<Sprite> sprite, Color color) {
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->SetSprite(std::move(sprite));
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

// Labels are no raycast targets, so a label lying on a button does not take the touch meant for
// the button.
RichText* AddRouteText(RectTransform* rect, const std::string& text, float size, Color color, bool bold,
                       HorizontalAlignment horizontal = HorizontalAlignment::Center,
                       VerticalAlignment vertical = VerticalAlignment::Middle) {
    RichText* label = UIStyle::AddLabel(rect, text, size, color, bold);
    label->SetRaycastTarget(false);
    label->SetAlignment(horizontal, vertical);
    return label;
}

// The fallback is used twice: as the label's first text, and as what UILocalizedText is given
// beside the key. Vertical alignment stays in the middle, since this helper offers no choice of
// it.
RichText* AddRouteLocalisedText(RectTransform* rect, const char* key, const char* fallback, float size, Color color,
                                bool bold, HorizontalAlignment horizontal = HorizontalAlignment::Center) {
    RichText* label = AddRouteText(rect, fallback, size, color, bold, horizontal);
    UILocalizedText::Attach(*label, key, fallback);
    return label;
}

// The width is fixed at 320 and the height comes from the theme. Callers rely on that width when
// they place buttons side by side or against a margin.
AdvancedButton* AddRouteButton(Transform* parent, const std::string& name, Vector2 position, UITheme::ButtonKind kind,
                               UIButtonCategory category, const char* key, const char* fallback) {
    UITheme::ButtonParts parts = UITheme::AddButton(parent, name, position, {320.0f, UITheme::BUTTON_SIZE.y}, kind, category);
    RichText* label =
        AddRouteLocalisedText(parts.labelRect, key, fallback, UIStyle::BUTTON_LABEL_SIZE - 4.0f, UITheme::LabelColor(kind), true);
    // With wrapping off, a long translation stays on one line and is shrunk to fit, from four
    // below the usual button size down to 26.
    label->SetWrap(false);
    label->SetAutoSize(true, 26.0f, UIStyle::BUTTON_LABEL_SIZE - 4.0f);
    return parts.button;
}

// The UI models in route order (null where a route's character has none).
std::vector<std::shared_ptr<const StoryCharacterUIModel>> RouteCharacterUIModels(const std::vector<int>& characterIDs) {
    // Every model under the label is loaded once up front, and the routes are then matched against
    // this list instead of loading again for each character. An address that yields no model is
    // skipped.
    std::vector<std::shared_ptr<const StoryCharacterUIModel>> all;
    AssetListHandle<StoryCharacterUIModel> list = Assets::LoadLabelNow<StoryCharacterUIModel>(StoryCharacterUIModel::LABEL);
    for (const std::string& address : list.Addresses()) {
        if (auto model = Assets::LoadNow<StoryCharacterUIModel>(address).Shared()) all.push_back(std::move(model));
    }
    std::vector<std::shared_ptr<const StoryCharacterUIModel>> ordered;
    for (int id : characterIDs) {
        std::shared_ptr<const StoryCharacterUIModel> found;
        // The search does not stop at the first match, so if two models carry the same character
        // ID, the one later in the address list wins.
        for (const auto& model : all) {
            if (model->characterID == id) found = model;
        }
        if (!found) Log::Warning("No character UI model for route character " + std::to_string(id) + "; its route button has no portrait.");
        // A missing model still takes its place as null. With IDs 1, 2, 3 and no model for 2, the
        // result is model, null, model, so that index i means the same character in both lists.
        ordered.push_back(std::move(found));
    }
    return ordered;
}

// Under the name or the percentage, what the card's state means: a lock while the bond
// is too low, an invitation once the route is open. Each rides on the text the button
// shows in that state, so it comes and goes with the lock.
void AddRouteStateBadges(UICharacterRouteButton& button) {
    // Either text may be absent from a button, in which case its badge is left out.
    if (button.unlockPercentageText) {
        auto* percentage = button.unlockPercentageText->gameObject()->GetComponent<RectTransform>();
        // The icon is centred 90 below the percentage and 64 high, so it ends at -122; the caption
        // below, centred at -148 and 44 high, begins at -126. Moving or resizing one means
        // checking this gap of 4.
        AddRouteImage(UIStyle::AddRect(percentage, "LockIcon", {0.0f, -90.0f}, {64.0f, 64.0f}),
                      RouteContentSprite("art/ui/icons/Lock.png"), Color::White())
            ->SetPreserveAspect(true);
        AddRouteLocalisedText(UIStyle::AddRect(percentage, "LockedText", {0.0f, -148.0f}, {320.0f, 44.0f}), "UI_ROUTE_LOCKED",
                              "Locked", UITheme::CAPTION_SIZE, UITheme::MUTED_INK, true);
    }
    if (button.routeName) {
        auto* name = button.routeName->GetComponent<RectTransform>();
        RectTransform* pill = UIStyle::AddRect(name, "ChooseBadge", {0.0f, -120.0f}, {260.0f, 64.0f});
        // The rounding of 32 is half the pill's height of 64, which makes its ends half circles.
        // The pill ignores touches so that the card beneath it gets them.
        UIStyle::AddRoundedImage(pill, UIStyle::ACCENT, 32)->SetRaycastTarget(false);
        AddRouteLocalisedText(pill, "UI_ROUTE_CHOOSE", "Choose", UITheme::CAPTION_SIZE, UIStyle::ON_ACCENT, true)
            ->SetAutoSize(true, 22.0f, UITheme::CAPTION_SIZE);
    }
}

// One route card per character, in a row the transition staggers in from below.
void BuildRouteButtons(RectTransform* root, UICharacterRouteSelectBehaviour& panel) {
    // The row is sized for the number of character IDs, with one card added for each in the loop
    // below.
    RectTransform* row = UIStyle::AddCardRow(root, "Route Buttons", {0.0f, -30.0f}, UIChapterButtonPrefab::SIZE,
                                             static_cast<int>(panel.characterIDs.size()), ROUTE_ROW_GAP);
    auto* transition = row->gameObject()->AddComponent<UILayoutGroupTransitionBehaviour>();
    transition->moveOffset = {0.0f, -140.0f};
    transition->moveDuration = 0.35f;
    transition->moveDelay = 0.08f;
    for (std::size_t i = 0; i < panel.characterIDs.size(); ++i) {
        const int id = panel.characterIDs[i];
        // Indexing without a bounds check relies on storyCharacterUIModels having been filled from
        // these same character IDs, one entry each, nulls included.
        const StoryCharacterUIModel* model = panel.storyCharacterUIModels[i].get();
        // The card gets no position of its own, as it belongs to the row. Without a model it has
        // no portrait, and its name is the key prefix followed by the ID, so character 3 gets the
        // prefix plus "3".
        UICharacterRouteButton* button = UIChapterButtonPrefab::BuildCharacterRouteButton(
            row, CharacterRouteSelectPrefab::BUTTON_NAME_PREFIX + std::to_string(id), {},
            model ? model->fullBodyPortrait.Get() : nullptr,
            model ? model->characterName : UICharacterRouteSelectBehaviour::CHARACTER_NAME_KEY_PREFIX + std::to_string(id));
        // The route choice shows the bond with the character, not chapter progress.
        if (button->progressSlider) button->progressSlider->gameObject()->SetActive(false);
        if (button->progressText) button->progressText->gameObject()->SetActive(false);
        AddRouteStateBadges(*button);
        // Buttons are appended in the order of characterIDs, which keeps the two lists parallel.
        // The transition's list below follows the same order.
        panel.characterChapterButtons.push_back(button);
        transition->layoutGroupChildren.push_back(button->gameObject()->GetComponent<RectTransform>());
    }
    panel.uILayoutGroupTransitionBehaviour = transition;
}

// Fills the panel's heading fields and adds a fixed hint at the bottom. The panel receives both
// the text and its rectangle, while the hint is not handed over.
void BuildHeading(RectTransform* root, UICharacterRouteSelectBehaviour& panel) {
    RectTransform* heading = UIStyle::AddRect(root, "Select Character", {0.0f, 408.0f}, {1100.0f, 110.0f});
    RichText* text = AddRouteLocalisedText(heading, "UI_ROUTE_SELECT_TITLE", "Whose story will you follow?",
                                           UITheme::SCREEN_TITLE_SIZE, ROUTE_CREAM, true);
    text->SetAutoSize(true, 40.0f, UITheme::SCREEN_TITLE_SIZE);
    // Only the width is set on the label here; the colour goes to the panel through
    // textOutlineColor.
    text->SetOutlineWidth(3.0f);
    panel.selectCharacterText = text;
    panel.selectCharacterRectTransform = heading;
    panel.textOutlineColor = ROUTE_PLUM;
    RectTransform* hint = UIStyle::AddRect(root, "Hint", {0.0f, -416.0f}, {1400.0f, 60.0f});
    AddRouteLocalisedText(hint, "UI_ROUTE_SELECT_HINT", "A route opens when your bond with the character reaches 100%.",
                          UITheme::CAPTION_SIZE, ROUTE_SOFT_CREAM, false)
        ->SetAutoSize(true, 24.0f, UITheme::CAPTION_SIZE);
}

// The way back to the menu stays on screen, so a route that cannot start yet never
// leaves the player stuck here.
void BuildMenuButton(RectTransform* root) {
    // The 160 is half the button's width of 320, so the button's left edge sits exactly
    // SCREEN_MARGIN from the screen's left edge. A change to the width in AddRouteButton needs the
    // same change here.
    const Vector2 position {-Constant_UI::referenceResolution.x * 0.5f + UITheme::SCREEN_MARGIN + 160.0f,
                            Constant_UI::referenceResolution.y * 0.5f - UITheme::SCREEN_MARGIN - 52.0f};
    AdvancedButton* button = AddRouteButton(root, "RouteMenuButton", position, UITheme::ButtonKind::Secondary,
                                            UIButtonCategory::Default_UI_Back, "UI_ROUTE_BACK_MENU", "Main Menu");
    // The controller is looked up at the moment of the click and nothing is captured, so the
    // callback holds no pointer that could go stale. Without a controller the click does nothing.
    button->OnClick().Subscribe([] {
        if (StorySceneController* controller = StorySceneController::Instance()) controller->LoadMainMenu();
    }).Release();
}

// The pop-up with the route's picture filling the card, shaded on the left under the texts.
void BuildConfirmation(Scene& scene, UICharacterRouteSelectBehaviour& panel) {
    GameObject* object = scene.CreateGameObject("Route Confirmation");
    // Kept inactive while it is put together, so that the overlay component has its card, canvas
    // and group before it becomes active.
    object->SetActive(false);
    auto* rootRect = object->AddComponent<RectTransform>();
    rootRect->SetSizeDelta(Constant_UI::referenceResolution);
    auto* canvas = object->AddComponent<Canvas>();
    // The pop-up is a root object, so its place above or below the route screen comes from this
    // order and not from the hierarchy.
    canvas->SetSortOrder(CharacterRouteSelectPrefab::ROUTE_CONFIRMATION_CANVAS_ORDER);
    auto* group = object->AddComponent<CanvasGroup>();
    // The dim takes the touches behind the card.
    UIStyle::AddStretched(rootRect, "Dim")->gameObject()->AddComponent<Image>()->SetColor(ROUTE_DIM);

    RectTransform* card = UIStyle::AddRect(rootRect, "Panel", {0.0f, 0.0f}, ROUTE_CARD_SIZE);
    // The parts of the card are added from back to front: shadow, frame, picture, shade, then
    // texts and buttons. The shadow is as large as the frame but moved 14 right and 18 down, so it
    // shows along two sides only.
    UIStyle::AddRoundedImage(UIStyle::AddRect(card, "Shadow", {14.0f, -18.0f}, ROUTE_CARD_SIZE + Vector2 {16.0f, 16.0f}),
                             UIStyle::PANEL_SHADOW, 28)
        ->SetRaycastTarget(false);
    // Being 16 larger than the card each way, the frame shows as a gold border 8 wide around the
    // picture.
    UIStyle::AddRoundedImage(UIStyle::AddRect(card, "Frame", {0.0f, 0.0f}, ROUTE_CARD_SIZE + Vector2 {16.0f, 16.0f}), ROUTE_GOLD, 20)
        ->SetRaycastTarget(false);
    // Begins without a sprite, in plain plum; the panel keeps the image because the picture
    // depends on the route chosen later.
    panel.routeBackgroundImage = AddRouteImage(UIStyle::AddRect(card, "Picture", {0.0f, 0.0f}, ROUTE_CARD_SIZE), nullptr, ROUTE_PLUM);
    // Starts at the card's left edge, since -800 + 500 is the centre of a strip 1000 wide. It
    // reaches x 200 and so lies under the whole text column, which ends at -80.
    AddRouteImage(UIStyle::AddRect(card, "Shade", {-ROUTE_CARD_SIZE.x * 0.5f + 500.0f, 0.0f}, {1000.0f, ROUTE_CARD_SIZE.y}),
                  RouteContentSprite("art/ui/routes/RouteScrim.png"), Color::White());

    // The column's left edge, -430 - 350 = -780. The divider and the confirm button add half their
    // own width to it, which lines them up with the left-aligned texts.
    const float left = ROUTE_TEXT_X - ROUTE_TEXT_WIDTH * 0.5f;
    AddRouteLocalisedText(UIStyle::AddRect(card, "Caption", {ROUTE_TEXT_X, 330.0f}, {ROUTE_TEXT_WIDTH, 50.0f}),
                          "UI_ROUTE_CAPTION", "CHARACTER ROUTE", UITheme::CAPTION_SIZE, ROUTE_GOLD, true, HorizontalAlignment::Left);
    // Title and summary get no localisation key, unlike the caption, because their words differ by
    // route. The panel holds both labels to fill them.
    RichText* title = AddRouteText(UIStyle::AddRect(card, "Title", {ROUTE_TEXT_X, 236.0f}, {ROUTE_TEXT_WIDTH, 130.0f}), "",
                                   60.0f, ROUTE_CREAM, true, HorizontalAlignment::Left);
    title->SetAutoSize(true, 40.0f, 60.0f);
    title->SetOutlineColor(ROUTE_PLUM);
    title->SetOutlineWidth(2.0f);
    panel.routeTitleText = title;
    UIStyle::AddRoundedImage(UIStyle::AddRect(card, "Divider", {left + 90.0f, 158.0f}, {180.0f, 6.0f}), ROUTE_GOLD, 3)
        ->SetRaycastTarget(false);
    // Aligned to the top so that a short summary begins right under the divider instead of
    // floating in the middle of its 380 high box.
    RichText* summary = AddRouteText(UIStyle::AddRect(card, "Summary", {ROUTE_TEXT_X, -60.0f}, {ROUTE_TEXT_WIDTH, 380.0f}), "",
                                     UITheme::TEXT_SIZE - 2.0f, ROUTE_SOFT_CREAM, false, HorizontalAlignment::Left,
                                     VerticalAlignment::Top);
    summary->SetAutoSize(true, 26.0f, UITheme::TEXT_SIZE - 2.0f);
    panel.routeSummaryText = summary;

    // With a width of 320 the confirm button covers -780 to -460 and the cancel button -420 to
    // -100, which leaves 40 between them and keeps both inside the text column.
    panel.routeConfirmButton = AddRouteButton(card, "RouteConfirmButton", {left + 160.0f, -350.0f}, UITheme::ButtonKind::Primary,
                                              UIButtonCategory::Default, "UI_ROUTE_CONFIRM", "Begin Route");
    panel.routeCancelButton = AddRouteButton(card, "RouteCancelButton", {left + 520.0f, -350.0f}, UITheme::ButtonKind::Secondary,
                                             UIButtonCategory::Default_UI_Back, "UI_ROUTE_CANCEL", "Not Yet");

    auto* overlay = object->AddComponent<UIOverlayDefault>();
    overlay->panelImageTransform = card;
    overlay->canvas = canvas;
    overlay->canvasGroup = group;
    panel.routeConfirmationPanel = overlay;
    // This comes before the panel itself is activated, so the panel finds its confirmation already
    // live.
    object->SetActive(true);
}

} // namespace

// The returned pointer is to a component on an object created in the scene, which the caller does
// not have to delete.
UICharacterRouteSelectBehaviour* CharacterRouteSelectPrefab::Build(Scene& scene, StorySceneContext& context) {
    GameObject* object = scene.CreateGameObject("Character Route Select");
    object->SetActive(false); // the panel wakes with every field set
    auto* root = object->AddComponent<RectTransform>();
    root->SetSizeDelta(Constant_UI::referenceResolution);
    auto* canvas = object->AddComponent<Canvas>();
    canvas->SetSortOrder(ROUTE_SELECT_CANVAS_ORDER);
    auto* panel = object->AddComponent<UICharacterRouteSelectBehaviour>();
    panel->canvas = canvas;
    panel->chapterRecordAsset = context.chapterRecordAsset;
    panel->characterRelationshipRecordAsset = context.characterRelationshipRecordAsset;
    // Must run before BuildRouteButtons, which reads one entry per character. The IDs are those
    // the new panel already carries, since nothing here sets them.
    panel->storyCharacterUIModels = RouteCharacterUIModels(panel->characterIDs);

    // The dusk of the main menu behind the choice, dimmed to plum; it takes the touches
    // meant for the story below.
    AddRouteImage(UIStyle::AddStretched(root, "Backdrop"), RouteContentSprite("art/title/background.png"), Color::White())
        ->SetRaycastTarget(true);
    // Added after the backdrop, so it darkens the picture, and before the heading and cards, so
    // they keep their full brightness.
    AddRouteImage(UIStyle::AddStretched(root, "Dim"), nullptr, ROUTE_DIM);
    BuildHeading(root, *panel);
    BuildRouteButtons(root, *panel);
    BuildMenuButton(root);
    BuildConfirmation(scene, *panel);
    object->SetActive(true);
    return panel;
}
