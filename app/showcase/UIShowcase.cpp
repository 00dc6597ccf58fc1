/*
 * Lays out a screen that tries out menus, pop-ups, dialogs, sound, volume and language, and
 * reports each event in a status bar. Build creates the widgets in drawing order under an inactive
 * canvas, stores them in the UIShowcase component and then activates it. OnEnable connects the
 * widgets to actions, and the handlers report through Note, which appends to a journal and updates
 * the status line. The status is kept as a text key with an argument, so it can be written again
 * when the language changes. OnDisable takes the connections and menu callbacks away again.
 */
#include "app/showcase/UIShowcase.h"

#include <cmath>
#include <string>

#include "app/GameRoot.h"
#include "app/GameSceneServices.h"
#include "app/audio/AudioController.h"
#include "app/audio/AudioManager.h"
#include "app/audio/AudioMixerController.h"
#include "app/localisation/LanguagePanel.h"
#include "app/localisation/LocalizationAssets.h"
#include "app/localisation/LocalizationController.h"
#include "app/localisation/LocalizedLabel.h"
#include "app/localisation/TextEmojiAtlas.h"
#include "app/showcase/ShowcaseViews.h"
#include "dialogue/text/Localization.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/UIController.h"
#include "ui/UIDialogController.h"
#include "ui/UIDialogPrefabs.h"
#include "ui/UIDialog_AskConfirm.h"
#include "ui/UIDialog_Notice.h"
#include "ui/UIManager.h"
#include "ui/UIMenuDefault.h"
#include "ui/UIOverlayDefault.h"
#include "ui/UIStyle.h"
#include "ui/buttons/AdvancedButton.h"
#include "ui/buttons/UIButtonClickEffectModel.h"
#include "ui/buttons/UIButtonController.h"
#include "ui/theme/UITheme.h"

using namespace engine;

namespace {

constexpr float WIDTH = 1920.0f;
constexpr float HEIGHT = 1080.0f;
// The origin is the canvas centre with y pointing up, so the screen reaches from 540 to -540; TOP
// and BOTTOM are those edges moved inwards by the margin.
constexpr float TOP = HEIGHT * 0.5f - UITheme::SCREEN_MARGIN;
constexpr float BOTTOM = -HEIGHT * 0.5f + UITheme::SCREEN_MARGIN;
constexpr float HEADER_HEIGHT = 160.0f;
constexpr float STATUS_HEIGHT = 84.0f;
// Three cards share the width left after two outer margins and the two gaps between the cards.
constexpr float CARD_WIDTH = (WIDTH - 2.0f * UITheme::SCREEN_MARGIN - 2.0f * UITheme::GAP) / 3.0f;
constexpr float CARD_TOP = TOP - HEADER_HEIGHT;
// The cards end one GAP above the status bar, which itself stands on BOTTOM.
constexpr float CARD_BOTTOM = BOTTOM + STATUS_HEIGHT + UITheme::GAP;
constexpr float CARD_HEIGHT = CARD_TOP - CARD_BOTTOM;
constexpr float INNER_WIDTH = CARD_WIDTH - 2.0f * UITheme::CARD_PADDING;
// The cast to int drops any fraction, so the comparison holds for whole numbers only. The width
// left for the cards must therefore divide by three: 1800 gives 600 and compiles, 1801 gives
// 600.33 and stops the build. Check this when changing the margin, the gap or the header and
// status heights.
static_assert(CARD_WIDTH == static_cast<float>(static_cast<int>(CARD_WIDTH)) &&
                  CARD_HEIGHT == static_cast<float>(static_cast<int>(CARD_HEIGHT)),
              "cards of whole units, or their sliced images show seams");
// Card contents start below the card's heading.
constexpr float CARD_HEADING_SPACE = 140.0f;
constexpr Vector2 ROW_BUTTON_SIZE{INNER_WIDTH, UITheme::BUTTON_SIZE.y};
// Rows of buttons stand a little closer than the cards.
constexpr float ROW_GAP = 24.0f;
constexpr float PARAGRAPH_SIZE = 34.0f;

struct Cards {
    RectTransform* views = nullptr;
    RectTransform* settings = nullptr;
    RectTransform* text = nullptr;
};

// A localised text left-aligned in a rect of `size` whose left edge is the card's inner edge.
RichText* AddCardText(RectTransform* card, const std::string& name, const std::string& key, float y, Vector2 size,
                      float fontSize, Color color, LocalizedLabel::Style style = LocalizedLabel::Style::Body) {
    // Rects are placed by their centre, so a narrower one must shift left to keep its edge: at
    // full INNER_WIDTH x is 0, at 140 less it is -70.
    const float x = -INNER_WIDTH * 0.5f + size.x * 0.5f;
    RichText* text = LocalizedLabel::Add(UIStyle::AddRect(card, name, {x, y}, size), key, fontSize, color, style);
    text->SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Middle);
    return text;
}

// A card with its heading and a short accent bar under it.
RectTransform* AddSection(Transform* parent, const std::string& name, float x, const std::string& titleKey) {
    RectTransform* card = UITheme::AddCard(parent, name, {x, (CARD_TOP + CARD_BOTTOM) * 0.5f}, {CARD_WIDTH, CARD_HEIGHT});
    const float top = CARD_HEIGHT * 0.5f;
    // With a height of 64 and its centre 32 below the padding, the heading's top edge lies exactly
    // one CARD_PADDING under the card's top.
    AddCardText(card, "Heading", titleKey, top - UITheme::CARD_PADDING - 32.0f, {INNER_WIDTH, 64.0f},
                UITheme::SECTION_TITLE_SIZE, UIStyle::ACCENT, LocalizedLabel::Style::Heading)
        ->SetAutoSize(true, 30.0f, UITheme::SECTION_TITLE_SIZE);
    // The centre is 60 right of the inner edge and the bar is 120 wide, so it starts flush with
    // the heading. It ends 118 below the card's top, inside the 140 of CARD_HEADING_SPACE.
    UIStyle::AddRoundedImage(UIStyle::AddRect(card, "Divider", {-INNER_WIDTH * 0.5f + 60.0f, top - 114.0f}, {120.0f, 8.0f}),
                             UIStyle::ACCENT_SOFT, 4);
    return card;
}

// A button across the card's full inner width, with y as its centre. The label may shrink to 26 so
// that longer translations fit.
AdvancedButton* AddRowButton(RectTransform* card, const std::string& name, float y, UITheme::ButtonKind kind,
                             const std::string& key) {
    UITheme::ButtonParts parts = UITheme::AddButton(card, name, {0.0f, y}, ROW_BUTTON_SIZE, kind);
    LocalizedLabel::Add(parts.labelRect, key, UIStyle::BUTTON_LABEL_SIZE - 4.0f, UITheme::LabelColor(kind),
                        LocalizedLabel::Style::Heading)
        ->SetAutoSize(true, 26.0f, UIStyle::BUTTON_LABEL_SIZE - 4.0f);
    return parts.button;
}

// The screen's title and the button that opens the language panel (returned).
Button* BuildHeader(Transform* canvas) {
    // The 420 kept free on the right holds the 360 wide language button and a space of 60.
    const float titleWidth = WIDTH - 2.0f * UITheme::SCREEN_MARGIN - 420.0f;
    // Despite its name this is the x of the titles' centre; their left edge is half of titleWidth
    // further left, on the screen margin.
    const float left = -WIDTH * 0.5f + UITheme::SCREEN_MARGIN + titleWidth * 0.5f;
    RichText* title = LocalizedLabel::Add(UIStyle::AddRect(canvas, "Title", {left, TOP - 44.0f}, {titleWidth, 88.0f}),
                                          "SHOWCASE_TITLE", UITheme::SCREEN_TITLE_SIZE, UIStyle::ACCENT,
                                          LocalizedLabel::Style::Heading);
    title->SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Middle);
    // The title covers TOP to TOP - 88 and the subtitle TOP - 92 to TOP - 140, so both stay within
    // HEADER_HEIGHT, above the cards.
    RichText* subtitle =
        LocalizedLabel::Add(UIStyle::AddRect(canvas, "Subtitle", {left, TOP - 116.0f}, {titleWidth, 48.0f}),
                            "SHOWCASE_SUBTITLE", UITheme::CAPTION_SIZE, UITheme::MUTED_INK);
    subtitle->SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Middle);

    const Vector2 size{360.0f, 100.0f};
    UITheme::ButtonParts language =
        UITheme::AddButton(canvas, "LanguageButton", {WIDTH * 0.5f - UITheme::SCREEN_MARGIN - size.x * 0.5f, TOP - 60.0f},
                           size, UITheme::ButtonKind::Secondary);
    LocalizedLabel::Add(language.labelRect, "UI_LANGUAGE", UIStyle::BUTTON_LABEL_SIZE - 4.0f, UIStyle::INK,
                        LocalizedLabel::Style::Heading)
        ->SetAutoSize(true, 26.0f, UIStyle::BUTTON_LABEL_SIZE - 4.0f);
    // Returned without a handler; Build passes it to LanguagePanel::Build.
    return language.button;
}

void BuildViewsCard(RectTransform* card, UIShowcase* screen) {
    // The centre of the first button, whose top edge touches the end of the heading space.
    float y = CARD_HEIGHT * 0.5f - CARD_HEADING_SPACE - ROW_BUTTON_SIZE.y * 0.5f;
    const float step = ROW_BUTTON_SIZE.y + ROW_GAP;
    screen->menuButton = AddRowButton(card, "MenuButton", y, UITheme::ButtonKind::Primary, "SHOWCASE_OPEN_MENU");
    // The subtraction inside the call moves y down one row and passes the new value, so the order
    // of these statements is the order on the card.
    screen->popUpButton = AddRowButton(card, "PopUpButton", y -= step, UITheme::ButtonKind::Primary, "SHOWCASE_OPEN_POPUP");
    screen->noticesButton =
        AddRowButton(card, "NoticesButton", y -= step, UITheme::ButtonKind::Secondary, "SHOWCASE_TWO_NOTICES");
    screen->questionButton = AddRowButton(card, "QuestionButton", y -= step, UITheme::ButtonKind::Secondary, "SHOWCASE_ASK");
}

// A caption on the left with the slider's value on the right, the slider below.
Slider* AddVolumeRow(RectTransform* card, const std::string& name, const std::string& key, float y, RichText** value) {
    // The caption gives up 140 on the right: 120 for the value and 20 between the two.
    AddCardText(card, name + "Label", key, y, {INNER_WIDTH - 140.0f, 52.0f}, UITheme::TEXT_SIZE, UIStyle::INK);
    // Its centre is 60 inside the card's inner edge, half its width, so the right-aligned value
    // ends level with the slider below. The label starts empty; ShowVolumes fills it through the
    // pointer handed back in value.
    RectTransform* valueRect = UIStyle::AddRect(card, name + "Value", {INNER_WIDTH * 0.5f - 60.0f, y}, {120.0f, 52.0f});
    *value = UIStyle::AddLabel(valueRect, "", UITheme::CAPTION_SIZE, UITheme::MUTED_INK);
    (*value)->SetAlignment(HorizontalAlignment::Right, VerticalAlignment::Middle);
    return UITheme::AddSlider(card, name + "Slider", {0.0f, y - 62.0f}, INNER_WIDTH);
}

void BuildSettingsCard(RectTransform* card, UIShowcase* screen, AudioController* audio) {
    const float top = CARD_HEIGHT * 0.5f;
    const float switchY = top - CARD_HEADING_SPACE - UITheme::TOUCH_HEIGHT * 0.5f;
    AddCardText(card, "MusicSwitchLabel", "SHOWCASE_MUSIC_SWITCH", switchY, {INNER_WIDTH - UITheme::SWITCH_SIZE.x - 20.0f, 64.0f},
                UITheme::TEXT_SIZE, UIStyle::INK);
    screen->musicSwitch = UITheme::AddSwitch(
        card, "MusicSwitch", {INNER_WIDTH * 0.5f - UITheme::SWITCH_SIZE.x * 0.5f, switchY}, true);

    // The rows start 96 and 224 below the switch, 128 apart. Each slider lies 62 under its
    // caption, so the first is at 158 and the second caption follows 66 below it.
    screen->musicSlider = AddVolumeRow(card, "MusicVolume", "UI_MUSIC_VOLUME", switchY - 96.0f, &screen->musicValue);
    screen->effectsSlider = AddVolumeRow(card, "EffectsVolume", "UI_SFX_VOLUME", switchY - 224.0f, &screen->effectsValue);

    // Placed from the card's bottom edge, independent of the rows above; a taller card widens the
    // space between them.
    const float buttonY = -top + UITheme::CARD_PADDING + ROW_BUTTON_SIZE.y * 0.5f;
    screen->testSoundButton = AddRowButton(card, "TestSoundButton", buttonY, UITheme::ButtonKind::Secondary,
                                           "SHOWCASE_TEST_SOUND");

    // The sliders set and store the two group volumes of the game's mixer.
    auto* mixer = card->gameObject()->AddComponent<AudioMixerController>();
    // Without an AudioController the mixer reference is left as it was created, and the card is
    // still built in full.
    if (audio) mixer->audioMixer = audio->audioMixer;
    mixer->audioSliders = {screen->musicSlider, screen->effectsSlider};
}

// The paragraphs stack from the top at one size, each as tall as its text in the current
// language (the Chinese texts are shorter than the English ones).
void BuildTextCard(RectTransform* card) {
    const float height = CARD_HEIGHT - CARD_HEADING_SPACE - UITheme::CARD_PADDING;
    // The column's top edge lies at the end of the heading space and its bottom edge one
    // CARD_PADDING above the card's.
    RectTransform* column = UIStyle::AddRect(card, "Paragraphs", {0.0f, CARD_HEIGHT * 0.5f - CARD_HEADING_SPACE - height * 0.5f},
                                             {INNER_WIDTH, height});
    auto* layout = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    layout->SetSpacing(UITheme::GAP - 8.0f);
    layout->SetChildAlignment(TextAnchor::UpperLeft);
    layout->SetChildControlWidth(true);
    // The layout sets each paragraph's height from its text, so the 100 given below is just a
    // starting value. With forced expansion off, spare height stays at the bottom instead of
    // spreading the paragraphs apart.
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandWidth(true);
    layout->SetChildForceExpandHeight(false);
    const char* keys[] = {"UI_DIAMOND_HELPER", "UI_COIN_HELPER", "SHOWCASE_RICH_SAMPLE"};
    int index = 0;
    for (const char* key : keys) {
        RectTransform* rect = UIStyle::AddRect(column, "Paragraph" + std::to_string(++index), {0.0f, 0.0f}, {INNER_WIDTH, 100.0f});
        RichText* text = LocalizedLabel::Add(rect, key, PARAGRAPH_SIZE, UIStyle::INK);
        text->SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Top);
        text->SetLineSpacing(1.08f);
    }
}

RichText* BuildStatus(Transform* canvas) {
    const Vector2 size{WIDTH - 2.0f * UITheme::SCREEN_MARGIN, STATUS_HEIGHT};
    RectTransform* band = UIStyle::AddRect(canvas, "StatusBar", {0.0f, BOTTOM + STATUS_HEIGHT * 0.5f}, size);
    // Half the height of 84 gives 42, which rounds the ends of the band completely. The band takes
    // no raycasts, so it does not catch clicks.
    UIStyle::AddRoundedImage(band, UITheme::BAND, static_cast<int>(STATUS_HEIGHT * 0.5f))->SetRaycastTarget(false);
    RectTransform* textRect = UIStyle::AddStretched(band, "Status");
    // In a stretched rect the size delta is relative to the parent: the negative width leaves one
    // CARD_PADDING free at either end.
    textRect->SetSizeDelta({-2.0f * UITheme::CARD_PADDING, 0.0f});
    RichText* text = UIStyle::AddLabel(textRect, "", UITheme::TEXT_SIZE - 4.0f, UIStyle::INK);
    text->SetAutoSize(true, 24.0f, UITheme::TEXT_SIZE - 4.0f);
    return text;
}

// Rounds to the nearest whole percent: 0.456 becomes 45.6 and shows as "46%".
std::string Percent(float value) { return std::to_string(static_cast<int>(std::lround(value * 100.0f))) + "%"; }

} // namespace

void RegisterUIShowcase(SceneManager& scenes) { scenes.RegisterScene(UIShowcase::SCENE_NAME, &UIShowcase::Build); }

void UIShowcase::Build(Scene& scene) {
    const GameSceneServices::Services services = GameSceneServices::Build(scene);
    GameObject* gameRoot = GameRoot::Ensure(scene);
    // The true argument makes the search include inactive objects. The result may be null, which
    // BuildSettingsCard accepts.
    AudioController* audio = gameRoot ? gameRoot->GetComponentInChildren<AudioController>(true) : nullptr;

    GameObject* cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    cameraObject->AddComponent<Camera>()->SetBackgroundColor(UITheme::BACKDROP);

    LocalizationController* localization = services.localization;

    GameObject* canvasObject = scene.CreateGameObject("ShowcaseCanvas");
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>();
    Transform* canvas = canvasObject->transform();
    // OnEnable skips widgets that are null, so if the component woke before its fields were
    // filled, its buttons would stay without handlers.
    canvasObject->SetActive(false); // the screen wakes with every field set
    auto* screen = canvasObject->AddComponent<UIShowcase>();

    // First child of the canvas, so everything created after it is drawn on top.
    UIStyle::AddStretched(canvas, "Backdrop")->gameObject()->AddComponent<Image>()->SetColor(UITheme::BACKDROP);
    // The centre of the left card. One card and one gap further on, the middle card falls on x = 0
    // and the right one mirrors the left.
    const float firstX = -WIDTH * 0.5f + UITheme::SCREEN_MARGIN + CARD_WIDTH * 0.5f;
    const float step = CARD_WIDTH + UITheme::GAP;
    Cards cards;
    cards.views = AddSection(canvas, "ViewsCard", firstX, "SHOWCASE_SECTION_VIEWS");
    cards.settings = AddSection(canvas, "SettingsCard", firstX + step, "SHOWCASE_SECTION_SETTINGS");
    cards.text = AddSection(canvas, "TextCard", firstX + 2.0f * step, "SHOWCASE_SECTION_TEXT");
    BuildViewsCard(cards.views, screen);
    BuildSettingsCard(cards.settings, screen, audio);
    BuildTextCard(cards.text);
    screen->status = BuildStatus(canvas);
    Button* languageButton = BuildHeader(canvas);

    using Slide = UIOverlayAnimation::SlideDirection;
    // The views are built after the cards so that they lie over them, and the second menu after
    // the first because it opens from it.
    ShowcaseViews::Menu first = ShowcaseViews::BuildMenu(canvas, "FirstMenu", {1320.0f, 680.0f}, {0.0f, 0.0f}, Slide::UP,
                                                         "SHOWCASE_FIRST_MENU_TITLE", "SHOWCASE_FIRST_MENU_BODY",
                                                         "SHOWCASE_OPEN_SECOND_MENU");
    // No action key is passed, so this menu has a centred back button and no action button.
    ShowcaseViews::Menu second = ShowcaseViews::BuildMenu(canvas, "SecondMenu", {1080.0f, 560.0f}, {0.0f, -90.0f}, Slide::LEFT,
                                                          "SHOWCASE_SECOND_MENU_TITLE", "SHOWCASE_SECOND_MENU_BODY");
    screen->firstMenu = first.menu;
    screen->secondMenu = second.menu;
    // The first menu's action button is what opens the second menu; OnEnable subscribes the
    // handler.
    screen->secondMenuButton = first.actionButton;
    ShowcaseViews::PopUp popUp =
        ShowcaseViews::BuildPopUp(canvas, "PopUp", "SHOWCASE_POPUP_TITLE", "SHOWCASE_POPUP_BODY");
    screen->popUp = popUp.overlay;
    screen->popUpOkButton = popUp.okButton;

    // Last, so the language panel lies over everything but the dialogs.
    LanguagePanel::Build(canvas, localization, languageButton);
    canvasObject->SetActive(true);
}

void UIShowcase::OnEnable() {
    // Skips a missing button and keeps the connection in connections_, so that OnDisable can end
    // it together with the others.
    auto click = [this](Button* button, auto action) {
        if (button) connections_.push_back(button->OnClick().Subscribe(action));
    };
    click(menuButton, [this] { OpenMenus(); });
    click(popUpButton, [this] { OpenPopUp(); });
    click(noticesButton, [this] { ShowTwoNotices(); });
    click(questionButton, [this] { AskQuestion(); });
    click(secondMenuButton, [this] {
        if (secondMenu) secondMenu->Show(true);
    });
    // Hides the pop-up without a Note of its own: the journal entry comes from OnClose below, so
    // the close button is reported in the same way.
    click(popUpOkButton, [this] {
        if (popUp) popUp->Show(false);
    });
    click(testSoundButton, [this] {
        AudioManager::PlaySFX(TEST_SOUND);
        Note("test sound", "SHOWCASE_EVENT_TEST_SOUND");
    });
    if (musicSwitch) {
        connections_.push_back(musicSwitch->OnValueChanged().Subscribe([this](bool on) {
            if (on) AudioManager::PlayMusic(MUSIC, 1.0f);
            else AudioManager::StopMusic(1.0f);
            Note(on ? "music on" : "music off", on ? "SHOWCASE_EVENT_MUSIC_ON" : "SHOWCASE_EVENT_MUSIC_OFF");
        }));
    }
    // The event's value is ignored because ShowVolumes reads both sliders itself. Applying the
    // volume is the work of the AudioMixerController on the card.
    for (Slider* slider : {musicSlider, effectsSlider}) {
        if (slider) connections_.push_back(slider->OnValueChanged().Subscribe([this](float) { ShowVolumes(); }));
    }
    if (popUp) {
        connections_.push_back(popUp->OnClose.Subscribe([this] { Note("pop-up closed", "SHOWCASE_EVENT_POPUP_CLOSED"); }));
    }
    connections_.push_back(UIController::OnEmptyBack().Subscribe([this] { Note("empty back", "SHOWCASE_EVENT_EMPTY_BACK"); }));
    // Any change of language re-tells the last event in the new language; the player's
    // own change is an event of its own.
    connections_.push_back(dialogue::Localization::OnLanguageChanged().Subscribe([this] { ShowStatus(); }));
    connections_.push_back(LocalizationController::OnLanguageChanged().Subscribe(
        [this] { Note("language " + dialogue::Localization::Language(), "SHOWCASE_EVENT_LANGUAGE"); }));
    WireMenus();
    // The status and percentage labels are built empty, so they get their first texts here, before
    // any event has come in.
    ShowStatus();
    ShowVolumes();
}

// Clearing the vector ends the subscriptions. The menus' callbacks are plain slots without a
// connection, so they are emptied by hand; a slot newly filled in WireMenus must be emptied here
// too.
void UIShowcase::OnDisable() {
    connections_.clear();
    if (firstMenu) firstMenu->OnPushDown = firstMenu->OnPopUp = firstMenu->OnBack = nullptr;
    if (secondMenu) secondMenu->OnBack = nullptr;
}

void UIShowcase::Start() {
    // The switch's handler runs only when the value changes, so music for a switch that is already
    // on has to be started here.
    if (musicSwitch && musicSwitch->IsOn()) AudioManager::PlayMusic(MUSIC, 1.0f);
    // Read once more, since a slider moved without notifying after OnEnable would have raised no
    // event to update its percentage.
    ShowVolumes();
}

// Assigns single callbacks, replacing whatever the slots held. Going back from the second menu
// uses the same status key as the first menu popping up, so the status line reads the same
// whichever of the two is reported last; the journal keeps them apart.
void UIShowcase::WireMenus() {
    if (firstMenu) {
        firstMenu->OnPushDown = [this] { Note("first menu pushed down", "SHOWCASE_EVENT_MENU_PUSHED_DOWN"); };
        firstMenu->OnPopUp = [this] { Note("first menu popped up", "SHOWCASE_EVENT_MENU_POPPED_UP"); };
        firstMenu->OnBack = [this] { Note("first menu back", "SHOWCASE_EVENT_MENU_BACK"); };
    }
    if (secondMenu) secondMenu->OnBack = [this] { Note("second menu back", "SHOWCASE_EVENT_MENU_POPPED_UP"); };
}

void UIShowcase::OpenMenus() {
    if (firstMenu) firstMenu->Show(true);
}

void UIShowcase::OpenPopUp() {
    if (popUp) popUp->Show(true);
}

// Asks for both notices in one go, without waiting for the first to be answered. If no dialog can
// be spawned, the loop ends and nothing is noted.
void UIShowcase::ShowTwoNotices() {
    const char* texts[] = {"SHOWCASE_NOTICE_FIRST", "SHOWCASE_NOTICE_SECOND"};
    for (int i = 0; i < 2; ++i) {
        UIDialog_Notice* notice = UIDialogController::SpawnDialogNotice(true);
        if (!notice) return;
        notice->SetDialogText(UIManager::GetLocalizedText(texts[i]));
        // Captured by value, because the handlers run after the loop is over. It tells the two
        // notices apart in the journal and also fills the status text.
        const std::string number = std::to_string(i + 1);
        // Release lets the subscription live on although its connection is not stored in
        // connections_.
        notice->OnConfirmed
            .Subscribe([this, number] { Note("notice " + number + " confirmed", "SHOWCASE_EVENT_NOTICE_CONFIRMED", number); })
            .Release();
        notice->OnClose
            .Subscribe([this, number] { Note("notice " + number + " closed", "SHOWCASE_EVENT_NOTICE_CLOSED", number); })
            .Release();
    }
}

void UIShowcase::AskQuestion() {
    UIDialog_AskConfirm* ask = UIDialogController::SpawnDialogAskConfirm(true);
    if (!ask) return;
    // The price is put into the localised question here. Either answer is merely noted; nothing is
    // charged.
    ask->SetDialogText(Format(UIManager::GetLocalizedText("SHOWCASE_QUESTION"), QUESTION_PRICE));
    ask->OnConfirmed.Subscribe([this] { Note("question confirmed", "SHOWCASE_EVENT_ANSWER_YES"); }).Release();
    ask->OnCancelled.Subscribe([this] { Note("question cancelled", "SHOWCASE_EVENT_ANSWER_NO"); }).Release();
}

// The entry is fixed text that does not depend on the language, while the status is stored as key
// and argument for ShowStatus to translate. Entries are appended, so the journal keeps the order
// of events.
void UIShowcase::Note(std::string entry, std::string statusKey, std::string argument) {
    journal_.push_back(std::move(entry));
    statusKey_ = std::move(statusKey);
    statusArgument_ = std::move(argument);
    ShowStatus();
}

void UIShowcase::ShowStatus() {
    if (!status) return;
    std::string text = UIManager::GetLocalizedText(statusKey_);
    // Without an argument the text is shown as it is and does not pass through Format. For the
    // second notice the argument is "2", which Format puts in the text's placeholder.
    status->SetText(statusArgument_.empty() ? text : Format(text, statusArgument_));
}

// Each percentage needs both its label and its slider; if either is missing, that row is skipped
// and the other is still updated.
void UIShowcase::ShowVolumes() {
    if (musicValue && musicSlider) musicValue->SetText(Percent(musicSlider->Value()));
    if (effectsValue && effectsSlider) effectsValue->SetText(Percent(effectsSlider->Value()));
}
