/*
 * Builds the whole chapter selection screen in code and wires its components together. Build
 * creates an inactive root, then the backdrop, the two tabs with their button rows, and the frame
 * with back button, consumable bar and tab buttons, each step filling fields of the shared
 * UIChapterRoutePanel. The view then receives the same tabs, the marker and the start nodes, and
 * the root is activated last with its canvas switched off. Buttons and start nodes come from the
 * same chapter lists, so equal indices mean the same chapter. Node panels are not built here; each
 * tab gets a prefab for them.
 */
#include "chapters/selection/ChapterSelectionPrefab.h"

#include <string>

#include "chapters/ChapterSelectionController.h"
#include "chapters/graph/ChapterGraphPrefab.h"
#include "chapters/selection/ChapterSelectionView.h"
#include "chapters/selection/UIChapterButtonPrefab.h"
#include "chapters/selection/UIChapterCharacterRouteBehaviour.h"
#include "chapters/selection/UIChapterNodeBehaviour.h"
#include "chapters/selection/UIChapterRoutePanel.h"
#include "chapters/selection/UICharacterRouteButton.h"
#include "chapters/selection/UICommonRouteButton.h"
#include "content/ChapterNodeModel.h"
#include "content/GameSettingHelper.h"
#include "content/story/StoryCharacterUIModel.h"
#include "economy/UICharacterRelationshipResetButton.h"
#include "economy/UIConsumableBarPrefab.h"
#include "engine/assets/Assets.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RichText.h"
#include "story/controller/ChapterNodeAssetType.h"
#include "ui/backdrop/TextureScrollBehaviour.h"
#include "ui/UILayoutGroupTransitionBehaviour.h"
#include "ui/UILocalizedText.h"
#include "ui/UIMenuDefault.h"
#include "ui/UIStyle.h"
#include "ui/buttons/AdvancedButton.h"
#include "ui/theme/UITheme.h"

using namespace engine;

namespace {

constexpr Color BACKDROP {0.110f, 0.071f, 0.165f, 1.0f};
constexpr Color GLOW {0.784f, 0.294f, 0.486f, 0.12f};
constexpr Color NODE_PANEL {0.196f, 0.125f, 0.275f, 0.94f};
constexpr Color NODE_PANEL_EDGE {0.427f, 0.306f, 0.510f, 0.60f};
constexpr Color HINT_PILL {1.0f, 1.0f, 1.0f, 0.10f};
// The content area right of the tabs.
constexpr float CONTENT_X = 150.0f;
// Between the consumable bar and the tab's hint strip.
constexpr Vector2 NODE_PANEL_SIZE {1540.0f, 770.0f};
constexpr float NODE_PANEL_Y = -14.0f;
// The distance between the centres of neighbouring buttons: one button's width plus a gap of 36.
// The row's width and ButtonX both rest on it.
constexpr float BUTTON_STEP = UIChapterButtonPrefab::SIZE.x + 36.0f;
constexpr Vector2 TAB_SIZE {320.0f, 120.0f};
constexpr float TAB_LABEL_SIZE = 32.0f;
constexpr Vector2 BACK_SIZE {220.0f, 96.0f};

// Pins a rect to a single point of its parent. Minimum and maximum anchor are equal, so the rect
// keeps its own size when the parent's size changes; the position is the distance from that point
// to the pivot and depends on both.
void Anchor(RectTransform* rect, Vector2 anchor, Vector2 pivot, Vector2 position) {
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(position);
}

// Adds a one-line label whose text comes from a localisation key. It starts empty and
// UILocalizedText is attached to supply the words.
RichText* AddKeyLabel(RectTransform* rect, const std::string& key, float size, Color color, bool bold) {
    RichText* label = UIStyle::AddLabel(rect, "", size, color, bold);
    // Labels sit on top of buttons, so they must let touches through to them.
    label->SetRaycastTarget(false);
    label->SetWrap(false);
    // With wrapping off, a long translation shrinks instead of breaking, from the asked size down
    // to six below the caption size.
    label->SetAutoSize(true, UITheme::CAPTION_SIZE - 6.0f, size);
    UILocalizedText::Attach(*label, key, key);
    return label;
}

Image* AddDecoration(RectTransform* rect, Color color, int radius) {
    Image* image = UIStyle::AddRoundedImage(rect, color, radius);
    // Decorations must not take touches; a shape that should block them, such as the node panel's
    // card, is added through UIStyle directly.
    image->SetRaycastTarget(false);
    return image;
}

// The button is created at the parent's origin, and both callers move it with Anchor afterwards.
AdvancedButton* AddTextButton(Transform* parent, const std::string& name, Vector2 size, UITheme::ButtonKind kind,
                              const std::string& key) {
    UITheme::ButtonParts parts = UITheme::AddButton(parent, name, {0.0f, 0.0f}, size, kind);
    AddKeyLabel(parts.labelRect, key, UIStyle::BUTTON_LABEL_SIZE, UITheme::LabelColor(kind), true);
    return parts.button;
}

// The dusk backdrop (it also catches the touches meant for the menu behind), with the
// screen's title; it fades in and out as one.
void BuildBackground(RectTransform* root, UIChapterRoutePanel& panel) {
    RectTransform* background = UIStyle::AddStretched(root, "Background");
    background->gameObject()->AddComponent<Image>()->SetColor(BACKDROP);
    panel.bgTextureScrollBehaviour = background->gameObject()->AddComponent<TextureScrollBehaviour>();
    auto* group = background->gameObject()->AddComponent<CanvasGroup>();
    // Starts fully transparent; the panel receives the group so that the backdrop and its children
    // can be faded together.
    group->SetAlpha(0.0f);
    panel.backgroundCanvasGroup = group;
    // A radius of half the side turns the square into a disc: 450 for 900 here, 550 for 1100
    // below.
    AddDecoration(UIStyle::AddRect(background, "GlowLeft", {-760.0f, 380.0f}, {900.0f, 900.0f}), GLOW, 450);
    AddDecoration(UIStyle::AddRect(background, "GlowRight", {820.0f, -420.0f}, {1100.0f, 1100.0f}), GLOW, 550);
    RectTransform* title = UIStyle::AddRect(background, "Title", {0.0f, 0.0f}, {330.0f, 96.0f});
    // Hangs from the top left corner with its middle 90 below the edge, the same height as the
    // back button, so the two line up.
    Anchor(title, {0.0f, 1.0f}, {0.0f, 0.5f}, {300.0f, -90.0f});
    RichText* label = AddKeyLabel(title, "UI_MAIN_MENU_CHAPTERS", UITheme::SCREEN_TITLE_SIZE, UIStyle::ON_ACCENT, true);
    label->SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Middle);
}

void BuildFrame(RectTransform* root, UIChapterRoutePanel& panel, UIMenuDefault& menu, PlayerAccountRecordAsset* account) {
    AdvancedButton* back = AddTextButton(root, "ChapterSelectionBackButton", BACK_SIZE, UITheme::ButtonKind::Secondary, "UI_BACK");
    auto* backRect = static_cast<RectTransform*>(back->transform());
    // The pivot is the button's centre, so half its width of 220 is added to put the left side
    // exactly on the screen margin.
    Anchor(backRect, {0.0f, 1.0f}, {0.5f, 0.5f}, {UITheme::SCREEN_MARGIN + BACK_SIZE.x * 0.5f, -90.0f});
    panel.backButtonRectTransform = backRect;
    menu.backButton = back;

    // The bar is 1240 wide and its centre rests 650 left of the screen's right edge, so its right
    // side ends 30 inside. Hidden at 100 + 650 = 750, its left side lies 130 beyond that edge.
    RectTransform* bar = UIStyle::AddRect(root, "ConsumableBarArea", {0.0f, 0.0f}, {1240.0f, 200.0f});
    // Resting against the right edge; it hides at 100 − rest x, past the edge.
    Anchor(bar, {1.0f, 1.0f}, {0.5f, 1.0f}, {-650.0f, 0.0f});
    // Without an account the area stays empty, but the rect still exists, so the panel has
    // something to move.
    if (account) UIConsumableBarPrefab::Build(bar, account);
    panel.consumableBarRectTransform = bar;

    const std::pair<const char*, const char*> tabs[] = {{"CommonRouteTab", "UI_CHAPTER_SELECTION_COMMON_TAB"},
                                                         {"CharacterRouteTab", "UI_CHAPTER_SELECTION_CHARACTER_TAB"}};
    float y = 190.0f;
    for (const auto& [name, key] : tabs) {
        UITheme::ButtonParts parts = UITheme::AddButton(root, name, {0.0f, 0.0f}, TAB_SIZE, UITheme::ButtonKind::Secondary);
        AddKeyLabel(parts.labelRect, key, TAB_LABEL_SIZE, UIStyle::INK, true);
        AdvancedButton* tab = parts.button;
        auto* rect = static_cast<RectTransform*>(tab->transform());
        Anchor(rect, {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, y});
        // The first tab sits at 190 and the second at 190 - (120 + 24) = 46, counted from the
        // middle of the left edge.
        y -= TAB_SIZE.y + 24.0f;
        // The object's name decides which pair of panel fields is filled. Renaming the common tab
        // in the table above without changing this literal would send both tabs to the character
        // fields.
        const bool common = std::string(name) == "CommonRouteTab";
        (common ? panel.commonRouteButton : panel.characterButton) = tab;
        (common ? panel.commonRouteButtonRectTransform : panel.characterButtonRectTransform) = rect;
    }
}

// One chapter's node panel: a dusk card with the graph's scroll view, its legend and, on
// the character routes, the relationship reset button against the right edge.
PrefabPtr NodePanelPrefab(bool withResetButton) {
    // The builder runs when the prefab is instantiated, after this function has returned, so the
    // flag is captured by value.
    return std::make_shared<const Prefab>("ChapterNodePanel", [withResetButton](GameObject& object) {
        auto* root = object.AddComponent<RectTransform>();
        // Anchored to all four corners with no size of its own, the panel fills whatever parent it
        // is placed in, here the tab's NodePanels rect.
        root->SetAnchorMin({0.0f, 0.0f});
        root->SetAnchorMax({1.0f, 1.0f});
        root->SetSizeDelta({0.0f, 0.0f});
        object.AddComponent<CanvasGroup>();
        // Six units larger than the card in both directions, the edge shows as a rim of 3 on each
        // side; the corner radius grows by the same 3 to keep the rim even.
        AddDecoration(UIStyle::AddRect(root, "Edge", {0.0f, 0.0f}, NODE_PANEL_SIZE + Vector2 {6.0f, 6.0f}), NODE_PANEL_EDGE,
                      UIStyle::CORNER_RADIUS + 3);
        // The card takes the touches that miss the graph, so none reaches the row behind.
        UIStyle::AddRoundedImage(UIStyle::AddRect(root, "Card", {0.0f, 0.0f}, NODE_PANEL_SIZE), NODE_PANEL);
        // The legend along the foot, the graph above it.
        constexpr float legendHeight = 150.0f;
        // Narrow enough to leave room for the reset button: the legend runs from x -738 to 302,
        // and the button begins at 370.
        constexpr float legendWidth = 1040.0f;
        // With a card height of 770 the legend's centre is at -385 + 24 + 75 = -286. The graph
        // then reaches from -195 to 361, which makes it 1492 by 556 with its centre at 83.
        const float legendY = -NODE_PANEL_SIZE.y * 0.5f + 24.0f + legendHeight * 0.5f;
        const float graphTop = NODE_PANEL_SIZE.y * 0.5f - 24.0f;
        const float graphBottom = legendY + legendHeight * 0.5f + 16.0f;
        const Vector2 graphSize {NODE_PANEL_SIZE.x - 48.0f, graphTop - graphBottom};
        ChapterGraphPrefab::GraphView graph =
            ChapterGraphPrefab::BuildGraphView(root, "Graph", {0.0f, (graphTop + graphBottom) * 0.5f}, graphSize);
        ChapterGraphPrefab::BuildLegend(root, "Legend", {-NODE_PANEL_SIZE.x * 0.5f + 32.0f + legendWidth * 0.5f, legendY});
        auto* panel = object.AddComponent<UIChapterNodeBehaviour>();
        panel->chapterSelectionGraphBehaviour = graph.graph;
        // The common route's panels end here, with the reset button field left at its default.
        if (!withResetButton) return;
        const Vector2 size {360.0f, 96.0f};
        AdvancedButton* button = AddTextButton(root, "RelationshipResetButton", size, UITheme::ButtonKind::Secondary,
                                               "UI_CHAPTER_SELECTION_RESET");
        // The centre lies 24 + 75 = 99 above the card's foot, level with the legend's centre. The
        // 75 is half of legendHeight written out, so the two have to change together.
        Anchor(static_cast<RectTransform*>(button->transform()), {1.0f, 0.0f}, {0.5f, 0.5f}, {-size.x * 0.5f - 40.0f, 24.0f + 75.0f});
        auto* reset = button->gameObject()->AddComponent<UICharacterRelationshipResetButton>();
        reset->resetButton = button;
        panel->uiCharacterRelationshipResetButton = reset;
    });
}

// The strip under a tab's row: a hint that slides up with the row and down out of sight.
RectTransform* AddHint(RectTransform* tab, const std::string& key) {
    // The strip hangs by its top edge 124 above the tab's foot and is 76 high, so it rests 48
    // clear of the bottom.
    RectTransform* hint = UIStyle::AddRect(tab, "Hint", {0.0f, 0.0f}, {1160.0f, 76.0f});
    Anchor(hint, {0.5f, 0.0f}, {0.5f, 1.0f}, {CONTENT_X, 124.0f});
    AddDecoration(hint, HINT_PILL, 38);
    AddKeyLabel(UIStyle::AddStretched(hint, "Text"), key, UITheme::CAPTION_SIZE, UIStyle::ACCENT_SOFT, false);
    return hint;
}

// Builds what both tabs share and leaves the buttons to the caller, who gets the empty row back
// through `row`. Tab has to be a component with the three node panel and hint fields set below.
template <class Tab>
Tab* AddTab(RectTransform* root, const std::string& name, const std::string& hintKey, bool withResetButton,
            RectTransform*& row) {
    RectTransform* rect = UIStyle::AddStretched(root, name);
    auto* tab = rect->gameObject()->AddComponent<Tab>();
    row = UIStyle::AddRect(rect, "ChapterButtons", {CONTENT_X, 10.0f}, {BUTTON_STEP * 4.0f, UIChapterButtonPrefab::SIZE.y});
    // Added after the button row, so that an open node panel lies in front of the buttons.
    tab->chapterNodePanelParent = UIStyle::AddRect(rect, "NodePanels", {CONTENT_X, NODE_PANEL_Y}, NODE_PANEL_SIZE);
    // Nothing is instantiated at this point; the tab keeps the prefab and the parent to place its
    // panels in.
    tab->chapterNodePanelPrefab = NodePanelPrefab(withResetButton);
    // The field named relationshipButton holds the hint strip, on both tabs.
    tab->relationshipButton = AddHint(rect, hintKey);
    return tab;
}

// Copies the tab's buttons into the transition, so it has to run after the last button was added;
// one added later would not move with the row.
void AddRowTransition(UIChapterRouteBehaviour& tab, RectTransform* row) {
    auto* transition = row->gameObject()->AddComponent<UILayoutGroupTransitionBehaviour>();
    for (UIChapterButton* button : tab.uiChapterButtons) {
        transition->layoutGroupChildren.push_back(static_cast<RectTransform*>(button->transform()));
    }
    transition->moveOffset = {0.0f, -80.0f};
    tab.uILayoutGroupTransitionBehaviour = transition;
}

// Centres a row of four: indices 0 to 3 land at -1.5, -0.5, 0.5 and 1.5 steps. Another number of
// chapters needs another middle than 1.5, and a wider row in AddTab.
float ButtonX(std::size_t index) { return (static_cast<float>(index) - 1.5f) * BUTTON_STEP; }

UIChapterRouteBehaviour* BuildCommonTab(RectTransform* root) {
    RectTransform* row = nullptr;
    auto* tab = AddTab<UIChapterRouteBehaviour>(root, "CommonRoute", "UI_CHAPTER_SELECTION_COMMON_HINT", false, row);
    const std::vector<ChapterID> starts = ChapterSelectionPrefab::CommonRouteStarts();
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const int chapter = starts[i].Chapter();
        tab->uiChapterButtons.push_back(UIChapterButtonPrefab::BuildCommonRouteButton(
            row, Format("ChapterButton_{0}", chapter), {ButtonX(i), 0.0f}, chapter));
    }
    AddRowTransition(*tab, row);
    return tab;
}

// Returns a plain pointer into `models`, valid while that list keeps the model, or null when no
// entry has the id.
const StoryCharacterUIModel* ModelOf(const std::vector<std::shared_ptr<const StoryCharacterUIModel>>& models, int id) {
    for (const auto& model : models) {
        if (model && model->characterID == id) return model.get();
    }
    return nullptr;
}

std::vector<std::shared_ptr<const StoryCharacterUIModel>> CharacterUIModels() {
    std::vector<std::shared_ptr<const StoryCharacterUIModel>> models;
    // Without a registered loader the list stays empty, and the character tab is built from name
    // keys alone, without portraits.
    if (!Assets::System().HasLoader("StoryCharacterUIModel")) return models;
    AssetListHandle<StoryCharacterUIModel> list = Assets::LoadLabelNow<StoryCharacterUIModel>(StoryCharacterUIModel::LABEL);
    // The label gives the addresses, and each model is then taken as a shared pointer, so the
    // result does not depend on the list handle that ends with this function.
    for (const std::string& address : list.Addresses()) {
        if (auto model = Assets::LoadNow<StoryCharacterUIModel>(address).Shared()) models.push_back(std::move(model));
    }
    return models;
}

UIChapterCharacterRouteBehaviour* BuildCharacterTab(RectTransform* root) {
    RectTransform* row = nullptr;
    auto* tab = AddTab<UIChapterCharacterRouteBehaviour>(root, "CharacterRoute", "UI_CHAPTER_SELECTION_CHARACTER_HINT", true, row);
    // Held in a local for the whole loop, because ModelOf hands out pointers into it.
    const auto models = CharacterUIModels();
    const std::vector<ChapterID> starts = ChapterSelectionPrefab::CharacterRouteStarts();
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const int character = GameSettingHelper::GetCharacterID(starts[i]);
        const StoryCharacterUIModel* model = ModelOf(models, character);
        std::shared_ptr<Sprite> portrait = model ? model->miniCharacterHappy.Get() : nullptr;
        // Either way this is a localisation key, not a finished name; for character 5 without a
        // model it is CHARACTER_NAME_5.
        const std::string nameKey = model ? model->characterName : Format("CHARACTER_NAME_{0}", character);
        tab->uiChapterButtons.push_back(UIChapterButtonPrefab::BuildCharacterRouteButton(
            row, Format("ChapterButton_{0}", starts[i].Chapter()), {ButtonX(i), 0.0f}, std::move(portrait), nameKey));
    }
    AddRowTransition(*tab, row);
    return tab;
}

// A ring around the last section played, with a small tag above it.
RectTransform* BuildMarker(RectTransform* root) {
    // The side of 172 and the radius of 86 make a circle. The tag's centre is 122 up and its half
    // height 28, which leaves a gap of 8 between them.
    RectTransform* marker = UIStyle::AddRect(root, "CurrentChapterIndicator", {0.0f, 0.0f}, {172.0f, 172.0f});
    AddDecoration(marker, UIStyle::ACCENT_SOFT.WithAlpha(0.55f), 86);
    RectTransform* tag = UIStyle::AddRect(marker, "Tag", {0.0f, 122.0f}, {220.0f, 56.0f});
    AddDecoration(tag, UIStyle::ACCENT, 28);
    AddKeyLabel(UIStyle::AddStretched(tag, "Text"), "UI_CHAPTER_SELECTION_LAST_PLAYED", UITheme::CAPTION_SIZE - 4.0f,
                UIStyle::ON_ACCENT, true);
    marker->SetAsFirstSibling();
    // Inactive at first, since no section is marked while the screen is being built.
    marker->gameObject()->SetActive(false);
    return marker;
}

// Section 1 of each chapter, both ends included: 11 to 14 gives four entries. A first chapter
// above the last gives an empty list.
std::vector<ChapterID> FirstSections(int firstChapter, int lastChapter) {
    std::vector<ChapterID> starts;
    for (int chapter = firstChapter; chapter <= lastChapter; ++chapter) starts.emplace_back(chapter, 1);
    return starts;
}

} // namespace

std::vector<ChapterID> ChapterSelectionPrefab::CommonRouteStarts() {
    return FirstSections(ChapterSelectionView::FIRST_COMMON_CHAPTER, ChapterSelectionView::LAST_COMMON_CHAPTER);
}

std::vector<ChapterID> ChapterSelectionPrefab::CharacterRouteStarts() {
    return FirstSections(ChapterSelectionView::FIRST_CHARACTER_CHAPTER, ChapterSelectionView::LAST_CHARACTER_CHAPTER);
}

// Returns one entry per start in the same order, null where no node was found, so an index still
// names its chapter. The returned pointers do not own anything; `keep` does, and has to live as
// long as they are used.
std::vector<ChapterNodeModel*> ChapterSelectionPrefab::LoadStartNodes(const std::vector<ChapterID>& starts,
                                                                      std::vector<std::shared_ptr<ChapterNodeModel>>& keep) {
    AssetSystem& assets = Assets::System();
    // The node type needs its loader before the first load below; the check avoids registering it
    // twice.
    if (!assets.HasLoader(ChapterNodeAssetType::TYPE_NAME)) ChapterNodeAssetType::Register(assets);
    std::vector<ChapterNodeModel*> nodes;
    std::string missing;
    for (const ChapterID& start : starts) {
        const std::string address = ChapterNodeModel::Address(start);
        // Asking only for what the catalog has keeps the log to one line for the rest.
        std::shared_ptr<ChapterNodeModel> node =
            assets.Catalog().Find(address) ? Assets::LoadNow<ChapterNodeModel>(address).Shared() : nullptr;
        if (!node) missing += (missing.empty() ? "" : ", ") + start.Identifier();
        // The plain pointer is taken before the shared one is moved into `keep`, because `node` is
        // empty after the move.
        nodes.push_back(node.get());
        if (node) keep.push_back(std::move(node));
    }
    if (!missing.empty()) {
        Log::Info("The chapter selection has no start node for " + missing + " yet; those chapters stay locked.");
    }
    return nodes;
}

ChapterSelectionPrefab::Parts ChapterSelectionPrefab::Build(Scene& scene, ChapterSelectionController* controller,
                                                             PlayerAccountRecordAsset* account) {
    GameObject* object = scene.CreateGameObject("ChapterSelection");
    object->SetActive(false); // the screen wakes with every field set
    auto* root = object->AddComponent<RectTransform>();
    auto* canvas = object->AddComponent<Canvas>();
    canvas->SetSortOrder(CANVAS_SORT_ORDER);
    auto* panel = object->AddComponent<UIChapterRoutePanel>();
    panel->chapterRouteCanvas = canvas;
    auto* menu = object->AddComponent<UIMenuDefault>();
    // The order of these calls is the order of the children: backdrop first, the tabs over it, the
    // frame with its buttons in front.
    BuildBackground(root, *panel);
    panel->uICommonRouteBehaviour = BuildCommonTab(root);
    panel->uiCharacterRouteBehaviour = BuildCharacterTab(root);
    BuildFrame(root, *panel, *menu, account);

    auto* view = object->AddComponent<ChapterSelectionView>();
    view->chapterSelectionController = controller;
    view->uIChapterRoutePanel = panel;
    view->uICommonRouteBehaviour = panel->uICommonRouteBehaviour;
    view->uiCharacterRouteBehaviour = panel->uiCharacterRouteBehaviour;
    view->currentChapterIndicator = BuildMarker(root);
    view->textTable = controller ? controller->textTable : nullptr;
    // Both calls append to startNodeAssets, so the view itself keeps the nodes of both routes
    // alive.
    view->commonRouteStartNodes = LoadStartNodes(CommonRouteStarts(), view->startNodeAssets);
    view->characterRouteStartNodes = LoadStartNodes(CharacterRouteStarts(), view->startNodeAssets);
    // The cast gives both list entries the same base pointer type, which the braced list needs.
    // The loop waits until the view has its text table, as the buttons take theirs from it.
    for (UIChapterRouteBehaviour* tab : {panel->uICommonRouteBehaviour, static_cast<UIChapterRouteBehaviour*>(panel->uiCharacterRouteBehaviour)}) {
        for (UIChapterButton* button : tab->uiChapterButtons) button->textTable = view->textTable;
    }
    // Closed until opened; it still wakes now, so the graphs are drawn when the scene starts.
    canvas->SetEnabled(false);
    object->SetActive(true);
    return {menu, panel, view};
}
