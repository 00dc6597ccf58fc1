/*
 * Lays out a panel of shortcut buttons and wires them to a DebugController, a DebugChapterLoading
 * and the on-screen log. Build makes sure the log exists, creates the card and the controller
 * object, then fills the card from top to bottom through DebugPanelLayout, whose `y` each row
 * moves down. The relationship rows write their dropdowns and fields straight into the controller.
 * Most button actions hold plain pointers, so the controller object has to live as long as the
 * panel; the record wipe goes through a dialog and holds a weak reference.
 */
#include "app/designer/DebugPanelPrefab.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/localisation/LocalizedLabel.h"
#include "app/views/AppViews.h"
#include "chapters/ChapterSelectionController.h"
#include "app/localisation/LocalizationAssets.h"
#include "dialogue/DialogueManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RichText.h"
#include "records/GameRecordAssets.h"
#include "tools/designer/DebugChapterLoading.h"
#include "tools/designer/DebugController.h"
#include "tools/designer/DebugLog.h"
#include "ui/UIDialogController.h"
#include "ui/UIDialog_AskConfirm.h"
#include "ui/UIManager.h"
#include "ui/Constant_UI.h"
#include "ui/UIStyle.h"
#include "ui/buttons/AdvancedButton.h"
#include "ui/theme/UITheme.h"

using namespace engine;

namespace {

// The panel's own size; a smaller area scales it down whole.
constexpr Vector2 PANEL_SIZE {880.0f, 1000.0f};
constexpr float PADDING = 40.0f;
constexpr float ROW_HEIGHT = 84.0f;
// A row's height of 84 plus a gap of 12. Changing ROW_HEIGHT alone eats into that gap.
constexpr float ROW_STEP = 96.0f;
// A heading is 44 high, which also leaves 12 before the next row.
constexpr float HEADING_STEP = 56.0f;
// Half of what is left of the 800 between the paddings once the gap is taken out: a gap of 20
// would give 390.
constexpr float COLUMN_WIDTH = (PANEL_SIZE.x - 2.0f * PADDING - UITheme::GAP) * 0.5f;
constexpr Color DANGER = {0.757f, 0.196f, 0.247f, 1.0f};
constexpr Color LOG_BACKGROUND = {0.07f, 0.04f, 0.11f, 0.86f};

// Builds the panel from the top down, one row after another.
struct DebugPanelLayout {
    RectTransform* panel;
    // The top edge of the next row, counted from the panel's centre. It starts at 500 - 40 = 460
    // and falls with each row, so the order of the calls is the order on screen.
    float y = PANEL_SIZE.y * 0.5f - PADDING;

    void Heading(const std::string& key) {
        RectTransform* rect = UIStyle::AddRect(panel, key, {0.0f, y - 22.0f}, {PANEL_SIZE.x - 2.0f * PADDING, 44.0f});
        RichText* label = LocalizedLabel::Add(rect, key, UITheme::CAPTION_SIZE, UITheme::MUTED_INK, LocalizedLabel::Style::Heading);
        label->SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Middle);
        // With wrapping off, a long translation stays on one line and shrinks, down to size 22, to
        // fit the width.
        label->SetWrap(false);
        label->SetAutoSize(true, 22.0f, UITheme::CAPTION_SIZE);
        y -= HEADING_STEP;
    }
    // Two buttons side by side; each press runs its action.
    void Pair(const char* leftName, const char* leftKey, std::function<void()> left, const char* rightName,
              const char* rightKey, std::function<void()> right) {
        // The two centres lie half a column and half a gap to either side of the middle, which
        // leaves exactly one gap between the buttons. Add does not move `y`, so both land on the
        // same row; the step down follows once both are placed.
        Add(leftName, leftKey, -(COLUMN_WIDTH + UITheme::GAP) * 0.5f, std::move(left));
        Add(rightName, rightKey, (COLUMN_WIDTH + UITheme::GAP) * 0.5f, std::move(right));
        y -= ROW_STEP;
    }
    AdvancedButton* Add(const char* name, const char* key, float x, std::function<void()> action) {
        AdvancedButton* button = AppViews::AddLabelledButton(panel, name, {x, y - ROW_HEIGHT * 0.5f}, {COLUMN_WIDTH, ROW_HEIGHT},
                                                             UITheme::ButtonKind::Secondary, UIButtonCategory::Default, key);
        // Dropping a connection ends its subscription, as clearing a list of them does elsewhere;
        // Release() gives up the handle and leaves the action subscribed.
        button->OnClick().Subscribe(std::move(action)).Release();
        return button;
    }
};

// "Ye (5)": the character's name in the master database, with its id.
std::string DebugPanelCharacterLabel(int characterID) {
    const dialogue::Actor* actor = dialogue::DialogueManager::MasterDatabase().GetActor(characterID);
    const std::string name = actor ? actor->DisplayName() : std::string();
    // Actor 5 named "Ye" gives "Ye #5"; an actor that is missing or has no name gives "#5", so the
    // entry can still be told apart.
    return (name.empty() ? "#" : name + " #") + std::to_string(characterID);
}

Dropdown* AddCharacterDropdown(RectTransform* parent, const std::string& name, Vector2 position, Vector2 size,
                               const std::vector<int>& ids) {
    RectTransform* rect = UIStyle::AddRect(parent, name, position, size);
    Image* background = UIStyle::AddRoundedImage(rect, UIStyle::SECONDARY, 24);
    auto* dropdown = rect->gameObject()->AddComponent<Dropdown>();
    dropdown->SetTargetGraphic(background);
    // At a width of 380 the caption runs from -170 to 130 and the arrow below from 134 to 174, so
    // a long name does not run under the arrow. With wrapping off it also stays on one line.
    RectTransform* captionRect = UIStyle::AddRect(rect, "Label", {-20.0f, 0.0f}, {size.x - 80.0f, size.y});
    RichText* caption = UIStyle::AddLabel(captionRect, "", UITheme::TEXT_SIZE, UIStyle::INK);
    caption->SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Middle);
    caption->SetWrap(false);
    RectTransform* arrow = UIStyle::AddRect(rect, "Arrow", {size.x * 0.5f - 36.0f, 0.0f}, {40.0f, size.y});
    // The arrow takes no raycasts, which leaves a press on it to the dropdown beneath.
    UIStyle::AddLabel(arrow, "\xE2\x96\xBE", UITheme::TEXT_SIZE, UIStyle::ACCENT)->SetRaycastTarget(false);
    dropdown->SetCaptionText(caption);
    dropdown->SetItemHeight(ROW_HEIGHT);
    dropdown->SetFontSize(UITheme::TEXT_SIZE);
    dropdown->SetListColors(UIStyle::PANEL, UIStyle::INK);
    std::vector<std::string> labels;
    // One label per id in the same order, so option `i` stands for `ids[i]`. Sorting or filtering
    // the labels alone would break that match.
    for (int id : ids) labels.push_back(DebugPanelCharacterLabel(id));
    dropdown->AddOptions(labels);
    return dropdown;
}

InputField* AddValueField(RectTransform* parent, const std::string& name, Vector2 position, Vector2 size) {
    InputField* field = AppViews::AddInputField(parent, name, position, size, "UI_DEBUG_VALUE_PLACEHOLDER", UITheme::TEXT_SIZE, false);
    field->SetContentType(InputField::ContentType::IntegerNumber);
    // Six characters hold at most 999999, which fits a 32-bit int with plenty of room.
    field->SetCharacterLimit(6);
    return field;
}

// A row: the character, the value, the add button. Returns the add button.
AdvancedButton* AddRelationshipRow(DebugPanelLayout& layout, const std::string& prefix, const std::vector<int>& ids,
                                   Dropdown** dropdown, InputField** field) {
    // The row is 800 wide, from -400 to 400. The dropdown takes -400 to -20, the button 200 to
    // 400, and the field gets the 220 between them less a gap on either side.
    const float inner = PANEL_SIZE.x - 2.0f * PADDING;
    const float dropdownWidth = 380.0f;
    const float buttonWidth = 200.0f;
    const float fieldWidth = inner - dropdownWidth - buttonWidth - 2.0f * UITheme::GAP;
    const float left = -inner * 0.5f;
    // Read before `layout.y` moves on at the end: the three parts share this centre line.
    // `dropdown` and `field` must point to valid places, as both are written without a check.
    const float rowY = layout.y - ROW_HEIGHT * 0.5f;
    *dropdown = AddCharacterDropdown(layout.panel, prefix + "Dropdown", {left + dropdownWidth * 0.5f, rowY},
                                     {dropdownWidth, ROW_HEIGHT}, ids);
    *field = AddValueField(layout.panel, prefix + "Input",
                           {left + dropdownWidth + UITheme::GAP + fieldWidth * 0.5f, rowY}, {fieldWidth, ROW_HEIGHT});
    AdvancedButton* add = AppViews::AddLabelledButton(layout.panel, prefix + "AddButton",
                                                      {inner * 0.5f - buttonWidth * 0.5f, rowY}, {buttonWidth, ROW_HEIGHT},
                                                      UITheme::ButtonKind::Primary, UIButtonCategory::Default, "UI_DEBUG_ADD");
    layout.y -= ROW_STEP;
    return add;
}

// Wiping the save cannot be undone, so the designer confirms it first.
void AskClearRecord(WeakRef<DebugController> controller) {
    // The dialog has to exist before anything else happens. Without one the function returns and
    // the records stay as they are, since the wipe runs only from the confirm handler.
    UIDialog_AskConfirm* ask = UIDialogController::SpawnDialogAskConfirm(true);
    if (!ask) {
        Log::Warning("Debug: no dialog could ask before clearing the records; nothing is reset.");
        return;
    }
    ask->SetDialogText(UIManager::GetLocalizedText("UI_DEBUG_CLEAR_RECORD_CONFIRM"));
    // The dialog may still be open when the panel's scene has gone. The weak reference then yields
    // null and confirming does nothing, where a plain pointer would dangle.
    ask->OnConfirmed.Subscribe([controller] {
        if (DebugController* target = controller.Get()) target->ClearRecord();
    }).Release();
}

// Adds a chapter selection controller when the scene has none: LoadChapter asks the current scene's.
void EnsureChapterSelection(Scene& scene, GameObject* host) {
    // A controller the scene already has is left as it is, and its assets are not replaced.
    if (!scene.FindObjectsOfType<ChapterSelectionController>(true).empty()) return;
    GameRecordAssets& records = GameRecordAssets::Shared();
    auto* selection = host->AddComponent<ChapterSelectionController>();
    // The assets belong to the shared records; the new component gets only their addresses.
    selection->chapterRecordAsset = &records.chapterRecordAsset;
    selection->playerAccountRecordAsset = &records.playerAccountRecordAsset;
    selection->characterRelationshipRecordAsset = &records.characterRelationshipRecordAsset;
    selection->textTable = LocalizationAssets::UITextTable();
}

} // namespace

DebugLog* DebugPanelPrefab::EnsureDebugLog(Scene& scene) {
    // Looks for a log through the scene manager, if there is one, and then in `scene` itself.
    // Either find ends the call, so repeated visits to the panel do not stack up logs.
    SceneManager* scenes = SceneManager::Instance();
    if (DebugLog* kept = scenes ? scenes->FindObjectOfType<DebugLog>(true) : nullptr) return kept;
    if (std::vector<DebugLog*> here = scene.FindObjectsOfType<DebugLog>(true); !here.empty()) return here.front();
    GameObject* object = AppViews::AddCanvas(scene, LOG_OBJECT_NAME, LOG_CANVAS_ORDER);
    auto* canvas = object->GetComponent<Canvas>();
    // Inactive while its parts are made and wired; it is switched on again just before the return.
    object->SetActive(false);
    auto* root = static_cast<RectTransform*>(object->transform());
    root->SetSizeDelta(Constant_UI::referenceResolution);

    // The top right, clear of the menus' own top bars' middle, over everything else.
    constexpr Vector2 LOG_SIZE {900.0f, 620.0f};
    // Taking half the panel's size off turns the wanted right and top edges into a centre: (510,
    // 230), less the margin on both axes.
    RectTransform* panel = UIStyle::AddRect(root, "Panel", {960.0f - UITheme::SCREEN_MARGIN - LOG_SIZE.x * 0.5f,
                                                           540.0f - UITheme::SCREEN_MARGIN - LOG_SIZE.y * 0.5f}, LOG_SIZE);
    UIStyle::AddRoundedImage(panel, LOG_BACKGROUND, 24);
    // Shifted left and narrowed to make room for the close button: the title runs from -420 to
    // 260, and the button starts at 362.
    RectTransform* title = UIStyle::AddRect(panel, "Title", {-80.0f, LOG_SIZE.y * 0.5f - 44.0f}, {LOG_SIZE.x - 220.0f, 56.0f});
    LocalizedLabel::Add(title, "UI_DEBUG_LOG_TITLE", UITheme::CAPTION_SIZE, UIStyle::ACCENT_SOFT, LocalizedLabel::Style::Heading)
        ->SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Middle);
    UITheme::ButtonParts close = UITheme::AddButton(panel, LOG_CLOSE_BUTTON, {LOG_SIZE.x * 0.5f - 52.0f, LOG_SIZE.y * 0.5f - 46.0f},
                                                    {72.0f, 72.0f}, UITheme::ButtonKind::Secondary, UIButtonCategory::Default_UI_Back);
    close.labelRect->SetSizeDelta({0.0f, 0.0f});
    UIStyle::AddLabel(close.labelRect, "\xC3\x97", UIStyle::BUTTON_LABEL_SIZE, UIStyle::INK, true);
    // The text is 500 high and reaches up to 210, below the close button, whose lower edge is at
    // 228.
    RectTransform* textRect = UIStyle::AddRect(panel, "LogText", {0.0f, -40.0f}, {LOG_SIZE.x - 60.0f, LOG_SIZE.y - 120.0f});
    RichText* text = UIStyle::AddLabel(textRect, "", UITheme::CAPTION_SIZE - 6.0f, UIStyle::ON_ACCENT);
    text->SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Top);
    text->SetRaycastTarget(false);

    auto* log = object->AddComponent<DebugLog>();
    log->canvas = canvas;
    log->logText = text;
    // The plain pointer holds here because the button is a descendant of the object that carries
    // the log, so both go together.
    close.button->OnClick().Subscribe([log] { log->HideLog(); }).Release();
    // Hides the log by its canvas and not by its object: the object is activated below, so the
    // component can run while nothing is drawn.
    canvas->SetEnabled(false);
    // Takes the log out of the reach of scene changes, so a later call can find it again.
    GameObject::DontDestroyOnLoad(object);
    object->SetActive(true);
    return log;
}

DebugController* DebugPanelPrefab::Build(Scene& scene, RectTransform* area) {
    // Comes first, so that the log is there before any button that shows it or writes to it can be
    // pressed.
    EnsureDebugLog(scene);
    RectTransform* panel = UITheme::AddCard(area, "DebugPanel", {0.0f, 0.0f}, PANEL_SIZE);
    const Rect areaRect = area->GetRect();
    // The tighter side decides, and 1 caps the result so the card never grows: an area of 660 by
    // 1000 gives 0.75, one of 1760 by 2000 stays at 1.
    const float scale = std::min({1.0f, areaRect.width / PANEL_SIZE.x, areaRect.height / PANEL_SIZE.y});
    // An area without a width or height leaves the card at full size, since a scale of 0 would
    // make it vanish.
    if (areaRect.width > 0.0f && areaRect.height > 0.0f && scale < 1.0f) panel->SetLocalScale({scale, scale, 1.0f});

    GameObject* object = scene.CreateGameObject("Debug Controller");
    GameRecordAssets& records = GameRecordAssets::Shared();
    auto* controller = object->AddComponent<DebugController>();
    controller->playerAccountRecordAsset = &records.playerAccountRecordAsset;
    controller->chapterRecordAsset = &records.chapterRecordAsset;
    controller->characterRelationshipRecordAsset = &records.characterRelationshipRecordAsset;
    controller->characterGiftingRecordAsset = &records.characterGiftingRecordAsset;
    // Shares the object with the controller, and so does the chapter selection if the next call
    // has to add one.
    auto* loading = object->AddComponent<DebugChapterLoading>();
    EnsureChapterSelection(scene, object);

    // The rows use up the card's height exactly. From 460 the title leaves `y` at 380, the unlock
    // section at 36, the relationship section at -212 and the tools at -460, which is the bottom
    // edge of -500 plus the padding. One more row needs a taller PANEL_SIZE, or it runs over the
    // edge.
    DebugPanelLayout layout {panel};
    RectTransform* title = UIStyle::AddRect(panel, "Title", {0.0f, layout.y - 36.0f}, {PANEL_SIZE.x - 2.0f * PADDING, 72.0f});
    LocalizedLabel::Add(title, "UI_DEBUG_PANEL_TITLE", UITheme::SECTION_TITLE_SIZE, UIStyle::ACCENT, LocalizedLabel::Style::Heading);
    layout.y -= 80.0f;

    layout.Heading("UI_DEBUG_SECTION_UNLOCK");
    layout.Pair(UNLOCK_COMMON_BUTTON, "UI_DEBUG_UNLOCK_COMMON", [controller] { controller->UnlockAllCommonChapters(); },
                UNLOCK_CHARACTER_BUTTON, "UI_DEBUG_UNLOCK_CHARACTER", [controller] { controller->UnlockAllCharacterChapters(); });
    layout.Pair(UNLOCK_SIDE_BUTTON, "UI_DEBUG_UNLOCK_SIDE", [controller] { controller->UnlockAllSideChapters(); },
                UNLOCK_CG_BUTTON, "UI_DEBUG_UNLOCK_CG", [controller] { controller->UnlockAllCG(); });
    layout.Pair(GIFTING_BUTTON, "UI_DEBUG_GIFTING", [controller] { controller->UnlockAllCharacterGiftingRecord(); },
                DEV_MODE_BUTTON, "UI_DEBUG_DEV_MODE", [controller] { controller->ActivateDevMode(); });

    layout.Heading("UI_DEBUG_SECTION_RELATIONSHIP");
    // The dropdowns list these ids in the order of the arrays, so a change of order there changes
    // the options here.
    const auto& common = DebugController::COMMON_RELATIONSHIP_CHARACTER_IDS;
    const auto& individual = DebugController::GIFTING_CHARACTER_IDS;
    // The row fills the controller's dropdown and input field before its add button is subscribed,
    // so a press finds both in place. The prefix names the three parts, such as
    // "DebugCommonRelationshipInput".
    AddRelationshipRow(layout, COMMON_RELATIONSHIP, {common.begin(), common.end()}, &controller->commonRelationshipDropdown,
                       &controller->commonRelationshipValueInputField)
        ->OnClick().Subscribe([controller] { controller->AddCommonRelationship(); }).Release();
    AddRelationshipRow(layout, INDIVIDUAL_RELATIONSHIP, {individual.begin(), individual.end()},
                       &controller->individualRelationshipDropdown, &controller->individualRelationshipValueInputField)
        ->OnClick().Subscribe([controller] { controller->AddIndividualRelationship(); }).Release();

    layout.Heading("UI_DEBUG_SECTION_TOOLS");
    layout.Pair(CHAPTER_BUTTON, "UI_DEBUG_CHAPTER", [loading] { loading->LoadChapter(); },
                MOTEL_BUTTON, "UI_DEBUG_MOTEL", [loading] { loading->LoadBreedingScene(); });
    // Made for the wipe button alone, whose dialog can outlast this panel; the other actions run
    // straight from a press on it.
    WeakRef<DebugController> weak(controller);
    layout.Pair(SHOW_LOG_BUTTON, "UI_DEBUG_SHOW_LOG", [controller] { controller->ShowLog(); },
                CLEAR_RECORD_BUTTON, "UI_DEBUG_CLEAR_RECORD", [weak] { AskClearRecord(weak); });
    // The save wipe looks as dangerous as it is.
    if (auto* clear = panel->Find(CLEAR_RECORD_BUTTON)) {
        // The button is looked up by name after Pair has built it, because Pair returns nothing.
        // If the button, its image or its label is not found, that part simply keeps its usual
        // colours.
        if (auto* fill = clear->gameObject()->GetComponent<Image>()) fill->SetColor(DANGER);
        if (auto* label = clear->gameObject()->GetComponentInChildren<RichText>(true)) label->SetColor(UIStyle::ON_ACCENT);
    }
    return controller;
}
