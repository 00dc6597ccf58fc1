/*
 * Builds the motel's whole screen interface in code and hands its views back to the caller. Small
 * helpers make texts, counters and buttons; larger ones build the top bar, the operation card, the
 * reward pop-up and the tutorial, each adding its component and filling in the fields for the
 * parts it made. Build runs them under a canvas that is switched off, then links the views to one
 * another and to the controllers passed in, and switches the canvas on last. Positions are offsets
 * from the parent's middle in a 1920 x 1080 layout.
 */
#include "motel/ui/UIBreedingCanvasPrefab.h"

#include <string>

#include "app/localisation/LocalizedLabel.h"
#include "app/views/AppViews.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "motel/ui/TutorialBreeding.h"
#include "motel/ui/UIBreedingConsumableBar.h"
#include "motel/ui/UIBreedingOperationPanel.h"
#include "motel/ui/UIBreedingScene.h"
#include "motel/ui/UIOperationRewardPanel.h"
#include "ui/UIOverlayDefault.h"
#include "ui/UIStyle.h"
#include "ui/buttons/AdvancedButton.h"
#include "ui/theme/UITheme.h"

using namespace engine;

namespace {

// The middle of the top row: half the view's height, less a margin of 24 and half the bar's height
// of 112, which gives 460.
constexpr float TOP_ROW_Y = 540.0f - 24.0f - 56.0f;
constexpr Vector2 BAR_SIZE = {1160.0f, 112.0f};
constexpr Vector2 CARD_SIZE = {1040.0f, 380.0f};
// A card 380 tall centred here reaches from -510 to -130, which leaves 30 above the bottom edge at
// -540.
constexpr float CARD_Y = -320.0f;
constexpr Vector2 REWARD_SIZE = {1040.0f, 780.0f};
constexpr Vector2 REWARD_ICON_CELL = {132.0f, 132.0f};
constexpr Vector2 TUTORIAL_SIZE = {1440.0f, 920.0f};
constexpr Vector2 ILLUSTRATION_SIZE = {720.0f, 400.0f};

// For text given as it stands, such as numbers and amounts. Words that need translating go through
// AddKeyText, which takes a localisation key.
RichText* AddText(Transform* parent, const std::string& name, Vector2 position, Vector2 size, const std::string& text,
                  float fontSize, Color color, bool bold = false) {
    return UIStyle::AddLabel(UIStyle::AddRect(parent, name, position, size), text, fontSize, color, bold);
}

RichText* AddKeyText(Transform* parent, const std::string& name, Vector2 position, Vector2 size, const std::string& key,
                     float fontSize, Color color, LocalizedLabel::Style style = LocalizedLabel::Style::Body) {
    return LocalizedLabel::Add(UIStyle::AddRect(parent, name, position, size), key, fontSize, color, style);
}

// The icon is a sprite tag inside a text label, not an Image, so its size comes from the font size
// of 60.
void AddEmoji(Transform* parent, const std::string& name, const char* sprite, Vector2 position) {
    AddText(parent, name, position, {80.0f, 80.0f}, std::string("<sprite=\"TextEmoji\" name=\"") + sprite + "\">", 60.0f,
            Color::White());
}

// x is the middle of a box 170 wide, and the number is aligned to its left edge, so it grows away
// from the icon. For coins, x 460 starts the text at 375, just past the icon's box, which ends at
// 370.
RichText* AddCounter(Transform* bar, const char* name, float x) {
    RichText* text = AddText(bar, name, {x, 0.0f}, {170.0f, 80.0f}, "0", 44.0f, UIStyle::INK, true);
    text->SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Middle);
    text->SetWrap(false);
    return text;
}

// The experience bar: a track and an accent fill the slider stretches to its value; it
// shows, it takes no touches.
Slider* AddExpSlider(Transform* bar, float x, float width) {
    // Half of this, 13, is the corner size given to both images, which makes the ends of the bar
    // round.
    constexpr float HEIGHT = 26.0f;
    RectTransform* rect = UIStyle::AddRect(bar, "MotelExpSlider", {x, 0.0f}, {width, HEIGHT});
    UIStyle::AddRoundedImage(UIStyle::AddStretched(rect, "Track"), UITheme::TRACK, static_cast<int>(HEIGHT / 2))
        ->SetRaycastTarget(false);
    // The fill sits in an area of its own as large as the track, so a full bar covers the track
    // exactly.
    RectTransform* fillArea = UIStyle::AddStretched(rect, "Fill Area");
    RectTransform* fill = UIStyle::AddStretched(fillArea, "Fill");
    UIStyle::AddRoundedImage(fill, UIStyle::ACCENT, static_cast<int>(HEIGHT / 2))->SetRaycastTarget(false);
    auto* slider = rect->gameObject()->AddComponent<Slider>();
    // The value is a fraction of the bar, from 0 for empty to 1 for full.
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(1.0f);
    slider->SetFillRect(fill);
    slider->SetInteractable(false);
    return slider;
}

// Lays the bar out from left to right: level caption, level badge, experience, diamonds and coins.
// The shadow and the background are made first, so that they lie behind the rest. The component is
// given the account and those texts and the slider that show values; the caption and the icons
// stay as built.
UIBreedingConsumableBar* BuildBar(Transform* canvas, PlayerAccountRecordAsset* account) {
    RectTransform* root = UIStyle::AddRect(canvas, "BreedingConsumableBar", {0.0f, TOP_ROW_Y}, BAR_SIZE);
    Transform* bar = root;
    UIStyle::AddRoundedImage(UIStyle::AddRect(bar, "Shadow", {0.0f, -8.0f}, BAR_SIZE), UIStyle::PANEL_SHADOW,
                             static_cast<int>(BAR_SIZE.y / 2))
        ->SetRaycastTarget(false);
    UIStyle::AddRoundedImage(UIStyle::AddStretched(bar, "Background"), UIStyle::PANEL, static_cast<int>(BAR_SIZE.y / 2))
        ->SetRaycastTarget(false);

    auto* behaviour = root->gameObject()->AddComponent<UIBreedingConsumableBar>();
    behaviour->playerAccountRecordAsset = account;
    // Aligned to the right so that the caption ends beside the badge: its box ends at -340 and the
    // badge begins at -337.
    RichText* caption = AddKeyText(bar, "MotelLvCaption", {-440.0f, 0.0f}, {200.0f, 70.0f}, "MOTEL_LEVEL_LABEL",
                                   UITheme::CAPTION_SIZE, UITheme::MUTED_INK);
    caption->SetAlignment(HorizontalAlignment::Right, VerticalAlignment::Middle);
    RectTransform* badge = UIStyle::AddRect(bar, "MotelLvBadge", {-285.0f, 0.0f}, {104.0f, 84.0f});
    // 42 is half the badge's height of 84, so its left and right ends are round.
    UIStyle::AddRoundedImage(badge, UIStyle::ACCENT, 42)->SetRaycastTarget(false);
    behaviour->motelLvText = AddText(badge, "MotelLvText", {0.0f, 0.0f}, {104.0f, 84.0f}, "1", 44.0f, UIStyle::ON_ACCENT, true);
    behaviour->motelLvText->SetWrap(false);
    // Centred at -95 and 240 wide, the slider spans -215 to 25, which fits between the badge's
    // edge at -233 and the diamond icon's at 30.
    behaviour->motelExpSlider = AddExpSlider(bar, -95.0f, 240.0f);
    AddEmoji(bar, "DiamondIcon", "Diamond", {70.0f, 0.0f});
    behaviour->diamondText = AddCounter(bar, "DiamondText", 200.0f);
    AddEmoji(bar, "CoinIcon", "Coin", {330.0f, 0.0f});
    behaviour->coinText = AddCounter(bar, "CoinText", 460.0f);
    return behaviour;
}

// Puts the category last and gives it a default, so that only a button with a category of its own,
// such as Back, has to name it.
AdvancedButton* AddButton(Transform* parent, const std::string& name, Vector2 position, Vector2 size,
                          UITheme::ButtonKind kind, const std::string& key,
                          UIButtonCategory category = UIButtonCategory::Default) {
    return AppViews::AddLabelledButton(parent, name, position, size, kind, category, key);
}

// The card has two faces that share its lower part: the start button with its hint, and a group
// with the countdown and the speed-up buttons. They overlap, so only one should be active at a
// time. The panel component receives both as objects it can switch. The links to the controllers
// and the other views are made later, in Build.
UIBreedingOperationPanel* BuildOperationCard(Transform* canvas) {
    RectTransform* card = UITheme::AddCard(canvas, "OperationPanel", {0.0f, CARD_Y}, CARD_SIZE);
    auto* panel = card->gameObject()->AddComponent<UIBreedingOperationPanel>();
    // Heights are measured from the card's middle, so this is 190 and the title sits at 128.
    const float top = CARD_SIZE.y * 0.5f;
    AddKeyText(card, "Title", {0.0f, top - 62.0f}, {900.0f, 70.0f}, "OPERATION_PANEL_TITLE", UITheme::SECTION_TITLE_SIZE,
               UIStyle::ACCENT, LocalizedLabel::Style::Heading);
    UIStyle::AddRoundedImage(UIStyle::AddRect(card, "Divider", {0.0f, top - 110.0f}, {160.0f, 8.0f}), UIStyle::ACCENT_SOFT, 4);

    // The start button carries the line above it, so both hide while an operation runs.
    AdvancedButton* start = AddButton(card, UIBreedingCanvasPrefab::START_BUTTON_NAME, {0.0f, -114.0f}, {560.0f, 112.0f},
                                      UITheme::ButtonKind::Primary, "OPERATION_START");
    // Placed from the button's middle, not the card's: -114 + 138 puts the hint at 24 on the card.
    RichText* hint = AddKeyText(start->gameObject()->transform(), "Hint", {0.0f, 138.0f}, {900.0f, 90.0f}, "OPERATION_IDLE_HINT", UITheme::TEXT_SIZE,
                                UITheme::MUTED_INK);
    // Keeps the hint from taking touches, as it is a child of the button but lies outside its
    // face.
    hint->SetRaycastTarget(false);
    panel->operationStartButton = start->gameObject();

    RectTransform* ongoing = UIStyle::AddRect(card, UIBreedingCanvasPrefab::ONGOING_GROUP_NAME, {0.0f, -40.0f},
                                              {CARD_SIZE.x, 240.0f});
    AddKeyText(ongoing, "Caption", {0.0f, 82.0f}, {900.0f, 50.0f}, "OPERATION_ONGOING", UITheme::CAPTION_SIZE,
               UITheme::MUTED_INK);
    panel->countDownTimeText = AddText(ongoing, "CountDownTimeText", {0.0f, 22.0f}, {600.0f, 80.0f}, "00:00:00", 68.0f,
                                       UIStyle::INK, true);
    panel->countDownTimeText->SetWrap(false);
    // Two buttons 460 wide at -245 and 245 leave a gap of 30 between them.
    panel->speedUpDiamondButton = AddButton(ongoing, UIBreedingCanvasPrefab::SPEED_UP_DIAMOND_BUTTON_NAME,
                                            {-245.0f, -78.0f}, {460.0f, 100.0f}, UITheme::ButtonKind::Primary,
                                            "OPERATION_SPEED_UP_DIAMOND");
    panel->speedUpAdsButton = AddButton(ongoing, UIBreedingCanvasPrefab::SPEED_UP_ADS_BUTTON_NAME, {245.0f, -78.0f},
                                        {460.0f, 100.0f}, UITheme::ButtonKind::Secondary, "OPERATION_SPEED_UP_ADS");
    // Holds the whole group, with the caption, the countdown and both speed-up buttons, so
    // switching this one object shows or hides them together.
    panel->operationOngoingButton = ongoing->gameObject();
    // Starts hidden, so that the card first shows its idle face.
    ongoing->gameObject()->SetActive(false);
    return panel;
}

// A gift item's icon in the reward: a soft rounded slot (the icon's own image, drawn
// behind its children) with the picture in its first child.
PrefabPtr RewardIconTemplate() {
    // The function builds the icon on whatever root it is given and captures nothing, so the
    // template can be used long after this call has returned.
    return std::make_shared<Prefab>("RewardItemIcon", [](GameObject& root) {
        auto* rect = root.AddComponent<RectTransform>();
        rect->SetSizeDelta(REWARD_ICON_CELL);
        UIStyle::AddRoundedImage(rect, UIStyle::ACCENT_SOFT, 28)->SetRaycastTarget(false);
        RectTransform* picture = UIStyle::AddRect(rect, "Picture", {0.0f, 0.0f}, {108.0f, 108.0f});
        auto* image = picture->gameObject()->AddComponent<Image>();
        image->SetRaycastTarget(false);
        // A picture that is not square is fitted into the 108 x 108 box without being stretched.
        image->SetPreserveAspect(true);
    });
}

// Fills a standard pop-up with the icon grid, the two amounts and the collect button. The
// component is given the pop-up's overlay, the template for an icon and the parent to put icons
// under; the grid itself starts empty.
UIOperationRewardPanel* BuildRewardPanel(Transform* canvas) {
    AppViews::PopUp popUp = AppViews::BuildPopUp(canvas, "OperationRewardPanel", REWARD_SIZE, "OPERATION_REWARD_TITLE");
    RectTransform* panel = popUp.panel;
    auto* reward = panel->gameObject()->AddComponent<UIOperationRewardPanel>();
    reward->uiOverlay = popUp.overlay;
    reward->rewardItemTemplate = RewardIconTemplate();

    // Room for two rows of five icons: five cells of 132 with gaps of 22 take 748 of the 900
    // width, six would need 902, and two rows take 286 of the 290 height.
    RectTransform* icons = UIStyle::AddRect(panel, "RewardItems", {0.0f, 90.0f}, {900.0f, 290.0f});
    auto* grid = icons->gameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize(REWARD_ICON_CELL);
    grid->SetSpacing({22.0f, 22.0f});
    grid->SetChildAlignment(TextAnchor::MiddleCenter);
    reward->rewardItemSpawnParent = icons;

    // Both amounts start as empty text, so no made-up number shows before the real ones are
    // written.
    reward->motelPointText = AddText(panel, "MotelExpText", {0.0f, -120.0f}, {800.0f, 60.0f}, "", UITheme::TEXT_SIZE,
                                     UIStyle::INK, true);
    reward->coinText = AddText(panel, "CoinText", {0.0f, -185.0f}, {800.0f, 60.0f}, "", UITheme::TEXT_SIZE, UIStyle::INK, true);
    AdvancedButton* collect = AddButton(panel, UIBreedingCanvasPrefab::REWARD_CLOSE_BUTTON_NAME, {0.0f, -290.0f},
                                        {480.0f, 112.0f}, UITheme::ButtonKind::Primary, "OPERATION_REWARD_COLLECT");
    // One way out: the big button; the corner cross goes.
    if (Transform* cross = panel->Find("CloseButton")) cross->gameObject()->SetActive(false);
    // Gives the overlay the big button as its close button, in the role the hidden cross would
    // have had.
    popUp.overlay->closeButton = collect;
    return reward;
}

// One page of the tutorial: the content path of its picture and the localisation key of its text.
struct TutorialPage {
    const char* picture;
    const char* key;
};

// The order here is the order of the pages. The number of entries must match
// UIBreedingCanvasPrefab::TUTORIAL_PAGES, a separate constant that sets how many dots are made;
// when a page is added, change both.
constexpr TutorialPage TUTORIAL_PAGES[] = {
    {"art/ui/motel/tutorial_operation.png", "TUTORIAL_BREEDING_PAGE_1"},
    {"art/ui/motel/tutorial_rewards.png", "TUTORIAL_BREEDING_PAGE_2"},
    {"art/ui/motel/tutorial_gifting.png", "TUTORIAL_BREEDING_PAGE_3"},
    {"art/ui/motel/tutorial_speedup.png", "TUTORIAL_BREEDING_PAGE_4"},
};

// Builds the pages and their dots as two lists in the same order, because TutorialBreeding matches
// them by index: page 2 lights dot 2. The button that opens the tutorial lies outside this panel
// and is set in Build.
TutorialBreeding* BuildTutorial(Transform* canvas) {
    AppViews::PopUp popUp = AppViews::BuildPopUp(canvas, "TutorialBreedingPanel", TUTORIAL_SIZE, "TUTORIAL_BREEDING_TITLE");
    RectTransform* panel = popUp.panel;
    auto* tutorial = panel->gameObject()->AddComponent<TutorialBreeding>();
    tutorial->tutorialPanel = popUp.overlay;
    tutorial->pageEnableColor = UIStyle::ACCENT;
    tutorial->pageDisableColor = UITheme::TRACK;
    // The cross is found by the pop-up's name for it and only then renamed. Without one,
    // closeButton stays null, and TutorialBreeding skips the subscription.
    if (Transform* cross = panel->Find("CloseButton")) {
        cross->gameObject()->SetName(UIBreedingCanvasPrefab::TUTORIAL_CLOSE_BUTTON_NAME);
        tutorial->closeButton = cross->gameObject()->GetComponent<Button>();
    }

    int index = 0;
    for (const TutorialPage& page : TUTORIAL_PAGES) {
        // All pages are stacked in the same place; TutorialBreeding::ShowPage leaves only the
        // chosen one active.
        RectTransform* root = UIStyle::AddRect(panel, "Page" + std::to_string(index), {0.0f, -30.0f},
                                               {TUTORIAL_SIZE.x, 700.0f});
        // The frame is 16 larger than the picture each way, which shows as a border of 8 on every
        // side.
        RectTransform* frame = UIStyle::AddRect(root, "IllustrationFrame", {0.0f, 110.0f},
                                                {ILLUSTRATION_SIZE.x + 16.0f, ILLUSTRATION_SIZE.y + 16.0f});
        UIStyle::AddRoundedImage(frame, UIStyle::ACCENT_SOFT, 30)->SetRaycastTarget(false);
        auto* picture = UIStyle::AddRect(frame, "Illustration", {0.0f, 0.0f}, ILLUSTRATION_SIZE)
                            ->gameObject()
                            ->AddComponent<Image>();
        picture->SetSprite(AppViews::ContentSprite(page.picture));
        picture->SetRaycastTarget(false);
        AddKeyText(root, "Text", {0.0f, -190.0f}, {1240.0f, 150.0f}, page.key, UITheme::TEXT_SIZE, UIStyle::INK);
        tutorial->tutorialPages.push_back(root->gameObject());
        ++index;
    }

    // The dots and both buttons share this line, 80 above the panel's bottom edge: -460 + 80 is
    // -380.
    constexpr float ROW_Y = -TUTORIAL_SIZE.y * 0.5f + 80.0f;
    constexpr float DOT = 26.0f;
    for (int i = 0; i < UIBreedingCanvasPrefab::TUTORIAL_PAGES; ++i) {
        // Centres the row of dots on the panel. With four, the offsets from the middle are -1.5,
        // -0.5, 0.5 and 1.5, which give x -78, -26, 26 and 78; dividing by 2.0f keeps the halves.
        const float x = (i - (UIBreedingCanvasPrefab::TUTORIAL_PAGES - 1) / 2.0f) * 52.0f;
        // Every dot starts in the unlit colour; ShowPage lights the current one when the tutorial
        // opens.
        Image* dot = UIStyle::AddRoundedImage(UIStyle::AddRect(panel, "PageDot" + std::to_string(i), {x, ROW_Y}, {DOT, DOT}),
                                              UITheme::TRACK, static_cast<int>(DOT / 2));
        dot->SetRaycastTarget(false);
        tutorial->pageImages.push_back(dot);
    }
    tutorial->previousPageButton = AddButton(panel, UIBreedingCanvasPrefab::TUTORIAL_PREVIOUS_BUTTON_NAME,
                                             {-500.0f, ROW_Y}, {320.0f, 100.0f}, UITheme::ButtonKind::Secondary,
                                             "UI_TUTORIAL_PREVIOUS");
    tutorial->nextPageButton = AddButton(panel, UIBreedingCanvasPrefab::TUTORIAL_NEXT_BUTTON_NAME, {500.0f, ROW_Y},
                                         {320.0f, 100.0f}, UITheme::ButtonKind::Primary, "UI_TUTORIAL_NEXT");
    return tutorial;
}

} // namespace

// The controllers, the requester and the account are only handed on as pointers, so whoever passes
// them in must keep them alive as long as the views use them.
UIBreedingCanvasPrefab::Views UIBreedingCanvasPrefab::Build(Scene& scene, BreedingOperationController* controller,
                                                            CharacterGiftingController* giftingController,
                                                            AdsRequester* speedUpAdsRequester,
                                                            PlayerAccountRecordAsset* account) {
    GameObject* canvasObject = AppViews::AddCanvas(scene, CANVAS_NAME);
    canvasObject->SetActive(false); // the views wake once every field is set
    Transform* canvas = canvasObject->transform();
    Views views;

    views.scene = canvasObject->AddComponent<UIBreedingScene>();
    // Half the button's width, 120, is added to the margin of 64, so its left edge stands 64 from
    // the view's left edge. The help button mirrors this on the right with its half width of 50.
    views.scene->backButton = AddButton(canvas, BACK_BUTTON_NAME, {-960.0f + 64.0f + 120.0f, TOP_ROW_Y}, {240.0f, 100.0f},
                                        UITheme::ButtonKind::Secondary, "UI_BACK", UIButtonCategory::Default_UI_Back);
    views.bar = BuildBar(canvas, account);
    AdvancedButton* help = AddButton(canvas, TUTORIAL_BUTTON_NAME, {960.0f - 64.0f - 50.0f, TOP_ROW_Y}, {100.0f, 100.0f},
                                     UITheme::ButtonKind::Secondary, "UI_TUTORIAL_HELP");
    views.operationPanel = BuildOperationCard(canvas);
    views.rewardPanel = BuildRewardPanel(canvas);
    views.tutorial = BuildTutorial(canvas);
    // The help button belongs to the canvas and not to the pop-up, so it is linked here. This must
    // come before the canvas is switched on, since TutorialBreeding subscribes in OnEnable to the
    // buttons it has by then.
    views.tutorial->tutorialButton = help;

    // The panel refers to the bar and the reward panel, so its links wait until all three have
    // been built.
    views.operationPanel->breedingOperationController = controller;
    views.operationPanel->characterGiftingController = giftingController;
    views.operationPanel->uIOperationRewardPanel = views.rewardPanel;
    views.operationPanel->uIBreedingConsumableBar = views.bar;
    views.operationPanel->speedUpAdsRequester = speedUpAdsRequester;
    // Comes after the last link, because a field set later would be missed by a view that reads it
    // on waking.
    canvasObject->SetActive(true);
    return views;
}
