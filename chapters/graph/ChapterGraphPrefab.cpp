/*
 * Builds the chapter graph's objects in code: node and link templates, the scroll view that holds
 * a graph, and the legend. Badge pictures are computed pixel by pixel and shared through a cache,
 * while the lock and diamond are loaded from picture files. BuildNode and BuildLink do the work
 * for the templates, each of which is created on its first request and then shared. Configure
 * hands templates, spacing and parent rects to a graph and has to run before that graph is built;
 * BuildGraphView calls it last, once the content rect exists.
 */
#include "chapters/graph/ChapterGraphPrefab.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "chapters/graph/ChapterSelectNodeBehaviour.h"
#include "chapters/graph/ChapterSelectionGraphBehaviour.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/render/FontCache.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UILine.h"
#include "ui/UIStyle.h"
#include "ui/theme/UITheme.h"

using namespace engine;

namespace {

// The graph's palette: dusk violet behind, rose for a known section, gold for endings,
// red for game over, cream links.
constexpr Color PANEL_BACK = {0.129f, 0.078f, 0.176f, 0.88f};
constexpr Color ROSE_TOP = {0.882f, 0.447f, 0.612f, 1.0f};
constexpr Color ROSE_BOTTOM = {0.663f, 0.216f, 0.412f, 1.0f};
constexpr Color GOLD_TOP = {0.984f, 0.831f, 0.502f, 1.0f};
constexpr Color GOLD_BOTTOM = {0.851f, 0.588f, 0.259f, 1.0f};
constexpr Color RED_TOP = {0.910f, 0.361f, 0.341f, 1.0f};
constexpr Color RED_BOTTOM = {0.600f, 0.145f, 0.204f, 1.0f};
constexpr Color DIM_TOP = {0.365f, 0.306f, 0.439f, 1.0f};
constexpr Color DIM_BOTTOM = {0.251f, 0.200f, 0.318f, 1.0f};
constexpr Color DIM_RED_TOP = {0.400f, 0.251f, 0.329f, 1.0f};
constexpr Color DIM_RED_BOTTOM = {0.282f, 0.165f, 0.239f, 1.0f};
constexpr Color RIM = {1.0f, 0.973f, 0.957f, 1.0f};
constexpr Color DIM_RIM = {0.549f, 0.478f, 0.620f, 1.0f};
constexpr Color LINK = {0.965f, 0.906f, 0.937f, 0.85f};
constexpr Color GAME_OVER_LINK = {0.898f, 0.447f, 0.471f, 0.90f};
constexpr Color STARTED_RING = {1.0f, 0.843f, 0.478f, 1.0f};
constexpr Color CHECK = {0.663f, 0.216f, 0.412f, 1.0f};
constexpr Color LABEL_DARK_OUTLINE = {0.353f, 0.098f, 0.220f, 0.85f};

constexpr float LABEL_SIZE = 50.0f;
constexpr float BADGE_LABEL_SIZE = 36.0f;
constexpr float RIM_WIDTH = 5.0f;

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Clamps before scaling so the cast cannot wrap, and rounds to nearest: 0.5 gives 127.5, which
// becomes 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// A rounded rectangle (a disc when square with radius half its side) filled with a
// vertical gradient and ringed with a rim; the edge is smoothed over one pixel.
std::shared_ptr<Texture> MakeBadgeTexture(int width, int height, float radius, Color top, Color bottom, Color rim) {
    std::shared_ptr<Texture> texture = Texture::CreateSolid(width, height, Color::White(), "ChapterGraphBadge");
    if (!texture) return nullptr;
    SDL_Surface* surface = texture->Surface();
    // Pixels are written directly, so the surface stays locked until the last row is done; only
    // then is the texture told that they changed.
    SDL_LockSurface(surface);
    const float hw = static_cast<float>(width) * 0.5f, hh = static_cast<float>(height) * 0.5f;
    for (int y = 0; y < height; ++y) {
        // Rows are stepped by the pitch in bytes, since a row may be padded beyond its pixels.
        // Writing through Uint32 relies on a surface with four bytes a pixel.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        const float t = (static_cast<float>(y) + 0.5f) / static_cast<float>(height);
        const Color fill = Mix(top, bottom, t);
        for (int x = 0; x < width; ++x) {
            // Signed distance to the rounded rectangle's edge (negative inside).
            float qx = std::fabs(static_cast<float>(x) + 0.5f - hw) - (hw - radius);
            float qy = std::fabs(static_cast<float>(y) + 0.5f - hh) - (hh - radius);
            float outside = std::sqrt(std::max(qx, 0.0f) * std::max(qx, 0.0f) + std::max(qy, 0.0f) * std::max(qy, 0.0f));
            // In a corner the distance is measured from the centre of its arc; along a flat side
            // only one of qx and qy counts. For the 50 by 50 disc with radius 25, the pixel at x
            // 0, y 24 has qx 24.5 and qy 0.5, so d is about 24.505 - 25 = -0.495, just inside the
            // edge.
            float d = outside + std::min(std::max(qx, qy), 0.0f) - radius;
            float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            // A one-pixel blend like the edge's, moved in by the rim's width: pure fill up to d =
            // -5.5, pure rim from d = -4.5 outwards.
            float rimMix = std::clamp(d + RIM_WIDTH + 0.5f, 0.0f, 1.0f);
            Color c = Mix(fill, rim, rimMix);
            row[x] = SDL_MapRGBA(surface->format, Channel(c.r), Channel(c.g), Channel(c.b), Channel(coverage));
        }
    }
    SDL_UnlockSurface(surface);
    texture->MarkPixelsChanged();
    return texture;
}

// Returns the sprite already made for this size and these colours, or draws a new one. The map
// holds weak references, so a sprite lives only while something else holds it and is drawn again
// if asked for later.
std::shared_ptr<Sprite> BadgeSprite(Vector2 size, Color top, Color bottom, Color rim) {
    using Key = std::tuple<int, int, float, float, float, float>;
    static std::map<Key, std::weak_ptr<Sprite>> made;
    // The size and four colour channels tell apart the badges made here; a new look must differ in
    // one of them to get a picture of its own.
    const Key key {static_cast<int>(size.x), static_cast<int>(size.y), top.r, top.g, bottom.r, rim.r};
    if (auto existing = made[key].lock()) return existing;
    // Half the shorter side rounds the ends fully: 124 by 124 becomes a disc, 148 by 84 a pill
    // with radius 42.
    const float radius = std::min(size.x, size.y) * 0.5f;
    auto sprite = Sprite::Create(MakeBadgeTexture(static_cast<int>(size.x), static_cast<int>(size.y), radius, top,
                                                  bottom, rim));
    made[key] = sprite;
    return sprite;
}

// Pins both anchors to one point of the parent, so the size stays fixed when the parent grows. The
// position is set again afterwards because it is measured from the anchors.
RectTransform* AddRectAt(Transform* parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size) {
    RectTransform* rect = UIStyle::AddRect(parent, name, position, size);
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetAnchoredPosition(position);
    return rect;
}

Image* AddIcon(Transform* parent, const std::string& name, const std::string& picture, Vector2 position, Vector2 size) {
    RectTransform* rect = UIStyle::AddRect(parent, name, position, size);
    auto* image = rect->gameObject()->AddComponent<Image>(Sprite::Load((Assets::ContentDirFromEnvironment() / picture).string()));
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

// A cream disc with a rose tick drawn as two bars: the finish badge.
Image* AddFinishBadge(Transform* parent, Vector2 position) {
    RectTransform* rect = UIStyle::AddRect(parent, "FinishImage", position, {50.0f, 50.0f});
    auto* disc = rect->gameObject()->AddComponent<Image>(BadgeSprite({50.0f, 50.0f}, RIM, RIM, STARTED_RING));
    disc->SetRaycastTarget(false);
    // Each bar is as long as the distance between its points, pivots on its start and is turned by
    // the angle between them (57.29578 turns radians into degrees). TickShort spans (9, -10), so
    // it is about 13.5 long at -48 degrees.
    auto addStroke = [&](const char* name, Vector2 from, Vector2 to) {
        const Vector2 d = to - from;
        RectTransform* stroke = UIStyle::AddRect(rect, name, from, {std::sqrt(d.x * d.x + d.y * d.y), 7.0f});
        stroke->SetPivot({0.0f, 0.5f});
        stroke->SetAnchoredPosition(from);
        stroke->SetLocalEulerAngles({0.0f, 0.0f, std::atan2(d.y, d.x) * 57.29578f});
        auto* line = stroke->gameObject()->AddComponent<UILine>();
        line->SetColor(CHECK);
        line->SetRoundedCaps(true);
        line->SetRaycastTarget(false);
    };
    addStroke("TickShort", {-12.0f, 1.0f}, {-3.0f, -9.0f});
    // Starts where the short bar ends, so the rounded caps close the corner.
    addStroke("TickLong", {-3.0f, -9.0f}, {13.0f, 10.0f});
    return disc;
}

// What differs between the node templates. They fill it by position, so a field added or moved
// here must be matched in each of their lists. `rim` belongs to the known picture only; the dim
// one uses DIM_RIM.
struct NodeLook {
    Vector2 size;
    Color top, bottom, rim;
    Color dimTop, dimBottom;
    float labelSize;
    ChapterSelectNodeBehaviour::TextMaterial enabled;
    bool withLock;
    bool withStartedRing;
};

// One node template: the button's image, label and icons wired into a node behaviour.
void BuildNode(GameObject& root, const NodeLook& look) {
    auto* rect = root.AddComponent<RectTransform>();
    // Centre anchors make positions count from the parent's middle. The graph's node parent has no
    // size, so there they are plain graph coordinates.
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(look.size);
    auto* node = root.AddComponent<ChapterSelectNodeBehaviour>();
    node->rectTransform = rect;
    node->nodeImage = BadgeSprite(look.size, look.top, look.bottom, look.rim);
    node->unavailableNodeImage = BadgeSprite(look.size, look.dimTop, look.dimBottom, DIM_RIM);
    node->enabledMaterial = look.enabled;
    node->disabledMaterial = {UITheme::TRACK, {0.0f, 0.0f, 0.0f, 0.0f}, 0.0f};
    if (look.withStartedRing) {
        // Added before the button so that it draws behind it, reaching 11 units past the node on
        // each side: 124 + 22 = 146 across.
        const Vector2 ringSize = look.size + Vector2 {22.0f, 22.0f};
        RectTransform* ring = UIStyle::AddRect(rect, "StartedImage", {0.0f, 0.0f}, ringSize);
        node->startedImage = ring->gameObject()->AddComponent<Image>(
            BadgeSprite(ringSize, STARTED_RING.WithAlpha(0.0f), STARTED_RING.WithAlpha(0.0f), STARTED_RING));
        node->startedImage->SetRaycastTarget(false);
    }
    RectTransform* face = UIStyle::AddStretched(rect, "Button");
    auto* image = face->gameObject()->AddComponent<Image>(node->unavailableNodeImage);
    node->button = face->gameObject()->AddComponent<Button>();
    node->button->SetTargetGraphic(image);
    node->nodeText = UIStyle::AddLabel(UIStyle::AddStretched(face, "Label"), "", look.labelSize, look.enabled.color, true);
    node->nodeText->SetAutoSize(true, 24.0f, look.labelSize);
    // Without a lock the pointer stays null, and SetUnlock then keeps the label visible on a
    // locked node.
    if (look.withLock) node->lockImage = AddIcon(face, "LockImage", "art/ui/icons/Lock.png", {0.0f, 0.0f}, {64.0f, 64.0f});
    // Eight units in from the corner: (54, 54) on a 124 disc. The finish badge sits at the top
    // right, the diamond at the bottom right.
    const Vector2 corner {look.size.x * 0.5f - 8.0f, look.size.y * 0.5f - 8.0f};
    node->finishImage = AddFinishBadge(face, corner);
    node->diamondImage = AddIcon(face, "DiamondImage", "art/ui/icons/Diamond.png", {corner.x, -corner.y}, {46.0f, 46.0f});
}

void BuildLink(GameObject& root, Color color, float thickness) {
    auto* rect = root.AddComponent<RectTransform>();
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    // Starts at its position and runs along its x axis for its width.
    rect->SetPivot({0.0f, 0.5f});
    // DrawLink replaces this length but keeps the thickness, so the thickness is the part that
    // matters.
    rect->SetSizeDelta({ChapterGraphPrefab::HORIZONTAL_SPACING * 0.5f, thickness});
    auto* line = root.AddComponent<UILine>();
    line->SetColor(color);
    line->SetRaycastTarget(false);
}

const ChapterSelectNodeBehaviour::TextMaterial WHITE_LABEL {Color::White(), LABEL_DARK_OUTLINE, 2.0f};
const ChapterSelectNodeBehaviour::TextMaterial INK_LABEL {UIStyle::INK, {1.0f, 1.0f, 1.0f, 0.0f}, 0.0f};

} // namespace

// The function-local static creates the template once, on the first call; every later call returns
// the same one.
PrefabPtr ChapterGraphPrefab::MainNodePrefab() {
    static PrefabPtr prefab = std::make_shared<Prefab>("ChapterMainNode", [](GameObject& root) {
        BuildNode(root, {MAIN_NODE_SIZE, ROSE_TOP, ROSE_BOTTOM, RIM, DIM_TOP, DIM_BOTTOM, LABEL_SIZE, WHITE_LABEL, true,
                         true});
    });
    return prefab;
}

PrefabPtr ChapterGraphPrefab::EndingNodePrefab() {
    static PrefabPtr prefab = std::make_shared<Prefab>("ChapterEndingNode", [](GameObject& root) {
        BuildNode(root, {ENDING_NODE_SIZE, GOLD_TOP, GOLD_BOTTOM, RIM, DIM_TOP, DIM_BOTTOM, BADGE_LABEL_SIZE, INK_LABEL,
                         true, true});
    });
    return prefab;
}

// Has no lock and no started ring: both pointers stay null in the node, so its label shows even
// while it is locked.
PrefabPtr ChapterGraphPrefab::GameOverNodePrefab() {
    static PrefabPtr prefab = std::make_shared<Prefab>("ChapterGameOverNode", [](GameObject& root) {
        BuildNode(root, {GAME_OVER_NODE_SIZE, RED_TOP, RED_BOTTOM, {1.0f, 0.851f, 0.851f, 1.0f}, DIM_RED_TOP,
                         DIM_RED_BOTTOM, 30.0f, WHITE_LABEL, false, false});
    });
    return prefab;
}

PrefabPtr ChapterGraphPrefab::ChapterLinkPrefab() {
    static PrefabPtr prefab =
        std::make_shared<Prefab>("ChapterLink", [](GameObject& root) { BuildLink(root, LINK, LINK_THICKNESS); });
    return prefab;
}

PrefabPtr ChapterGraphPrefab::GameOverLinkPrefab() {
    static PrefabPtr prefab = std::make_shared<Prefab>("ChapterGameOverLink", [](GameObject& root) {
        BuildLink(root, GAME_OVER_LINK, LINK_THICKNESS - 2.0f);
    });
    return prefab;
}

// Sets fields and adds the two parent rects, but draws nothing. Each call adds a new pair of
// rects, so call it once for a content.
void ChapterGraphPrefab::Configure(ChapterSelectionGraphBehaviour& graph, RectTransform* content) {
    graph.mainSelectNodePrefab = MainNodePrefab();
    graph.endingSelectNodePrefab = EndingNodePrefab();
    graph.gameOverSelectNodePrefab = GameOverNodePrefab();
    graph.chapterToChapterLinkPrefab = ChapterLinkPrefab();
    graph.chapterToGameOverLinkPrefab = GameOverLinkPrefab();
    graph.chapterToEndingLinkPrefab = ChapterLinkPrefab();
    graph.horizontalSpacing = HORIZONTAL_SPACING;
    graph.verticalSpacing = VERTICAL_SPACING;
    graph.scrollViewContent = content;
    // Links first, so the nodes draw over them; the graph's origin sits a column in from
    // the content's left edge, on its middle row.
    const Vector2 origin {HORIZONTAL_SPACING * 0.6f, 0.0f};
    // Zero-size rects pinned to the content's left middle, 250 * 0.6 = 150 units in. Pinned there,
    // the graph keeps its distance from the left edge and its middle row when EnlargeContent grows
    // the content.
    graph.linkParent = AddRectAt(content, "Links", {0.0f, 0.5f}, origin, {0.0f, 0.0f});
    graph.nodeParent = AddRectAt(content, "Nodes", {0.0f, 0.5f}, origin, {0.0f, 0.0f});
}

ChapterGraphPrefab::GraphView ChapterGraphPrefab::BuildGraphView(Transform* parent, const std::string& name,
                                                                 Vector2 position, Vector2 size) {
    GraphView view;
    view.root = UIStyle::AddRect(parent, name, position, size);
    UIStyle::AddRoundedImage(view.root, PANEL_BACK, UIStyle::CORNER_RADIUS);
    view.root->gameObject()->AddComponent<RectMask>();
    // The content is as wide as the view plus what the graph adds to its width, and as
    // tall as the graph needs (at least the view), centred on the graph's middle row.
    RectTransform* content = UIStyle::AddStretched(view.root, "ScrollViewContent");
    content->SetAnchorMin({0.0f, 0.5f});
    content->SetAnchorMax({1.0f, 0.5f});
    content->SetPivot({0.0f, 0.5f});
    // The vertical anchors coincide, so y is the real height, while x is only what is added to the
    // view's width. EnlargeContent never goes below these values.
    content->SetSizeDelta({0.0f, size.y});
    content->SetAnchoredPosition({0.0f, 0.0f});
    view.scrollRect = view.root->gameObject()->AddComponent<ScrollRect>();
    view.scrollRect->SetContent(content);
    view.scrollRect->SetMovementType(ScrollRect::MovementType::Elastic);
    view.graph = view.root->gameObject()->AddComponent<ChapterSelectionGraphBehaviour>();
    Configure(*view.graph, content);
    return view;
}

// Places real node templates at half size and drives them through the same state calls the graph
// uses, so the key follows any change to the nodes' look.
RectTransform* ChapterGraphPrefab::BuildLegend(Transform* parent, const std::string& name, Vector2 position) {
    struct Entry {
        const char* key;
        const char* fallback;
        bool unlock, available, started, finished, gameOver;
    };
    static const Entry entries[] = {
        {"UI_CHAPTER_GRAPH_LEGEND_LOCKED", "Locked", false, false, false, false, false},
        {"UI_CHAPTER_GRAPH_LEGEND_AVAILABLE", "New", true, true, false, false, false},
        {"UI_CHAPTER_GRAPH_LEGEND_STARTED", "Started", true, true, true, false, false},
        {"UI_CHAPTER_GRAPH_LEGEND_FINISHED", "Finished", true, true, true, true, false},
        {"UI_CHAPTER_GRAPH_LEGEND_GAME_OVER", "Game over", true, true, false, false, true},
    };
    constexpr float ENTRY_WIDTH = 200.0f;
    constexpr float SAMPLE_SCALE = 0.5f;
    const float width = ENTRY_WIDTH * static_cast<float>(std::size(entries)) + 40.0f;
    RectTransform* legend = UIStyle::AddRect(parent, name, position, {width, 150.0f});
    UIStyle::AddRoundedImage(legend, PANEL_BACK, 28);
    // Five entries give a width of 1040, and the first centre is -520 + 20 + 100 = -400; the rest
    // follow at -200, 0, 200 and 400.
    float x = -width * 0.5f + 20.0f + ENTRY_WIDTH * 0.5f;
    for (const Entry& entry : entries) {
        const PrefabPtr& prefab = entry.gameOver ? GameOverNodePrefab() : MainNodePrefab();
        GameObject* sample = prefab->Instantiate(*legend);
        sample->SetName(std::string("Legend_") + entry.fallback);
        auto* rect = dynamic_cast<RectTransform*>(sample->transform());
        rect->SetAnchoredPosition({x, 22.0f});
        rect->SetLocalScale({SAMPLE_SCALE, SAMPLE_SCALE, 1.0f});
        auto* node = sample->GetComponent<ChapterSelectNodeBehaviour>();
        // Initialise leaves the node locked, so the state calls have to come after it.
        node->Initialise(ChapterID(1, 1), 0, entry.gameOver ? UIStyle::TextOr("UI_CHAPTER_GRAPH_GAME_OVER", "Ending") : "1",
                         false, false, false);
        node->SetUnlock(entry.unlock);
        // Skipped for the locked sample: SetAvailable(false) would fade its picture to 30 %.
        if (entry.unlock) node->SetAvailable(entry.available);
        node->SetStarted(entry.started);
        node->SetFinish(entry.finished);
        // Comes after SetAvailable, which turns touches on; the samples are only for show.
        if (node->button) node->button->SetInteractable(false);
        RectTransform* caption = UIStyle::AddRect(legend, std::string("LegendCaption_") + entry.fallback, {x, -44.0f},
                                                  {ENTRY_WIDTH - 12.0f, 44.0f});
        RichText* text = UIStyle::AddLabel(caption, UIStyle::TextOr(entry.key, entry.fallback), UITheme::CAPTION_SIZE,
                                           RIM);
        text->SetAutoSize(true, 20.0f, UITheme::CAPTION_SIZE);
        x += ENTRY_WIDTH;
    }
    return legend;
}
