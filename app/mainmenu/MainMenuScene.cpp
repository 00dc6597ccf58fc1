/*
 * Builds the main menu as one object tree while its canvas is inactive, then switches the canvas
 * on as the last step. Build creates the full-screen areas first, passes them to the helpers that
 * fill them, and collects the results in the fields of one UIMainMenuBehaviour. The order of calls
 * matters: BuildCoreButtons creates the groups that BuildEconomy and the panel builders look up by
 * name, and BuildEconomy creates the chapter selection controller that ChapterSelectionEntry is
 * given. The saved records come from GameRecordAssets::Shared(), so the components wired here
 * point at the same record objects.
 */
#include "app/mainmenu/MainMenuScene.h"

#include <string>

#include "app/GameRoot.h"
#include "app/GameSceneServices.h"
#include "app/audio/AudioController.h"
#include "app/designer/BackdoorPrefab.h"
#include "app/gallery/GalleryPrefab.h"
#include "app/localisation/LocalizedLabel.h"
#include "app/settings/GameSettingsPanel.h"
#include "app/mainmenu/ChapterSelectionEntry.h"
#include "motel/MotelEntrance.h"
#include "app/mainmenu/MainMenuGuidePrefab.h"
#include "app/mainmenu/UIMainMenuBehaviour.h"
#include "app/sidestories/SideStoryPanelPrefab.h"
#include "economy/luckydraw/LuckyDrawPrefab.h"
#include "economy/AdsManager.h"
#include "app/localisation/LocalizationAssets.h"
#include "chapters/ChapterSelectionController.h"
#include "economy/MainMenuController.h"
#include "economy/PlayerAccountManager.h"
#include "economy/RewardedVideoAdsRequester.h"
#include "economy/StoryTicketAdsEventHandler.h"
#include "economy/UIConsumableBarPrefab.h"
#include "economy/gifting/UICharacterGiftingPrefab.h"
#include "records/GameRecordAssets.h"
#include "app/views/AppViews.h"
#include "app/views/ApplicationVersionBehaviour.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "records/ChapterRecord.h"
#include "records/ChapterRecordAsset.h"
#include "records/ChapterRecordModel.h"
#include "ui/UIStyle.h"
#include "ui/buttons/AdvancedButton.h"
#include "ui/theme/UITheme.h"

using namespace engine;

namespace {

// Shared by the logo and both button groups so that they line up. With positions taken as centres,
// a button 560 wide covers x from -840 to -280, where the layout counts the half width of the
// screen as 960.
constexpr float COLUMN_X = -560.0f;
constexpr Vector2 CORE_BUTTON_SIZE {560.0f, 106.0f};
// Five buttons at most in the column, one step apart, below the logo.
constexpr float CORE_BUTTON_STEP = 126.0f;
constexpr Vector2 PORTRAIT_SIZE {760.0f, 873.0f};
constexpr engine::Color SHADE = {0.07f, 0.04f, 0.11f, 0.42f};

// The x offset is 0 because the group itself already stands at COLUMN_X, so `y` is relative to the
// group and not to the canvas.
AdvancedButton* AddCoreButton(RectTransform* group, const std::string& name, float y, UITheme::ButtonKind kind,
                              const std::string& key) {
    return AppViews::AddLabelledButton(group, name, {0.0f, y}, CORE_BUTTON_SIZE, kind, UIButtonCategory::MainMenu_Core, key);
}

RichText* LabelOf(AdvancedButton* button) { return button->gameObject()->GetComponentInChildren<RichText>(); }

// The two groups of core buttons; only one shows at a time.
void BuildCoreButtons(Transform* canvas, UIMainMenuBehaviour& view, bool firstSectionFinished) {
    // BuildEconomy finds both groups by these names and uses the results without a null check, and
    // Build does the same with DefaultCoreButtons. A renamed group has to be renamed in those
    // lookups too.
    RectTransform* start = UIStyle::AddRect(canvas, "StartCoreButtons", {COLUMN_X, -120.0f}, {CORE_BUTTON_SIZE.x, 600.0f});
    // Both groups hold a button with this same name, so a lookup by name has to start from the
    // group it means.
    AdvancedButton* first = AddCoreButton(start, MainMenuScene::START_BUTTON_NAME, 140.0f, UITheme::ButtonKind::Primary,
                                          "UI_START_GAME");

    RectTransform* full = UIStyle::AddRect(canvas, "DefaultCoreButtons", {COLUMN_X, -120.0f}, {CORE_BUTTON_SIZE.x, 640.0f});
    // The top of a five-button column centred on the group: 2 * 126 = 252, and the last button
    // ends up at -252. With half a button (53) added, the column reaches 305, inside the group's
    // half height of 320.
    float y = 2.0f * CORE_BUTTON_STEP;
    AdvancedButton* later = AddCoreButton(full, MainMenuScene::START_BUTTON_NAME, y, UITheme::ButtonKind::Primary,
                                          "UI_START_GAME");
    const std::pair<const char*, const char*> functions[] = {
        {"ChapterSelectionButton", "UI_MAIN_MENU_CHAPTERS"}, {"GalleryButton", "UI_MAIN_MENU_GALLERY"},
        {"MotelButton", "UI_MAIN_MENU_MOTEL"}};
    for (const auto& [name, key] : functions) {
        // Stepping down before placing keeps the start button's slot free: the three buttons land
        // at 126, 0 and -126, and the side story button takes -252 after the loop. A further entry
        // in the list would push the column past the group's edge.
        y -= CORE_BUTTON_STEP;
        AdvancedButton* button = AddCoreButton(full, name, y, UITheme::ButtonKind::Secondary, key);
        // The chapter selection and the gallery are bound by their builders; the motel opens its own scene.
        if (std::string(name) == MotelEntrance::BUTTON_NAME) MotelEntrance::Bind(button);
    }
    // The side stories open their own screen (built with the menu, see Build).
    y -= CORE_BUTTON_STEP;
    AddCoreButton(full, MainMenuScene::SIDE_STORY_BUTTON_NAME, y, UITheme::ButtonKind::Secondary, "UI_MAIN_MENU_SIDE_STORY");
    // The menu controller shows one group when it starts; the other stays hidden until then.
    start->gameObject()->SetActive(!firstSectionFinished);
    full->gameObject()->SetActive(firstSectionFinished);
    // The view receives both start buttons, but only one label: that of the button in the group
    // left active above. The two choices must use the same condition, or the text would belong to
    // the hidden button.
    view.startButtons = {first, later};
    view.startButtonText = LabelOf(firstSectionFinished ? later : first);
}

// The menu's economy: the account manager every spend goes through, the ticket logic and
// its watchers, the consumable bar, the ticket button and the advert that pays for a ticket.
void BuildEconomy(Scene& scene, UIMainMenuBehaviour& view, const MainMenuGuidePrefab::Areas& areas) {
    // The components below keep plain pointers into this shared object and do not own the records,
    // so it has to outlive the menu.
    GameRecordAssets& records = GameRecordAssets::Shared();
    GameObject* logic = scene.CreateGameObject("Main Menu Controller");
    logic->AddComponent<PlayerAccountManager>()->playerAccountRecordAsset = &records.playerAccountRecordAsset;
    auto* controller = logic->AddComponent<MainMenuController>();
    controller->playerAccountRecordAsset = &records.playerAccountRecordAsset;
    controller->chapterRecordAsset = &records.chapterRecordAsset;
    // Needs BuildCoreButtons to have run on the same area, since Find has to return both groups
    // here.
    controller->startCoreButtons = areas.coreButtons->Find("StartCoreButtons")->gameObject();
    controller->defaultCoreButtons = areas.coreButtons->Find("DefaultCoreButtons")->gameObject();
    logic->AddComponent<AdsManager>();
    // The advert's parts form a chain: the requester holds the handler, and the handler holds the
    // menu controller. Each link is created before the one that points to it.
    auto* handler = logic->AddComponent<StoryTicketAdsEventHandler>();
    handler->mainMenuController = controller;
    auto* requester = logic->AddComponent<RewardedVideoAdsRequester>();
    requester->rewardedVideoEventHandler = handler;

    UIConsumableBarPrefab::Build(areas.consumableBar, &records.playerAccountRecordAsset);
    AdvancedButton* ticket = AppViews::AddLabelledButton(areas.consumableBar, MainMenuScene::TICKET_BUTTON_NAME, {60.0f, 330.0f},
                                                         {360.0f, 96.0f}, UITheme::ButtonKind::Primary,
                                                         UIButtonCategory::Default, "UI_TICKET_BUTTON");
    // The badge sits on the button's upper right corner and sticks out on purpose. The button
    // reaches 180 to the right and 48 up from its centre; the badge, centred at (150, 44), reaches
    // 205 and 66.
    RectTransform* mark = UIStyle::AddRect(ticket->transform(), "AdsText", {150.0f, 44.0f}, {110.0f, 44.0f});
    UIStyle::AddRoundedImage(mark, UIStyle::INK, 20);
    UIStyle::AddLabel(UIStyle::AddStretched(mark, "Label"), "AD", UITheme::CAPTION_SIZE - 8.0f, UIStyle::ON_ACCENT, true);
    // The ticket button starts hidden. The view gets the button, its rect and the badge below, so
    // showing it is left to the code that holds them.
    ticket->gameObject()->SetActive(false);

    // Every start of a section from the menu goes through its chapter selection.
    auto* selection = logic->AddComponent<ChapterSelectionController>();
    selection->chapterRecordAsset = &records.chapterRecordAsset;
    selection->playerAccountRecordAsset = &records.playerAccountRecordAsset;
    selection->characterRelationshipRecordAsset = &records.characterRelationshipRecordAsset;
    selection->textTable = LocalizationAssets::UITextTable();
    // Build reads this field back when it creates the chapter selection screen, so BuildEconomy
    // has to come before that step.
    view.chapterSelectionController = selection;

    view.mainMenuController = controller;
    view.adsRequester = requester;
    view.dailyFreeTicketButton = ticket;
    // An unchecked cast: it holds only while the button's transform really is a RectTransform.
    view.dailyFreeTicketRectTransform = static_cast<RectTransform*>(ticket->transform());
    view.adsText = mark->gameObject();
}

// Loads the cover pictures in the listed order and skips a name whose sprite does not load. An
// index is therefore a place in the result and not a fixed character: without Kit's picture, Lam
// moves from index 2 to 1. The result can be empty.
std::vector<std::shared_ptr<Sprite>> CoverPortraits() {
    std::vector<std::shared_ptr<Sprite>> portraits;
    for (const char* name : {"Ye", "Kit", "Lam", "White"}) {
        if (auto sprite = AppViews::ContentSprite(std::string("art/ui/portraits/") + name + "_Happy.png")) {
            portraits.push_back(std::move(sprite));
        }
    }
    return portraits;
}

} // namespace

void MainMenuScene::Build(Scene& scene, const std::string& openPanel) {
    const GameSceneServices::Services services = GameSceneServices::Build(scene);
    GameObject* root = GameRoot::Ensure(scene);
    // Stays null when there is no root or no controller under it, and is passed to the settings
    // panel in that state.
    AudioController* audio = root ? root->GetComponentInChildren<AudioController>(true) : nullptr;
    AppViews::BuildDuskBackdrop(scene);

    GameObject* canvasObject = scene.CreateGameObject("MainMenuCanvas");
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>();
    Transform* canvas = canvasObject->transform();
    canvasObject->SetActive(false); // the screen wakes with every field set

    // Created first, so it lies behind the other children of the canvas: later siblings are drawn
    // over earlier ones, which is also what the tour's focus relies on.
    UIStyle::AddStretched(canvas, "Shade")->gameObject()->AddComponent<Image>()->SetColor(SHADE);
    // The areas the tour brings forward one by one, beside its dimmer.
    MainMenuGuidePrefab::Areas areas;
    // The dimmer comes before the four areas, so at rest it lies beneath them.
    // TutorialMainMenu::RestoreOrder lists the areas in the order used here; change both together.
    areas.dimmer = UIStyle::AddStretched(canvas, "TutorialDimmer");
    areas.characterUI = UIStyle::AddStretched(canvas, "CharacterUI");
    areas.consumableBar = UIStyle::AddStretched(canvas, "ConsumableBarArea");
    areas.mainUI = UIStyle::AddStretched(canvas, "MainUI");
    areas.coreButtons = UIStyle::AddStretched(canvas, "CoreButtons");

    // The picture covers y from -540.5 to 332.5, so its top runs under the switch button, whose
    // lower edge is at 282. The button is added later to the same area and so stays in front.
    RectTransform* portraitRect = UIStyle::AddRect(areas.characterUI, "CoverPortrait", {470.0f, -104.0f}, PORTRAIT_SIZE);
    auto* portrait = portraitRect->gameObject()->AddComponent<Image>();
    portrait->SetPreserveAspect(true);
    // A picture this large would otherwise take pointer input meant for things behind it.
    portrait->SetRaycastTarget(false);
    AdvancedButton* switchButton = AppViews::AddLabelledButton(areas.characterUI, CHARACTER_SWITCH_BUTTON_NAME,
                                                               {470.0f, 330.0f}, {300.0f, 96.0f},
                                                               UITheme::ButtonKind::Secondary, UIButtonCategory::Default,
                                                               "UI_CHARACTER_SWITCH");

    RectTransform* logoRect = UIStyle::AddRect(areas.mainUI, "Logo", {COLUMN_X, 300.0f}, {700.0f, 160.0f});
    RichText* logo = UIStyle::AddLabel(logoRect, "Heartline", 104.0f, Color::FromBytes(255, 236, 244, 255), true);
    logo->SetRaycastTarget(false);
#if GAME_DESIGNER_ENTRANCE
    // The hidden designer entrance: eight taps on the logo, then the designer password.
    BackdoorPrefab::Build(scene, logoRect);
#endif

    auto* view = canvasObject->AddComponent<UIMainMenuBehaviour>();
    GameRecordAssets& records = GameRecordAssets::Shared();
    view->chapterRecordAsset = &records.chapterRecordAsset;
    // Null when nothing is saved for chapter 1 section 1. That counts as not finished, so a new
    // player gets the group with the start button alone.
    const ChapterRecordModel* first = records.chapterRecordAsset.ChapterRecord().GetSavedChapter(ChapterID(1, 1));
    BuildCoreButtons(areas.coreButtons, *view, first && first->IsFinish());
    // The bottom row is measured leftwards from this margin. Its centres are at 120 (quit), 420
    // (settings), 740 (lucky draw) and 1060 (gifting) to the left. With widths of 220 and 300,
    // that leaves gaps of 40, 20 and 20, so a wider button needs its neighbours moved.
    const float right = 960.0f - UITheme::SCREEN_MARGIN;
    view->settingButton = AppViews::AddLabelledButton(areas.mainUI, SETTINGS_BUTTON_NAME, {right - 420.0f, -470.0f},
                                                      {300.0f, 96.0f}, UITheme::ButtonKind::Secondary,
                                                      UIButtonCategory::Default, "UI_SETTINGS");
    view->quitButton = AppViews::AddLabelledButton(areas.mainUI, QUIT_BUTTON_NAME, {right - 120.0f, -470.0f},
                                                   {220.0f, 96.0f}, UITheme::ButtonKind::Secondary,
                                                   UIButtonCategory::Default_UI_Back, "UI_QUIT");
    // Written as the left screen edge plus an offset: the centre is at -780, so the 300 wide label
    // starts at -930, 30 in from the edge.
    RectTransform* versionRect = UIStyle::AddRect(areas.mainUI, "Version", {-960.0f + 180.0f, -510.0f}, {300.0f, 44.0f});
    versionRect->gameObject()->AddComponent<ApplicationVersionBehaviour>()->versionText =
        UIStyle::AddLabel(versionRect, "", UITheme::CAPTION_SIZE - 4.0f, UIStyle::ACCENT_SOFT);
    view->portraitImage = portrait;
    view->portraitRectTransform = portraitRect;
    // The image itself gets no sprite here; the view is given the image and the list of pictures
    // to choose from.
    view->characterPortraits = CoverPortraits();
    view->characterSwitchButton = switchButton;
    view->settingPanel = GameSettingsPanel::Build(canvas, audio, services.localization).overlay;
    // The side story screen, opened by its core button.
    view->sideStoryPanel = SideStoryPanelPrefab::Build(
        canvas, areas.coreButtons->Find("DefaultCoreButtons")->Find(SIDE_STORY_BUTTON_NAME)->gameObject()->GetComponent<Button>());
    view->openPanelAtStart = openPanel;
    // Runs after BuildCoreButtons, whose groups it looks up, and before the chapter selection
    // screen, which takes the controller it stores in the view.
    BuildEconomy(scene, *view, areas);
    // The gallery: its screens over the menu, opened by the gallery button.
    view->galleryMenu = GalleryPrefab::Build(scene, areas.coreButtons->Find("DefaultCoreButtons/GalleryButton")
                                                         ->gameObject()->GetComponent<Button>()).menu;
    // The chapter selection screen: its core button and --panel ChapterSelection open it.
    view->chapterSelectionMenu = ChapterSelectionEntry::Build(scene, areas.coreButtons, view->chapterSelectionController,
                                                              &records.playerAccountRecordAsset);
    // Gifting: its entrance beside the settings and its screens over the menu (--panel Gifting).
    AdvancedButton* gifting = AppViews::AddLabelledButton(areas.mainUI, UICharacterGiftingPrefab::MENU_BUTTON_NAME,
                                                          {right - 1060.0f, -470.0f}, {300.0f, 96.0f},
                                                          UITheme::ButtonKind::Secondary, UIButtonCategory::Default,
                                                          "UI_MAIN_MENU_GIFTING");
    view->giftingMenu = UICharacterGiftingPrefab::Build(scene, gifting).menu;
    // The lucky draw: its entrance beside the settings, its screen over the menu (--panel LuckyDraw).
    AdvancedButton* luckyDrawButton = AppViews::AddLabelledButton(
        areas.mainUI, LuckyDrawPrefab::MENU_BUTTON_NAME, {right - 740.0f, -470.0f}, {300.0f, 96.0f},
        UITheme::ButtonKind::Secondary, UIButtonCategory::Default, "UI_MAIN_MENU_LUCKY_DRAW");
    luckyDrawButton->gameObject()->GetComponentInChildren<RichText>(true)->SetWrap(false); // one line, shrunk to fit
    view->luckyDrawMenu = LuckyDrawPrefab::Build(scene, luckyDrawButton).menu;
    // Takes the areas filled in above; the tour it returns is not kept here.
    MainMenuGuidePrefab::Build(scene, canvas, areas);
    // Ends the inactive stretch begun when the canvas was created. Anything that sets a field of
    // the view belongs above this line.
    canvasObject->SetActive(true);
}
