#include "story/controls/StoryControlsPrefab.h"

#include <memory>
#include <string>
#include <vector>

#include "content/story/StoryCharacterUIModel.h"
#include "dialogue/DialogueSystem.h"
#include "engine/assets/AssetListHandle.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Canvas.h"
#include "engine/render/FontCache.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "story/context/StorySceneContext.h"
#include "story/controller/StorySceneController.h"
#include "story/controls/SkipDialogue.h"
#include "story/controls/StoryDialogueLogBehaviour.h"
#include "story/controls/StoryIntroBehaviour.h"
#include "story/controls/StoryKeyboardControls.h"
#include "story/controls/StoryMenuBehaviour.h"
#include "story/controls/UIStorySceneControlBar.h"
#include "ui/Constant_UI.h"
#include "ui/UILocalizedText.h"
#include "ui/UIOverlayDefault.h"
#include "ui/UIStyle.h"
#include "ui/buttons/AdvancedButton.h"
#include "ui/buttons/UIToggleButton.h"
#include "ui/theme/UITheme.h"

using namespace engine;

namespace {

// The story screen's dusk glass, as the dialogue box wears it.
constexpr Color GLASS {0.075f, 0.05f, 0.115f, 0.80f};
constexpr Color GLASS_DEEP {0.065f, 0.04f, 0.10f, 0.97f};
constexpr Color GLASS_RIM {1.0f, 0.86f, 0.93f, 0.18f};
constexpr Color SHADOW {0.0f, 0.0f, 0.0f, 0.30f};
constexpr Color SOFT_INK {0.98f, 0.80f, 0.89f, 1.0f};
constexpr Color LIGHT_INK {0.98f, 0.96f, 0.99f, 1.0f};
constexpr Color DIM {0.03f, 0.01f, 0.06f, 0.72f};
constexpr Color INTRO_BACKDROP {0.05f, 0.025f, 0.08f, 0.82f};

constexpr float ICON_BUTTON = 104.0f;
constexpr float ICON_SIZE = 58.0f;
constexpr float BAR_GAP = 18.0f;
constexpr float BAR_MARGIN = 32.0f;
constexpr float MENU_WIDTH = 470.0f;
constexpr float MENU_BUTTON_HEIGHT = 104.0f;
constexpr Vector2 LOG_PANEL {1640.0f, 960.0f};
constexpr Vector2 HELP_PANEL {1240.0f, 900.0f};
constexpr float LOG_TEXT_SIZE = 38.0f;
constexpr const char* ICON_FOLDER = "art/ui/controls/";
constexpr const char* CHAPTER_START_SOUND = "Assets/Audio/SFX/ChapterStart.wav";

std::shared_ptr<Sprite> Icon(const std::string& name) {
    const std::filesystem::path folder = Assets::ContentDirFromEnvironment();
    if (folder.empty()) return nullptr;
    return Sprite::Load((folder / (ICON_FOLDER + name + ".png")).string());
}

RichText* AddText(RectTransform* rect, const std::string& key, const std::string& fallback, float size, Color color,
                  bool bold = false) {
    RichText* label = UIStyle::AddLabel(rect, fallback, size, color, bold);
    UILocalizedText::Attach(*label, key, fallback);
    return label;
}

// A rect anchored and pivoted at one point of its parent.
RectTransform* AddAnchored(Transform* parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size) {
    RectTransform* rect = UIStyle::AddRect(parent, name, position, size);
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetPivot(anchor);
    rect->SetAnchoredPosition(position);
    return rect;
}

// A glass panel with a faint rim and a soft shadow over `rect`.
void AddGlass(RectTransform* rect, Vector2 size, Color fill, int radius) {
    UIStyle::AddRoundedImage(UIStyle::AddRect(rect, "Shadow", {0.0f, -8.0f}, {size.x + 6.0f, size.y + 6.0f}), SHADOW,
                             radius)->SetRaycastTarget(false);
    UIStyle::AddRoundedImage(UIStyle::AddRect(rect, "Rim", {0.0f, 0.0f}, {size.x + 4.0f, size.y + 4.0f}), GLASS_RIM,
                             radius)->SetRaycastTarget(false);
    UIStyle::AddRoundedImage(UIStyle::AddRect(rect, "Background", {0.0f, 0.0f}, size), fill, radius);
}

// A square glass button with a white icon in the middle.
UITheme::ButtonParts AddIconButton(Transform* parent, const std::string& name, Vector2 position, const std::string& icon,
                                   UIButtonCategory category = UIButtonCategory::Default) {
    UITheme::ButtonParts parts =
        UITheme::AddButton(parent, name, position, {ICON_BUTTON, ICON_BUTTON}, UITheme::ButtonKind::Secondary, category);
    parts.fill->SetColor(GLASS);
    if (std::shared_ptr<Sprite> sprite = Icon(icon)) {
        auto* image = UIStyle::AddRect(parts.labelRect->transform(), "Icon", {0.0f, 0.0f}, {ICON_SIZE, ICON_SIZE})
                          ->gameObject()->AddComponent<Image>(sprite);
        image->SetPreserveAspect(true);
        image->SetRaycastTarget(false);
    }
    return parts;
}

struct Overlay {
    UIOverlayDefault* overlay = nullptr;
    RectTransform* panel = nullptr;
};

// A pop-up over the story screen on a canvas of its own: a dim over everything that takes
// the touches, a glass panel with a title and a close button named `closeName`.
Overlay BuildOverlay(Scene& scene, const std::string& name, Vector2 size, const std::string& titleKey,
                     const std::string& titleFallback, const std::string& closeName) {
    GameObject* root = scene.CreateGameObject(name);
    root->SetActive(false);
    auto* rootRect = root->AddComponent<RectTransform>();
    rootRect->SetSizeDelta(Constant_UI::referenceResolution);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetSortOrder(StoryControlsPrefab::OVERLAY_SORT_ORDER);
    auto* group = root->AddComponent<CanvasGroup>();
    UIStyle::AddStretched(rootRect, "Dim")->gameObject()->AddComponent<Image>()->SetColor(DIM);

    RectTransform* panel = UIStyle::AddRect(rootRect, "Panel", {0.0f, 0.0f}, size);
    AddGlass(panel, size, GLASS_DEEP, 40);
    const float top = size.y * 0.5f;
    AddText(UIStyle::AddRect(panel, "Title", {0.0f, top - 70.0f}, {size.x - 320.0f, 80.0f}), titleKey, titleFallback,
            UIStyle::TITLE_SIZE, LIGHT_INK, true);
    UIStyle::AddRoundedImage(UIStyle::AddRect(panel, "Divider", {0.0f, top - 122.0f}, {160.0f, 6.0f}), UIStyle::ACCENT, 3)
        ->SetRaycastTarget(false);
    const float inset = ICON_BUTTON * 0.5f + 22.0f;
    UITheme::ButtonParts close = UITheme::AddButton(panel, closeName, {size.x * 0.5f - inset, top - inset},
                                                    {ICON_BUTTON - 16.0f, ICON_BUTTON - 16.0f},
                                                    UITheme::ButtonKind::Secondary, UIButtonCategory::Default_UI_Back);
    close.fill->SetColor(Color {1.0f, 1.0f, 1.0f, 0.12f});
    close.labelRect->SetSizeDelta({0.0f, 0.0f});
    UIStyle::AddLabel(close.labelRect, "\xC3\x97", UIStyle::BUTTON_LABEL_SIZE, LIGHT_INK, true);

    Overlay built;
    built.overlay = root->AddComponent<UIOverlayDefault>();
    built.overlay->panelImageTransform = panel;
    built.overlay->canvas = canvas;
    built.overlay->canvasGroup = group;
    built.overlay->closeButton = close.button;
    built.panel = panel;
    root->SetActive(true);
    return built;
}

// The intro: an opaque dusk backdrop and, over it, a band with the section and its title.
StoryIntroBehaviour* BuildIntro(Scene& scene, const StoryControlsPrefab::Parts& parts) {
    GameObject* root = scene.CreateGameObject("Story Intro");
    root->SetActive(false);
    auto* rootRect = root->AddComponent<RectTransform>();
    rootRect->SetSizeDelta(Constant_UI::referenceResolution);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetSortOrder(StoryControlsPrefab::INTRO_SORT_ORDER);
    auto* backdrop = UIStyle::AddStretched(rootRect, "Backdrop")->gameObject()->AddComponent<Image>();
    backdrop->SetColor(INTRO_BACKDROP);

    const Vector2 bandSize {2080.0f, 300.0f};
    RectTransform* banner = UIStyle::AddRect(rootRect, "IntroBanner", {-bandSize.x, 0.0f}, bandSize);
    auto* band = banner->gameObject()->AddComponent<Image>();
    band->SetColor(GLASS_DEEP);
    band->SetRaycastTarget(false);
    for (float y : {bandSize.y * 0.5f - 10.0f, -bandSize.y * 0.5f + 10.0f}) {
        UIStyle::AddRect(banner, "Line", {0.0f, y}, {bandSize.x, 4.0f})->gameObject()->AddComponent<Image>()
            ->SetColor(UIStyle::ACCENT.WithAlpha(0.85f));
    }
    RichText* section = UIStyle::AddLabel(UIStyle::AddRect(banner, "SectionText", {0.0f, 62.0f}, {1400.0f, 64.0f}), "",
                                          UITheme::SECTION_TITLE_SIZE, SOFT_INK, true);
    UIStyle::AddRoundedImage(UIStyle::AddRect(banner, "Divider", {0.0f, 18.0f}, {220.0f, 6.0f}), UIStyle::ACCENT, 3)
        ->SetRaycastTarget(false);
    RichText* title = UIStyle::AddLabel(UIStyle::AddRect(banner, "TitleText", {0.0f, -52.0f}, {1600.0f, 110.0f}), "",
                                        84.0f, LIGHT_INK, true);
    title->SetWrap(false);
    title->SetAutoSize(true, 48.0f, 84.0f);

    auto* intro = root->AddComponent<StoryIntroBehaviour>();
    intro->storySceneController = &parts.controller;
    intro->storySceneFlowController = &parts.flow;
    intro->canvas = canvas;
    intro->introRectTransform = banner;
    intro->chapterTitlesTable = parts.context.chapterTitlesTextTable.get();
    intro->sectionText = section;
    intro->titleText = title;
    intro->bgImage = backdrop;
    // Only a game with its audio wired plays the sound.
    if (parts.context.audio.playSFX) {
        intro->chapterStartSound = Assets::LoadNow<AudioClip>(CHAPTER_START_SOUND).Shared();
    }
    root->SetActive(true);
    return intro;
}

StoryMenuBehaviour* BuildStoryMenu(RectTransform* screen, Button** logButton, Button** helpButton,
                                   RectTransform** buttonList) {
    RectTransform* dismiss = UIStyle::AddStretched(screen, "StoryMenuDismiss");
    dismiss->gameObject()->AddComponent<Image>()->SetColor(Color {0.0f, 0.0f, 0.0f, 0.25f});
    auto* dismissButton = dismiss->gameObject()->AddComponent<Button>();
    dismissButton->SetTransition(Selectable::Transition::None);
    RectTransform* menuRect = UIStyle::AddRect(screen, "StoryMenu", {0.0f, 0.0f}, {MENU_WIDTH, 0.0f});
    menuRect->SetAnchorMin({0.0f, 0.0f});
    menuRect->SetAnchorMax({0.0f, 1.0f});
    menuRect->SetPivot({1.0f, 0.5f});
    menuRect->SetAnchoredPosition({0.0f, 0.0f});
    menuRect->gameObject()->SetActive(false);
    auto* image = menuRect->gameObject()->AddComponent<Image>();
    image->SetColor(GLASS_DEEP.WithAlpha(1.0f));
    UIStyle::AddRect(menuRect, "Edge", {MENU_WIDTH * 0.5f - 2.0f, 0.0f}, {4.0f, 1080.0f})->gameObject()
        ->AddComponent<Image>()->SetColor(UIStyle::ACCENT.WithAlpha(0.7f));

    AddText(AddAnchored(menuRect, "Title", {0.5f, 1.0f}, {0.0f, -72.0f}, {MENU_WIDTH - 80.0f, 80.0f}),
            "UI_STORY_MENU_TITLE", "Menu", UIStyle::TITLE_SIZE, LIGHT_INK, true);
    UIStyle::AddRoundedImage(AddAnchored(menuRect, "Divider", {0.5f, 1.0f}, {0.0f, -164.0f}, {140.0f, 6.0f}),
                             UIStyle::ACCENT, 3)->SetRaycastTarget(false);

    RectTransform* list = AddAnchored(menuRect, StoryMenuBehaviour::BUTTON_LIST_NAME, {0.5f, 1.0f}, {0.0f, -204.0f},
                                      {MENU_WIDTH - 80.0f, 800.0f});
    auto* layout = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    layout->SetSpacing(24.0f);
    layout->SetChildAlignment(TextAnchor::UpperCenter);
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandWidth(true);
    layout->SetChildForceExpandHeight(false);

    *logButton = StoryControlsPrefab::AddMenuButton(list, "LogButton", Icon("Log"), "UI_STORY_LOG", "Log");
    *helpButton = StoryControlsPrefab::AddMenuButton(list, "KeyHelpButton", Icon("Keys"), "UI_STORY_HELP_TITLE", "Keys");
    *buttonList = list;

    auto* menu = menuRect->gameObject()->AddComponent<StoryMenuBehaviour>();
    menu->dismissButton = dismissButton;
    menuRect->gameObject()->SetActive(true);
    return menu;
}

} // namespace

// The log: a scroll view of one rich text that grows with its lines.
StoryControlsPrefab::Log StoryControlsPrefab::BuildLog(Scene& scene, GameObject& owner, dialogue::DialogueSystem& system) {
    Overlay built = BuildOverlay(scene, "Story Log", LOG_PANEL, "UI_STORY_LOG_TITLE", "Dialogue Log", "LogCloseButton");
    const Vector2 viewSize {LOG_PANEL.x - 160.0f, LOG_PANEL.y - 220.0f};
    RectTransform* view = UIStyle::AddRect(built.panel, "Viewport", {0.0f, -60.0f}, viewSize);
    // See-through, but it takes the drags.
    view->gameObject()->AddComponent<Image>()->SetColor(Color::White().WithAlpha(0.0f));
    view->gameObject()->AddComponent<RectMask>();
    RectTransform* content = AddAnchored(view, "Content", {0.5f, 1.0f}, {0.0f, 0.0f}, {viewSize.x, 0.0f});
    RichText* text = UIStyle::AddLabel(content, "", LOG_TEXT_SIZE, Color::White());
    text->SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Top);
    text->SetLineSpacing(1.15f);
    auto* fitter = content->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    scroll->SetMovementType(ScrollRect::MovementType::Elastic);

    auto* log = owner.AddComponent<StoryDialogueLogBehaviour>();
    log->allLogText = text;
    log->scrollRect = scroll;
    log->dialogueSystem = &system;
    if (Assets::Exists() || !Assets::ContentDirFromEnvironment().empty()) {
        auto handle = std::make_shared<AssetListHandle<StoryCharacterUIModel>>(
            Assets::LoadLabelNow<StoryCharacterUIModel>(StoryCharacterUIModel::LABEL));
        // Each model keeps the load alive.
        for (StoryCharacterUIModel* model : handle->Assets()) {
            log->storyCharacterUIModels.push_back(std::shared_ptr<const StoryCharacterUIModel>(handle, model));
        }
    }
    return {log, built.overlay};
}

namespace {

struct HelpRow {
    const char* keys;
    const char* key;
    const char* fallback;
};

// Every key of the story screen, a key cap beside what it does.
UIOverlay* BuildHelp(Scene& scene) {
    static const HelpRow rows[] = {
        {"Space \xC2\xB7 Enter", "UI_STORY_KEY_ADVANCE", "Next line (or click)"},
        {"Esc", "UI_STORY_KEY_BACK", "Close / back to the main menu"},
        {"A", "UI_STORY_KEY_AUTO", "Auto-advance on or off"},
        {"Ctrl", "UI_STORY_KEY_SKIP_READ", "Hold to skip lines already read"},
        {"L", "UI_STORY_KEY_LOG", "Dialogue log"},
        {"F11", "UI_STORY_KEY_FULLSCREEN", "Full screen"},
        {"F1 \xC2\xB7 ?", "UI_STORY_KEY_HELP", "This help"},
    };
    Overlay built = BuildOverlay(scene, "Story Key Help", HELP_PANEL, "UI_STORY_HELP_TITLE", "Keys", "HelpCloseButton");
    const float rowHeight = 86.0f;
    float y = HELP_PANEL.y * 0.5f - 210.0f;
    const float capX = -HELP_PANEL.x * 0.5f + 110.0f + 140.0f;
    for (const HelpRow& row : rows) {
        RectTransform* cap = UIStyle::AddRect(built.panel, "KeyCap", {capX, y}, {280.0f, 68.0f});
        UIStyle::AddRoundedImage(cap, Color {1.0f, 1.0f, 1.0f, 0.12f}, 16)->SetRaycastTarget(false);
        UIStyle::AddLabel(UIStyle::AddStretched(cap, "Keys"), row.keys, UITheme::CAPTION_SIZE + 2.0f, SOFT_INK, true);
        RectTransform* what = UIStyle::AddRect(built.panel, "Action", {capX + 140.0f + 40.0f + 360.0f, y}, {720.0f, rowHeight});
        AddText(what, row.key, row.fallback, UITheme::TEXT_SIZE, LIGHT_INK)
            ->SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Middle);
        y -= rowHeight;
    }
    return built.overlay;
}

// The bar at the top right, left to right: story menu, auto, skip, settings, home. A
// hidden button leaves no gap.
UIStorySceneControlBar* BuildControlBar(RectTransform* screen, const StoryControlsPrefab::Parts& parts,
                                        StoryMenuBehaviour* menu) {
    const float width = 5.0f * ICON_BUTTON + 4.0f * BAR_GAP;
    RectTransform* bar = AddAnchored(screen, "ControlBar", {1.0f, 1.0f}, {-BAR_MARGIN, -BAR_MARGIN}, {width, ICON_BUTTON});
    bar->gameObject()->SetActive(false);
    auto* row = bar->gameObject()->AddComponent<HorizontalLayoutGroup>();
    row->SetSpacing(BAR_GAP);
    row->SetChildAlignment(TextAnchor::MiddleRight);
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    UITheme::ButtonParts menuButton = AddIconButton(bar, "StoryMenuButton", {}, "Menu");
    UITheme::ButtonParts autoParts = AddIconButton(bar, "AutoButton", {}, "Auto");
    UITheme::ButtonParts skip = AddIconButton(bar, "SkipButton", {}, "Skip");
    UITheme::ButtonParts setting = AddIconButton(bar, "SettingButton", {}, "Settings");
    UITheme::ButtonParts home = AddIconButton(bar, "BackMenuButton", {}, "Home", UIButtonCategory::Default_UI_Back);

    auto* autoToggle = autoParts.button->gameObject()->AddComponent<UIToggleButton>();
    autoToggle->onSprite = autoParts.fill->GetSprite();
    autoToggle->offSprite = autoParts.fill->GetSprite();
    autoToggle->onColor = UIStyle::ACCENT;
    autoToggle->offColor = GLASS;
    autoToggle->isOn = false;

    auto* controls = bar->gameObject()->AddComponent<UIStorySceneControlBar>();
    controls->storySceneController = &parts.controller;
    controls->autoButton = autoToggle;
    controls->skipButton = skip.button;
    controls->settingButton = setting.button;
    controls->backMenuButton = home.button;
    controls->storyMenuButton = menuButton.button;
    controls->storyMenu = menu;
    bar->gameObject()->SetActive(true);
    return controls;
}

} // namespace

RectTransform* StoryControlsPrefab::Build(Scene& scene, const Parts& parts) {
    auto* skip = parts.runtime.AddComponent<SkipDialogue>();
    skip->dialogueSystem = &parts.context.System();
    skip->dialoguePanel = &parts.panel;
    parts.controller.skipDialogue = skip;

    BuildIntro(scene, parts);

    GameObject* root = scene.CreateGameObject("Story Controls");
    root->SetActive(false);
    auto* screen = root->AddComponent<RectTransform>();
    screen->SetSizeDelta(Constant_UI::referenceResolution);
    root->AddComponent<Canvas>()->SetSortOrder(CONTROLS_SORT_ORDER);

    Button* logButton = nullptr;
    Button* helpButton = nullptr;
    RectTransform* menuButtons = nullptr;
    StoryMenuBehaviour* menu = BuildStoryMenu(screen, &logButton, &helpButton, &menuButtons);
    UIStorySceneControlBar* bar = BuildControlBar(screen, parts, menu);
    const Log built = BuildLog(scene, *root, parts.context.System());
    StoryDialogueLogBehaviour* log = built.behaviour;
    UIOverlay* logOverlay = built.overlay;
    logButton->OnClick().Subscribe([menu, log, logOverlay] {
        menu->Hide();
        log->ShowLogPanel(logOverlay);
    }).Release();

    auto* keys = root->AddComponent<StoryKeyboardControls>();
    keys->controlBar = bar;
    keys->dialogueLog = log;
    keys->logOverlay = logOverlay;
    UIOverlay* help = BuildHelp(scene);
    keys->helpOverlay = help;
    helpButton->OnClick().Subscribe([menu, help] {
        menu->Hide();
        help->Show(true);
    }).Release();
    keys->dialoguePanel = &parts.panel;
    keys->dialogueSystem = &parts.context.System();
    root->SetActive(true);
    return menuButtons;
}

Button* StoryControlsPrefab::AddMenuButton(RectTransform* list, const std::string& name,
                                           const std::shared_ptr<Sprite>& icon, const std::string& key,
                                           const std::string& fallback) {
    UITheme::ButtonParts parts = UITheme::AddButton(list, name, {0.0f, 0.0f}, {MENU_WIDTH - 80.0f, MENU_BUTTON_HEIGHT},
                                                    UITheme::ButtonKind::Secondary);
    parts.fill->SetColor(Color {1.0f, 1.0f, 1.0f, 0.10f});
    parts.button->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(MENU_BUTTON_HEIGHT);
    if (icon) {
        auto* image = AddAnchored(parts.labelRect, "Icon", {0.0f, 0.5f}, {8.0f, 0.0f}, {52.0f, 52.0f})
                          ->gameObject()->AddComponent<Image>(icon);
        image->SetPreserveAspect(true);
        image->SetRaycastTarget(false);
    }
    RectTransform* labelRect = AddAnchored(parts.labelRect, "Text", {0.0f, 0.5f}, {84.0f, 0.0f}, {MENU_WIDTH - 260.0f, 80.0f});
    RichText* label = AddText(labelRect, key, fallback, UIStyle::BUTTON_LABEL_SIZE, LIGHT_INK, true);
    label->SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Middle);
    label->SetWrap(false);
    label->SetAutoSize(true, 30.0f, UIStyle::BUTTON_LABEL_SIZE);
    return parts.button;
}
