/*
 * Creates two sibling view roots under one parent, the group screen and the section list, and
 * wires the components that run them. The short Build gathers the shared records, the UI models
 * and the story models, then hands them to the long Build, which does the assembly. That one
 * creates the controller first, then the cards, then the list through BuildSubPanel, and last the
 * panel component that holds references to all of them. Both roots are left active with their
 * canvas disabled, so nothing shows until a view is opened. Section buttons are not created here:
 * the list's pool receives BuildSectionButton as the function that makes them.
 */
#include "app/sidestories/SideStoryPanelPrefab.h"

#include <string>

#include "app/localisation/LocalizationAssets.h"
#include "app/localisation/LocalizeTextProperty.h"
#include "app/localisation/LocalizedLabel.h"
#include "app/views/AppViews.h"
#include "chapters/sidestories/SideStoryController.h"
#include "chapters/sidestories/SideStoryModel.h"
#include "chapters/sidestories/UISideStoryChapterButton.h"
#include "chapters/sidestories/UISideStoryPanel.h"
#include "chapters/sidestories/UISideStorySubPanel.h"
#include "content/story/StoryCharacterUIModel.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RichText.h"
#include "records/GameRecordAssets.h"
#include "ui/backdrop/TextureScrollBehaviour.h"
#include "ui/ObjectPool.h"
#include "ui/UILayoutGroupTransitionBehaviour.h"
#include "ui/UIMenuDefault.h"
#include "ui/UIStyle.h"
#include "ui/buttons/AdvancedButton.h"
#include "ui/theme/UITheme.h"

using namespace engine;

namespace {

constexpr Color BACKGROUND_TINT = {0.07f, 0.04f, 0.11f, 0.58f};
constexpr Color LIST_DIM = {0.05f, 0.03f, 0.09f, 0.86f};
constexpr Color LOCK_SHADE = {0.16f, 0.11f, 0.20f, 0.90f};
constexpr Color CLEAR_BADGE = {0.38f, 0.66f, 0.52f, 1.0f};
constexpr Vector2 GROUP_CARD_SIZE {320.0f, 580.0f};
// Two columns need 2 * 524 = 1048 plus one UITheme::GAP, so the gap and both card paddings must
// share the remaining 1160 - 1048 = 112. Three rows need 3 * 244 + 2 * 28 = 788 of the card's 868,
// which holds for a padding of up to 40. A fourth row would need 1060 and run out of the card.
constexpr Vector2 SECTION_BUTTON_SIZE {524.0f, 244.0f};
constexpr Vector2 LIST_CARD_SIZE {1160.0f, 868.0f};
// With centred anchors and pivots the card spans x from 316 - 580 = -264 to 896, and the 540 wide
// portrait at -588 spans -858 to -318. That leaves 54 between them, so widening either one means
// moving the other.
constexpr Vector2 LIST_CARD_POSITION {316.0f, -72.0f};
constexpr Vector2 SUB_PORTRAIT_POSITION {-588.0f, -110.0f};
constexpr float TOP_BAR_Y = -112.0f;

// A label whose text is set by code, in the current language's font.
RichText* AddDynamicLabel(RectTransform* rect, float size, Color color, bool heading = false) {
    RichText* text = UIStyle::AddLabel(rect, "", size, color, heading);
    auto* font = rect->gameObject()->AddComponent<LocalizeTextProperty>();
    // The heading flag is used twice, for the label's style above and for the text property here.
    // Both must get the same value, or the label would be laid out as one kind and given the font
    // of the other.
    font->textPropertyModel = LocalizationAssets::LoadTextPropertyModel(
        heading ? LocalizationAssets::TEXT_PROPERTY_HEADING : LocalizationAssets::TEXT_PROPERTY_DEFAULT);
    // These labels mostly sit on top of buttons, so they must not take the pointer in the button's
    // place.
    text->SetRaycastTarget(false);
    return text;
}

// A button in the screen's top-left corner, `width` wide.
void PinTopLeft(RectTransform* rect, float width) {
    rect->SetAnchorMin({0.0f, 1.0f});
    rect->SetAnchorMax({0.0f, 1.0f});
    // The position is that of the centre, so half the width is added to put the left edge on the
    // margin. Widths of 340 and 260 give centres at margin + 170 and margin + 130, and both back
    // buttons start at the same x. The width passed must match the button's real width.
    rect->SetAnchoredPosition({UITheme::SCREEN_MARGIN + width * 0.5f, TOP_BAR_Y});
}

// Returns the first model with this id, or null if there is none. When two models share an id the
// earlier one wins, so the order of the list matters. Null entries are skipped because the long
// Build accepts any list from its caller. The pointer is borrowed and lives only as long as a
// shared pointer to the model is held.
const StoryCharacterUIModel* FindUIModel(const std::vector<std::shared_ptr<const StoryCharacterUIModel>>& models, int id) {
    for (const auto& model : models) {
        if (model && model->characterID == id) return model.get();
    }
    return nullptr;
}

// One group card: the character's portrait over their name and how much has been read.
RichText* AddGroupCard(RectTransform* row, int chapterIndex, const StoryCharacterUIModel* ui,
                       std::vector<Button*>& buttons, std::vector<RectTransform*>& cards) {
    // Appends to both output lists and returns the progress label, which the caller stores in a
    // third. The card is built in full even when ui is null, so that one index means the same
    // group in all three lists.
    const std::string name = SideStoryPanelPrefab::GROUP_BUTTON_PREFIX + std::to_string(chapterIndex);
    UITheme::ButtonParts parts = UITheme::AddButton(row, name, {0.0f, 0.0f}, GROUP_CARD_SIZE, UITheme::ButtonKind::Secondary);
    auto* card = static_cast<RectTransform*>(parts.button->transform());
    card->gameObject()->AddComponent<LayoutElement>();
    card->gameObject()->AddComponent<CanvasGroup>();
    Image* backdrop = UIStyle::AddRoundedImage(UIStyle::AddRect(card, "PortraitBackdrop", {0.0f, 100.0f}, {284.0f, 360.0f}),
                                               UIStyle::ACCENT_SOFT, 28);
    backdrop->SetRaycastTarget(false);
    // The portrait is shorter than its backdrop but stands on the same lower edge: 83 - 163 = -80
    // and 100 - 180 = -80. Changing either height means moving its centre by half the difference.
    auto* portrait = UIStyle::AddRect(card, "Portrait", {0.0f, 83.0f}, {284.0f, 326.0f})->gameObject()->AddComponent<Image>();
    portrait->SetPreserveAspect(true);
    portrait->SetRaycastTarget(false);
    // Without a model the image is kept but gets no sprite.
    if (ui) portrait->SetSprite(ui->miniCharacterHappy.Get());
    RectTransform* nameRect = UIStyle::AddRect(card, "Name", {0.0f, -152.0f}, {288.0f, 70.0f});
    // The name comes from the model as a localisation key, unlike the progress text, which code
    // fills in later. Auto sizing lets a long name shrink to 30 to fit the 288 wide box.
    LocalizedLabel::Add(nameRect, ui ? ui->characterName : std::string(), UITheme::SECTION_TITLE_SIZE, UIStyle::INK,
                        LocalizedLabel::Style::Heading)
        ->SetAutoSize(true, 30.0f, UITheme::SECTION_TITLE_SIZE);
    RichText* progress = AddDynamicLabel(UIStyle::AddRect(card, "Progress", {0.0f, -218.0f}, {288.0f, 48.0f}),
                                         UITheme::CAPTION_SIZE, UITheme::MUTED_INK);
    buttons.push_back(parts.button);
    cards.push_back(card);
    return progress;
}

// The pooled section button: episode tag, title, the read badge and the lock layer.
GameObject* BuildSectionButton(Transform* parent) {
    UITheme::ButtonParts parts = UITheme::AddButton(parent, "SideStoryChapterButton", {0.0f, 0.0f}, SECTION_BUTTON_SIZE,
                                                    UITheme::ButtonKind::Secondary);
    GameObject* object = parts.button->gameObject();
    // Switched off before the view component is added, and returned that way, so a button isn't
    // shown before its fields are filled in. Whoever takes it into use has to activate it.
    object->SetActive(false);
    auto* rect = static_cast<RectTransform*>(object->transform());
    auto* view = object->AddComponent<UISideStoryChapterButton>();
    view->button = parts.button;

    RectTransform* titleRect = UIStyle::AddRect(rect, "Title", {0.0f, -22.0f}, {464.0f, 130.0f});
    view->titleText = AddDynamicLabel(titleRect, UITheme::TEXT_SIZE + 2.0f, UIStyle::INK, true);
    view->titleText->SetAutoSize(true, 28.0f, UITheme::TEXT_SIZE + 2.0f);

    // The lock layer is created after the title and before the episode tag and the read badge.
    // With siblings drawn in order, the shade covers the title while the tag and badge stay above
    // it, so keep this order when adding children.
    RectTransform* lockRect = UIStyle::AddStretched(rect, "LockLayer");
    UIStyle::AddRoundedImage(lockRect, LOCK_SHADE, 40)->SetRaycastTarget(false);
    auto* lockIcon = UIStyle::AddRect(lockRect, "LockIcon", {206.0f, 78.0f}, {52.0f, 52.0f})->gameObject()->AddComponent<Image>();
    lockIcon->SetSprite(AppViews::ContentSprite("art/ui/icons/Lock.png"));
    lockIcon->SetPreserveAspect(true);
    lockIcon->SetRaycastTarget(false);
    // The view gets the whole layer as one object, so shade, icon and text are switched together.
    // It is left active here, as is the read badge below, and the view has to set both for each
    // section.
    view->lockLayer = lockRect->gameObject();
    view->lockText = AddDynamicLabel(UIStyle::AddRect(lockRect, "LockText", {0.0f, -26.0f}, {476.0f, 140.0f}),
                                     UITheme::CAPTION_SIZE - 2.0f, UIStyle::ON_ACCENT);
    view->lockText->SetAutoSize(true, 22.0f, UITheme::CAPTION_SIZE - 2.0f);
    view->lockText->SetLineSpacing(1.1f);

    RectTransform* episode = UIStyle::AddRect(rect, "Episode", {-164.0f, 82.0f}, {172.0f, 48.0f});
    UIStyle::AddRoundedImage(episode, UIStyle::ACCENT_SOFT, 24)->SetRaycastTarget(false);
    view->episodeText = AddDynamicLabel(UIStyle::AddStretched(episode, "Label"), UITheme::CAPTION_SIZE - 6.0f, UIStyle::ACCENT, true);

    RectTransform* clear = UIStyle::AddRect(rect, "ClearIcon", {168.0f, 82.0f}, {164.0f, 52.0f});
    UIStyle::AddRoundedImage(clear, CLEAR_BADGE, 26)->SetRaycastTarget(false);
    auto* head = UIStyle::AddRect(clear, "Head", {-54.0f, 0.0f}, {44.0f, 44.0f})->gameObject()->AddComponent<Image>();
    head->SetPreserveAspect(true);
    head->SetRaycastTarget(false);
    // The head image gets no sprite here. The view receives the image itself, apart from the badge
    // object, so that the picture can differ from one section to the next.
    view->clearImage = head;
    RectTransform* clearLabel = UIStyle::AddRect(clear, "Label", {22.0f, 0.0f}, {104.0f, 44.0f});
    LocalizedLabel::Add(clearLabel, "SIDE_STORY_CLEAR", UITheme::CAPTION_SIZE - 6.0f, UIStyle::ON_ACCENT,
                        LocalizedLabel::Style::Heading)
        ->SetRaycastTarget(false);
    view->clearIcon = clear->gameObject();
    return object;
}

// Builds the list as its own view root with its own canvas, not as a child of the group screen, so
// the two can be shown and hidden separately. The returned pointer is the only link the group
// screen gets to it.
UISideStorySubPanel* BuildSubPanel(Transform* parent) {
    Canvas* canvas = nullptr;
    RectTransform* root = AppViews::AddViewRoot(parent, SideStoryPanelPrefab::SUB_PANEL_NAME, &canvas);
    GameObject* object = root->gameObject();
    auto* group = object->AddComponent<CanvasGroup>();
    UIStyle::AddStretched(root, "Dim")->gameObject()->AddComponent<Image>()->SetColor(LIST_DIM);

    auto* portrait = UIStyle::AddRect(root, "Portrait", SUB_PORTRAIT_POSITION, {540.0f, 620.0f})->gameObject()->AddComponent<Image>();
    portrait->SetPreserveAspect(true);
    portrait->SetRaycastTarget(false);

    RectTransform* card = UITheme::AddCard(root, "ListCard", LIST_CARD_POSITION, LIST_CARD_SIZE);
    // The list is the card less the padding on both sides, so the grid follows if the card size or
    // the padding changes.
    RectTransform* list = UIStyle::AddRect(card, "SectionList", {0.0f, 0.0f},
                                           {LIST_CARD_SIZE.x - 2.0f * UITheme::CARD_PADDING, LIST_CARD_SIZE.y - 2.0f * UITheme::CARD_PADDING});
    auto* grid = list->gameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize(SECTION_BUTTON_SIZE);
    grid->SetSpacing({UITheme::GAP, 28.0f});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    // Sections fill the rows in pairs: five sections make three rows, the last holding one button.
    grid->SetConstraintCount(2);
    grid->SetChildAlignment(TextAnchor::UpperCenter);
    auto* pool = list->gameObject()->AddComponent<ObjectPool>();
    // The pool is given a function, not a finished object, so each instance is built from scratch
    // with its own child references. It sits on the list object, which is also the parent handed
    // to the sub panel below.
    pool->templateObject = BuildSectionButton;

    RectTransform* empty = UIStyle::AddRect(card, "EmptyState", {0.0f, 0.0f}, {860.0f, 300.0f});
    LocalizedLabel::Add(empty, "SIDE_STORY_EMPTY_GROUP", UIStyle::BODY_SIZE, UITheme::MUTED_INK)->SetLineSpacing(1.15f);
    // Hidden at first, and reached later through the sub panel's emptyState. It shares the card
    // with the list and covers its middle, so the two are not meant to be seen together.
    empty->gameObject()->SetActive(false);

    UITheme::ButtonParts back = UITheme::AddButton(root, SideStoryPanelPrefab::SUB_PANEL_BACK_BUTTON_NAME, {0.0f, 0.0f},
                                                   {340.0f, 96.0f}, UITheme::ButtonKind::Secondary,
                                                   UIButtonCategory::Default_UI_Back);
    auto* backRect = static_cast<RectTransform*>(back.button->transform());
    PinTopLeft(backRect, 340.0f);
    // The arrow is the same in every language, so it is a plain label with no localised font. It
    // spans x from -152 to -104 and the name beside it starts at 24 - 120 = -96, which leaves 8
    // between them.
    UIStyle::AddLabel(UIStyle::AddRect(backRect, "Arrow", {-128.0f, 4.0f}, {48.0f, 80.0f}), "\xE2\x80\xB9",
                      UIStyle::TITLE_SIZE + 8.0f, UIStyle::INK, true)
        ->SetRaycastTarget(false);
    RichText* name = AddDynamicLabel(UIStyle::AddRect(backRect, "Name", {24.0f, 0.0f}, {240.0f, 80.0f}),
                                     UIStyle::BUTTON_LABEL_SIZE, UIStyle::INK, true);
    name->SetAutoSize(true, 26.0f, UIStyle::BUTTON_LABEL_SIZE);

    auto* subPanel = object->AddComponent<UISideStorySubPanel>();
    subPanel->canvas = canvas;
    subPanel->canvasGroup = group;
    subPanel->backButtonRectTransform = backRect;
    subPanel->chapterButtonParent = list;
    subPanel->chapterButtonPool = pool;
    subPanel->backButtonText = name;
    subPanel->characterPortrait = portrait;
    subPanel->emptyState = empty->gameObject();
    auto* menu = object->AddComponent<UIMenuDefault>();
    menu->backButton = back.button;
    subPanel->uiMenu = menu;
    // Disabling the canvas and zeroing the alpha hides the list before the object is made active.
    // Activation comes last, once every field is set, so that components waking up find their
    // references in place.
    canvas->SetEnabled(false);
    group->SetAlpha(0.0f);
    object->SetActive(true);
    return subPanel;
}

} // namespace

std::vector<std::shared_ptr<const StoryCharacterUIModel>> SideStoryPanelPrefab::LoadCharacterUIModels() {
    std::vector<std::shared_ptr<const StoryCharacterUIModel>> models;
    // The general cast is loaded before the models of this screen, and FindUIModel takes the first
    // match, so a cast model wins if both labels hold the same character id.
    for (const char* label : {StoryCharacterUIModel::LABEL, SIDE_STORY_UI_MODEL_LABEL}) {
        AssetListHandle<StoryCharacterUIModel> list = Assets::LoadLabelNow<StoryCharacterUIModel>(label);
        for (const std::string& address : list.Addresses()) {
            // An address that yields no model is left out, so the result holds no null entries.
            // The shared pointer keeps the model alive after the loading handle is gone.
            if (auto model = Assets::LoadNow<StoryCharacterUIModel>(address).Shared()) models.push_back(std::move(model));
        }
    }
    return models;
}

UISideStoryPanel* SideStoryPanelPrefab::Build(Transform* parent, Button* entryButton) {
    GameRecordAssets& records = GameRecordAssets::Shared();
    // The record pointers refer into the shared assets and are stored on the controller without
    // ownership, so those assets must outlive the screen.
    return Build(parent, entryButton, {&records.chapterRecordAsset, &records.characterGiftingRecordAsset},
                 LoadCharacterUIModels(), SideStoryController::LoadShippedModels());
}

UISideStoryPanel* SideStoryPanelPrefab::Build(Transform* parent, Button* entryButton, Records records,
                                              std::vector<std::shared_ptr<const StoryCharacterUIModel>> characterUIModels,
                                              std::vector<std::shared_ptr<const SideStoryModel>> sideStoryModels) {
    Canvas* canvas = nullptr;
    RectTransform* root = AppViews::AddViewRoot(parent, PANEL_NAME, &canvas);
    GameObject* object = root->gameObject();

    auto* controller = object->AddComponent<SideStoryController>();
    controller->chapterRecordAsset = records.chapterRecordAsset;
    controller->characterGiftingRecordAsset = records.characterGiftingRecordAsset;
    controller->sideStoryModels = std::move(sideStoryModels);

    RectTransform* background = UIStyle::AddStretched(root, "Background");
    // This group covers the picture, tint, title and subtitle, which therefore fade as one. The
    // cards and the back button hang from the root instead and are not touched by its alpha.
    auto* backgroundGroup = background->gameObject()->AddComponent<CanvasGroup>();
    RectTransform* picture = UIStyle::AddStretched(background, "BackgroundImage");
    picture->gameObject()->AddComponent<Image>()->SetSprite(AppViews::ContentSprite("art/title/background.png"));
    // The scroll sits on the picture alone, so the tint and the titles above it stay still.
    auto* scroll = picture->gameObject()->AddComponent<TextureScrollBehaviour>();
    UIStyle::AddStretched(background, "Tint")->gameObject()->AddComponent<Image>()->SetColor(BACKGROUND_TINT);
    LocalizedLabel::Add(UIStyle::AddRect(background, "Title", {0.0f, 428.0f}, {1100.0f, 100.0f}), "SIDE_STORY_PANEL_TITLE",
                        UITheme::SCREEN_TITLE_SIZE, UIStyle::ON_ACCENT, LocalizedLabel::Style::Heading);
    LocalizedLabel::Add(UIStyle::AddRect(background, "Subtitle", {0.0f, 354.0f}, {1300.0f, 56.0f}),
                        "SIDE_STORY_PANEL_SUBTITLE", UITheme::CAPTION_SIZE, UIStyle::ACCENT_SOFT)
        ->SetAutoSize(true, 24.0f, UITheme::CAPTION_SIZE);

    RectTransform* row = UIStyle::AddCardRow(root, "GroupButtons", {0.0f, -70.0f}, GROUP_CARD_SIZE, GROUP_COUNT, UITheme::GAP);
    std::vector<Button*> groupButtons;
    std::vector<RectTransform*> cards;
    std::vector<RichText*> progressTexts;
    for (int i = 0; i < GROUP_COUNT; ++i) {
        const int chapterIndex = UISideStoryPanel::FIRST_CHAPTER + i;
        const int characterID = SideStoryController::GetCharacterID(chapterIndex);
        const StoryCharacterUIModel* ui = FindUIModel(characterUIModels, characterID);
        // A missing model is logged and the loop goes on. Skipping the card would shift every
        // later group by one, since card i stands for chapter FIRST_CHAPTER + i.
        if (!ui) Log::Warning("No character UI model for side story group " + std::to_string(chapterIndex) + " (character " +
                              std::to_string(characterID) + "); its card shows no portrait.");
        progressTexts.push_back(AddGroupCard(row, chapterIndex, ui, groupButtons, cards));
    }
    auto* transition = row->gameObject()->AddComponent<UILayoutGroupTransitionBehaviour>();
    transition->layoutGroupChildren = cards;
    transition->moveOffset = {0.0f, -120.0f};
    transition->moveDuration = 0.35f;
    transition->moveDelay = 0.06f;

    AdvancedButton* back = AppViews::AddLabelledButton(root, BACK_BUTTON_NAME, {0.0f, 0.0f}, {260.0f, 96.0f},
                                                       UITheme::ButtonKind::Secondary, UIButtonCategory::Default_UI_Back,
                                                       "UI_BACK");
    PinTopLeft(static_cast<RectTransform*>(back->transform()), 260.0f);

    // Uses the same parent as the group screen and comes after it, so the list is the later
    // sibling. It has to exist before the panel's fields are set below.
    UISideStorySubPanel* subPanel = BuildSubPanel(parent);

    auto* panel = object->AddComponent<UISideStoryPanel>();
    panel->sideStoryController = controller;
    panel->uISideStorySubPanel = subPanel;
    panel->textTable = LocalizationAssets::UITextTable();
    panel->canvas = canvas;
    panel->backgroundCanvasGroup = backgroundGroup;
    panel->bgTextureScrollBehaviour = scroll;
    panel->backButton = back;
    panel->uILayoutGroupTransitionBehaviour = transition;
    panel->characterSideStoryButtons = groupButtons;
    panel->groupProgressTexts = progressTexts;
    // The panel takes over the shared pointers and so keeps the models, whose sprites the cards
    // use, alive. The move must stay after the card loop, because FindUIModel reads this list and
    // it is empty afterwards.
    panel->storyCharacterUIModels = std::move(characterUIModels);
    panel->entryButton = entryButton;
    auto* menu = object->AddComponent<UIMenuDefault>();
    menu->backButton = back;
    panel->uiMenu = menu;
    // The disabled canvas is what hides the cards and the back button, since the zero alpha below
    // reaches only the background group. Showing the screen therefore takes both: enabling the
    // canvas and raising the alpha.
    canvas->SetEnabled(false);
    backgroundGroup->SetAlpha(0.0f);
    object->SetActive(true);
    return panel;
}
