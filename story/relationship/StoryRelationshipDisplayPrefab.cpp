/*
 * Builds the relationship display of the story scene in code: the pop-up, the two panels, their
 * menu buttons and the view that connects the panels to the record. Build is the entry point and
 * calls the helpers above it, passing one list of models to both panels and to the view so that
 * rows and models match by index. Each root object is created inactive, filled in and activated
 * last, because the components read their fields when they wake and are enabled. Pictures, sounds
 * and models that fail to load are logged and left out, and the build goes on.
 */
#include "story/relationship/StoryRelationshipDisplayPrefab.h"
#include "story/controls/StoryControlsPrefab.h"

#include <filesystem>

#include "content/story/StoryCharacterUIModel.h"
#include "economy/UICharacterRelationshipStatusBehaviour.h"
#include "economy/UICharacterRelationshipStatusPrefab.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "story/context/StorySceneContext.h"
#include "story/relationship/StoryCharacterRelationshipNotice.h"
#include "story/relationship/StoryCharacterRelationshipView.h"
#include "ui/Constant_UI.h"
#include "ui/UILocalizedText.h"
#include "ui/UIOverlayDefault.h"
#include "ui/UIStyle.h"
#include "ui/buttons/AdvancedButton.h"
#include "ui/theme/UITheme.h"

using namespace engine;

namespace {

// Relative to the content folder and read as loose .png files by Art, while the two sounds below
// are addresses for the asset system.
constexpr const char* ART_FOLDER = "art/ui/relationship/";
constexpr const char* UP_SOUND_ADDRESS = "Assets/Audio/SFX/RelationshipUp.wav";
constexpr const char* DOWN_SOUND_ADDRESS = "Assets/Audio/SFX/RelationshipDown.wav";

// The pop-up: the dusk glass of the dialogue box on a darkened screen.
constexpr Color NOTICE_DIM {0.03f, 0.01f, 0.06f, 0.64f};
constexpr Color CARD_GLASS {0.085f, 0.055f, 0.125f, 0.97f};
constexpr Color CARD_RIM {1.0f, 0.86f, 0.93f, 0.22f};
constexpr Color CARD_SHADOW {0.0f, 0.0f, 0.0f, 0.35f};
constexpr Color VALUE_OUTLINE {0.10f, 0.05f, 0.14f, 0.9f};
// The title and the figure are placed from this height and follow a change to it; the heart and
// the arrow sit at fixed offsets from the card's centre and have to be moved by hand.
constexpr Vector2 CARD_SIZE {1000.0f, 540.0f};
constexpr Vector2 HEART_SIZE {300.0f, 274.0f};
constexpr Vector2 ARROW_SIZE {108.0f, 127.0f};
constexpr Vector2 FIGURE_AREA {340.0f, 390.0f};

// The panels: the game's pale pop-up with a row of character cards.
constexpr float ROW_GAP = 40.0f;
// Measured from the panel's centre, so the cards sit a little below the middle and leave room for
// the title and the hint.
constexpr float PANEL_ROWS_Y = -96.0f;

// Takes the bare name: "ArrowUp" becomes art/ui/relationship/ArrowUp.png under the content folder.
// A missing picture gives null after the warning, and callers pass that on as it is.
std::shared_ptr<Sprite> Art(const std::string& name) {
    std::shared_ptr<Sprite> sprite = Sprite::Load((Assets::ContentDirFromEnvironment() / (ART_FOLDER + name + ".png")).string());
    if (!sprite) Log::Warning("The relationship picture " + std::string(ART_FOLDER) + name + ".png is missing; it is left out.");
    return sprite;
}

// Loads at once, during the build. The result may be null; otherwise the shared pointer keeps the
// clip loaded for as long as its holder lives.
std::shared_ptr<AudioClip> Sound(const char* address) {
    auto handle = Assets::LoadNow<AudioClip>(address);
    if (!handle.Get()) Log::Warning(std::string("The relationship sound ") + address + " did not load; it stays silent.");
    return handle.Shared();
}

Image* AddPicture(RectTransform* rect, std::shared_ptr<Sprite> sprite) {
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->SetSprite(std::move(sprite));
    // Pictures are no tap targets, so they cannot catch a tap meant for a button.
    image->SetRaycastTarget(false);
    return image;
}

Image* AddDecoration(RectTransform* rect, Color color, int radius) {
    Image* image = UIStyle::AddRoundedImage(rect, color, radius);
    image->SetRaycastTarget(false);
    return image;
}

// Returns the root still inactive and hands its canvas back through the last parameter. The caller
// has to activate the object once its components have their fields; activated earlier, the
// pop-up's Awake would find no models, black screen or arrow.
RectTransform* AddScreenRoot(Scene& scene, const std::string& name, int sortOrder, Canvas** canvas) {
    GameObject* object = scene.CreateGameObject(name);
    object->SetActive(false);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetSizeDelta(Constant_UI::referenceResolution);
    *canvas = object->AddComponent<Canvas>();
    (*canvas)->SetSortOrder(sortOrder);
    return rect;
}

// The heart gauge with the value inside it, and the arrow beside it.
void BuildGauge(RectTransform* card, StoryCharacterRelationshipNotice& notice) {
    RectTransform* heart = UIStyle::AddRect(card, "Heart", {110.0f, -34.0f}, HEART_SIZE);
    // Stacked from back to front: the empty heart, the coloured fill over it, then the number.
    AddPicture(UIStyle::AddStretched(heart, "Heart Empty"), Art("HeartEmpty"));
    // Uses a sprite the notice already holds, so BuildNotice has to load the pictures before it
    // calls this. It is just the starting look; Play swaps the sprite by direction.
    notice.heartFillImage = AddPicture(UIStyle::AddStretched(heart, "Heart Fill"), notice.incFillSprite);
    // The fill amount that Play sets and Animate moves between 0 and 1 shows only on an image of
    // the filled type.
    notice.heartFillImage->SetType(Image::Type::Filled);
    notice.heartFillImage->SetFillMethod(FillMethod::Vertical);
    notice.heartFillImage->SetFillOrigin(0);
    RectTransform* value = UIStyle::AddRect(heart, "Relationship Value", {0.0f, 18.0f}, {220.0f, 130.0f});
    notice.relationshipValue = UIStyle::AddLabel(value, "0", 104.0f, UIStyle::ON_ACCENT, true);
    notice.relationshipValue->SetWrap(false);
    // The number keeps this outline for good, unlike the title, whose outline colour Play sets by
    // direction.
    notice.relationshipValue->SetOutlineColor(VALUE_OUTLINE);
    notice.relationshipValue->SetOutlineWidth(5.0f);

    // This is the rest position that the notice captures in Awake. The heart's right edge is at
    // 110 + 150 = 260 and the arrow's left edge at 340 - 54 = 286, which leaves 26 units between
    // them.
    RectTransform* arrow = UIStyle::AddRect(card, "Arrow", {340.0f, -20.0f}, ARROW_SIZE);
    notice.arrowImage = AddPicture(arrow, notice.arrowUpSprite);
    notice.arrowImage->SetPreserveAspect(true);
}

// The small figure, standing on the card's lower edge at its picture's aspect.
void BuildFigure(RectTransform* card, StoryCharacterRelationshipNotice& notice) {
    const float bottom = -CARD_SIZE.y * 0.5f;
    // The card's lower edge is at -270, so the area's centre is at -270 + 195 = -75 and it reaches
    // up to 120. Across, it spans -470 to -130, clear of the heart, which begins at -40.
    RectTransform* area = UIStyle::AddRect(card, "Figure Area", {-300.0f, bottom + FIGURE_AREA.y * 0.5f}, FIGURE_AREA);
    RectTransform* figure = UIStyle::AddStretched(area, "Mini Character");
    // Starts without a picture; ShowFigure puts in the one for the character and direction of each
    // pop-up.
    notice.miniCharacterImage = AddPicture(figure, nullptr);
    notice.miniCharacterImage->SetPreserveAspect(true);
    notice.miniCharacterFitter = figure->gameObject()->AddComponent<AspectRatioFitter>();
    // Whatever ratio ShowFigure sets, the figure stays inside the area above.
    notice.miniCharacterFitter->SetAspectMode(AspectRatioFitter::AspectMode::FitInParent);
    // Its pivot at the bottom, so a narrower picture still stands on the edge.
    figure->SetPivot({0.5f, 0.0f});
}

// Builds the pop-up in the order its parts depend on each other: settings and pictures first, then
// the widgets that use them, then the close button, and activation at the very end. The controller
// may be null; the notice then warns and shows nothing.
StoryCharacterRelationshipNotice* BuildNotice(Scene& scene, StoryCharacterRelationshipController* controller,
                                              StorySceneContext& context) {
    Canvas* canvas = nullptr;
    RectTransform* root = AddScreenRoot(scene, "Story Character Relationship Notice", StoryRelationshipDisplayPrefab::NOTICE_SORT_ORDER, &canvas);
    auto* notice = root->gameObject()->AddComponent<StoryCharacterRelationshipNotice>();
    notice->storyCharacterRelationshipController = controller;
    notice->storyCharacterUIModels = StoryRelationshipDisplayPrefab::LoadModels(StoryRelationshipDisplayPrefab::NoticeModelAddresses());
    notice->canvas = canvas;
    notice->incFillSprite = Art("HeartFillUp");
    notice->decFillSprite = Art("HeartFillDown");
    notice->arrowUpSprite = Art("ArrowUp");
    notice->arrowDownSprite = Art("ArrowDown");
    notice->relationshipUpSound = Sound(UP_SOUND_ADDRESS);
    notice->relationshipDownSound = Sound(DOWN_SOUND_ADDRESS);
    // Points into the context, which therefore has to outlive the notice.
    notice->audio = &context.audio;

    // The first child, so the card lies over it. Its alpha of 0.64 is what the notice captures in
    // Awake and fades to.
    notice->blackScreen = UIStyle::AddStretched(root, "Black Screen")->gameObject()->AddComponent<Image>();
    notice->blackScreen->SetColor(NOTICE_DIM);

    RectTransform* card = UIStyle::AddRect(root, "Notice Card", {0.0f, 90.0f}, CARD_SIZE);
    // Being 10 larger and 14 lower than the card, the shadow shows 19 units below it and nothing
    // above. The rim is 8 larger, which leaves an edge of 4 units around the glass.
    AddDecoration(UIStyle::AddRect(card, "Shadow", {0.0f, -14.0f}, CARD_SIZE + Vector2 {10.0f, 10.0f}), CARD_SHADOW, 48);
    AddDecoration(UIStyle::AddRect(card, "Rim", {0.0f, 0.0f}, CARD_SIZE + Vector2 {8.0f, 8.0f}), CARD_RIM, 48);
    AddDecoration(UIStyle::AddRect(card, "Glass", {0.0f, 0.0f}, CARD_SIZE), CARD_GLASS, 44);
    // Centred over the heart at the same x of 110. Its centre is at 270 - 76 = 194, so it spans
    // 146 to 242 and stays above the figure area, which ends at 120.
    RectTransform* title = UIStyle::AddRect(card, "Title", {110.0f, CARD_SIZE.y * 0.5f - 76.0f}, {660.0f, 96.0f});
    notice->titleText = UIStyle::AddLabel(title, "", 62.0f, UIStyle::ON_ACCENT, true);
    notice->titleText->SetWrap(false);
    // With wrapping off, a long translation shrinks from 62 down to 36 instead of breaking into a
    // second line.
    notice->titleText->SetAutoSize(true, 36.0f, 62.0f);
    notice->titleText->SetOutlineWidth(6.0f);
    BuildFigure(card, *notice);
    BuildGauge(card, *notice);

    // Last, so it takes every tap on the pop-up.
    RectTransform* close = UIStyle::AddStretched(root, StoryRelationshipDisplayPrefab::NOTICE_CLOSE_BUTTON_NAME);
    // Invisible, but it gives the button a full-screen surface to tap. Unlike the pictures, it is
    // not taken out of the tap targets.
    close->gameObject()->AddComponent<Image>()->SetColor(Color::White().WithAlpha(0.0f));
    notice->closeButton = close->gameObject()->AddComponent<Button>();
    // ShowPanel switches this button off and on for each pop-up; without a transition that change
    // does not tint the whole screen.
    notice->closeButton->SetTransition(Selectable::Transition::None);
    // Only now are the models, the black screen, the arrow, the controller and the close button
    // all in place for Awake and OnEnable to read.
    root->gameObject()->SetActive(true);
    return notice;
}

// What Build needs from a finished panel to set up the view. The rows are in the order of the
// models they were built for, and the pointers do not own anything.
struct Panel {
    UIOverlayDefault* overlay = nullptr;
    std::vector<UICharacterRelationshipStatusBehaviour*> rows;
};

// Builds one panel with a row for each model. The rows get their place and the heart here, but no
// character and no sum; the view fills those in. Both panels come from this function and differ
// just in name, texts and close button.
Panel BuildPanel(Scene& scene, const std::string& name, const std::string& titleKey, const std::string& hintKey,
                 const std::string& closeName, const std::vector<std::shared_ptr<const StoryCharacterUIModel>>& models,
                 const std::shared_ptr<Sprite>& heart) {
    Panel built;
    Canvas* canvas = nullptr;
    RectTransform* root = AddScreenRoot(scene, name, StoryRelationshipDisplayPrefab::PANEL_SORT_ORDER, &canvas);
    auto* group = root->gameObject()->AddComponent<CanvasGroup>();
    UIStyle::AddStretched(root, "Dim")->gameObject()->AddComponent<Image>()->SetColor(UIStyle::DIM);

    // Counts at least one card, because an empty list would otherwise give a width of minus one
    // gap.
    const float count = static_cast<float>(std::max<std::size_t>(models.size(), 1));
    const float rowsWidth = count * UICharacterRelationshipStatusPrefab::SIZE.x + (count - 1.0f) * ROW_GAP;
    // The panel grows with its cards but not below 1100. With cards 200 wide, four of them take 4
    // * 200 + 3 * 40 = 920, and with the margin 1080, so the minimum applies.
    const Vector2 size {std::max(rowsWidth + 160.0f, 1100.0f), 820.0f};
    RectTransform* panel = UIStyle::AddRect(root, "Panel", {0.0f, 0.0f}, size);
    AddDecoration(UIStyle::AddRect(panel, "Shadow", {0.0f, -14.0f}, size), UIStyle::PANEL_SHADOW, UIStyle::CORNER_RADIUS);
    AddDecoration(UIStyle::AddRect(panel, "Background", {0.0f, 0.0f}, size), UIStyle::PANEL, UIStyle::CORNER_RADIUS);
    // The panel's origin is its centre, so its upper edge is at 410, and the title, divider and
    // hint follow at 330, 272 and 222.
    const float top = size.y * 0.5f;
    RichText* title = UIStyle::AddLabel(UIStyle::AddRect(panel, "Title", {0.0f, top - 80.0f}, {size.x - 300.0f, 90.0f}), "",
                                        UIStyle::TITLE_SIZE, UIStyle::ACCENT, true);
    title->SetAutoSize(true, 32.0f, UIStyle::TITLE_SIZE);
    UILocalizedText::Attach(*title, titleKey, titleKey);
    AddDecoration(UIStyle::AddRect(panel, "Divider", {0.0f, top - 138.0f}, {180.0f, 8.0f}), UIStyle::ACCENT_SOFT, 4);
    RichText* hint = UIStyle::AddLabel(UIStyle::AddRect(panel, "Hint", {0.0f, top - 188.0f}, {size.x - 200.0f, 56.0f}), "",
                                       UITheme::CAPTION_SIZE, UITheme::MUTED_INK);
    UILocalizedText::Attach(*hint, hintKey, hintKey);

    const float step = UICharacterRelationshipStatusPrefab::SIZE.x + ROW_GAP;
    // The centre of the first card, chosen so the whole row is centred. With four cards 200 wide
    // the row takes 920, so x starts at -360 and moves by 240 to -120, 120 and 360.
    float x = -(rowsWidth - UICharacterRelationshipStatusPrefab::SIZE.x) * 0.5f;
    for (std::size_t i = 0; i < models.size(); ++i, x += step) {
        const std::string rowName = "Relationship Row " + std::to_string(i);
        built.rows.push_back(UICharacterRelationshipStatusPrefab::Build(panel, rowName, {x, PANEL_ROWS_Y}, heart));
    }

    // Half the button's 84 units plus a margin of 18, so its edges stay 18 units from the panel's
    // top and right edges.
    const float inset = 42.0f + 18.0f;
    UITheme::ButtonParts close = UITheme::AddButton(panel, closeName, {size.x * 0.5f - inset, top - inset}, {84.0f, 84.0f},
                                                    UITheme::ButtonKind::Secondary, UIButtonCategory::Default_UI_Back);
    close.labelRect->SetSizeDelta({0.0f, 0.0f});
    UIStyle::AddLabel(close.labelRect, "\xC3\x97", UIStyle::BUTTON_LABEL_SIZE, UIStyle::INK, true);

    built.overlay = root->gameObject()->AddComponent<UIOverlayDefault>();
    built.overlay->panelImageTransform = panel;
    built.overlay->canvas = canvas;
    built.overlay->canvasGroup = group;
    built.overlay->closeButton = close.button;
    // The overlay has its panel, canvas, group and close button by now, so it finds them all when
    // it wakes.
    root->gameObject()->SetActive(true);
    return built;
}

} // namespace

// The order here is the order of the cards from left to right. The list is built on the first call
// and lives for the rest of the run, so the returned reference stays valid.
const std::vector<std::string>& StoryRelationshipDisplayPrefab::PanelModelAddresses() {
    static const std::vector<std::string> addresses {
        "Assets/ScriptableObjects/UI/StoryCharacterUIModel_Ye.asset",
        "Assets/ScriptableObjects/UI/StoryCharacterUIModel_Kit.asset",
        "Assets/ScriptableObjects/UI/StoryCharacterUIModel_Lam.asset",
        "Assets/ScriptableObjects/UI/StoryCharacterUIModel_White.asset",
    };
    return addresses;
}

const std::vector<std::string>& StoryRelationshipDisplayPrefab::NoticeModelAddresses() {
    static const std::vector<std::string> addresses = [] {
        // A copy, so the two additions below do not reach the panels' list. Those two characters
        // get a figure in the pop-up but no card in the panels.
        std::vector<std::string> all = PanelModelAddresses();
        all.push_back("Assets/ScriptableObjects/UI/StoryCharacterUIModel_June.asset");
        all.push_back("Assets/ScriptableObjects/UI/StoryCharacterUIModel_Marge.asset");
        return all;
    }();
    return addresses;
}

// Keeps the order of the addresses and leaves out what fails, so the result holds no null entries
// but may be shorter. If the second of four fails, three models come back, and BuildPanel makes
// three rows to match.
std::vector<std::shared_ptr<const StoryCharacterUIModel>> StoryRelationshipDisplayPrefab::LoadModels(
    const std::vector<std::string>& addresses) {
    std::vector<std::shared_ptr<const StoryCharacterUIModel>> models;
    for (const std::string& address : addresses) {
        auto handle = Assets::LoadNow<StoryCharacterUIModel>(address);
        if (!handle.Get()) {
            Log::Warning("The character UI model " + address + " did not load; the relationship display leaves it out.");
            continue;
        }
        models.push_back(handle.Shared());
    }
    return models;
}

// Builds the pop-up and the panels first and the view last, since the view needs the rows,
// overlays and buttons of the others. The context has to outlive the result, because the pop-up
// keeps a pointer to its audio.
StoryRelationshipDisplayPrefab::Parts StoryRelationshipDisplayPrefab::Build(Scene& scene, RectTransform* storyMenuButtons,
                                                                           StoryCharacterRelationshipController* controller,
                                                                           StorySceneContext& context) {
    Parts parts;
    parts.notice = BuildNotice(scene, controller, context);

    // Loaded once for both panels and the view. Separate lists could differ in length if a load
    // failed in between, and row i would no longer stand for model i.
    const auto models = LoadModels(PanelModelAddresses());
    const std::shared_ptr<Sprite> heart = Art("HeartFillUp");
    Panel common = BuildPanel(scene, "Common Relationship Panel", "RELATIONSHIP_PANEL_COMMON_TITLE",
                              "RELATIONSHIP_PANEL_COMMON_HINT", COMMON_CLOSE_BUTTON_NAME, models, heart);
    Panel individual = BuildPanel(scene, "Individual Relationship Panel", "RELATIONSHIP_PANEL_INDIVIDUAL_TITLE",
                                  "RELATIONSHIP_PANEL_INDIVIDUAL_HINT", INDIVIDUAL_CLOSE_BUTTON_NAME, models, heart);

    // In the story menu, like its other buttons.
    Button* commonButton = nullptr;
    Button* individualButton = nullptr;
    // Without a menu both buttons stay null. The panels are still built, and the view skips the
    // subscriptions.
    if (storyMenuButtons) {
        commonButton = StoryControlsPrefab::AddMenuButton(storyMenuButtons, COMMON_BUTTON_NAME, heart,
                                                          "RELATIONSHIP_BUTTON_COMMON", "RELATIONSHIP_BUTTON_COMMON");
        individualButton = StoryControlsPrefab::AddMenuButton(storyMenuButtons, INDIVIDUAL_BUTTON_NAME, heart,
                                                              "RELATIONSHIP_BUTTON_INDIVIDUAL", "RELATIONSHIP_BUTTON_INDIVIDUAL");
    }

    GameObject* viewObject = scene.CreateGameObject("Story Character Relationship View");
    // Kept inactive until the fields are set, because the view's OnEnable subscribes only to
    // buttons it already has.
    viewObject->SetActive(false);
    parts.view = viewObject->AddComponent<StoryCharacterRelationshipView>();
    // May be null; the view then shows its rows disabled.
    parts.view->characterRelationshipRecordAsset = context.characterRelationshipRecordAsset;
    parts.view->commonCharacterUIModel = models;
    parts.view->uICommonRelationshipStatusBehaviours = common.rows;
    // The same models as for the common panel, but paired with that panel's own rows, so the two
    // panels differ only in the sums they show.
    parts.view->individualCharacterUIModel = models;
    parts.view->uiIndividualRelationshipStatusBehaviours = individual.rows;
    parts.view->commonRelationshipButton = commonButton;
    parts.view->commonRelationshipUIOverlay = common.overlay;
    parts.view->individualRelationshipButton = individualButton;
    parts.view->individualRelationshipUIOverlay = individual.overlay;
    viewObject->SetActive(true);
    return parts;
}
