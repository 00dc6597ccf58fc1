/*
 * Checks where rectangles land in the 1920x1080 canvas, with y counted up from the bottom. A
 * rectangle is computed from its parent's through anchors, pivot, size delta and anchored
 * position, so a change to a parent must reach its children. The tests read CanvasRect, which
 * gives the bottom-left corner and size in canvas units.
 */
#include "engine/render/RenderTestWorld.h"

using namespace engine;

namespace {

using RectLayout = RenderTestWorld;

TEST_F(RectLayout, AnchorsPivotAndSizeDeltaPlaceTheRectangle) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        Rect expected; // in canvas units
    };
    // Size is the anchored span plus sizeDelta: the stretched case is 1920 - 100 = 1820 wide. The
    // pivot then sits at the anchor plus anchoredPosition: for the corner case (1920 - 10, 1080 -
    // 20) = (1910, 1060), and taking off 300 by 50 gives (1610, 1010).
    const Case cases[] = {
        {"centred box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, {860, 490, 200, 100}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-100, -40}, {0, 0}, {50, 20, 1820, 1040}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {300, 50}, {-10, -20}, {1610, 1010, 300, 50}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 120}, {0, 30}, {0, 30, 1920, 120}},
    };
    Canvas* canvas = AddCanvas("Canvas");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* object = scene->CreateGameObject(c.name, canvas->transform());
        auto* rect = object->AddComponent<RectTransform>();
        rect->SetAnchorMin(c.anchorMin);
        rect->SetAnchorMax(c.anchorMax);
        rect->SetPivot(c.pivot);
        rect->SetSizeDelta(c.sizeDelta);
        rect->SetAnchoredPosition(c.anchoredPosition);
        EXPECT_EQ(rect->CanvasRect(), c.expected);
    }
}

TEST_F(RectLayout, MovesThroughTheTransformAreAdoptedAndParentsResizeChildren) {
    Canvas* canvas = AddCanvas("Canvas");
    GameObject* panelObject = scene->CreateGameObject("Panel", canvas->transform());
    auto* panel = panelObject->AddComponent<RectTransform>();
    panel->SetSizeDelta({400, 200});
    auto* child = scene->CreateGameObject("Child", panelObject->transform())->AddComponent<RectTransform>();
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({1, 0});
    child->SetPivot({0, 0});
    child->SetSizeDelta({0, 20});
    EXPECT_EQ(child->CanvasRect(), (Rect{760, 440, 400, 20}));

    panel->SetLocalPosition({100, 0, 0}); // as a tween would move it
    EXPECT_EQ(panel->AnchoredPosition(), Vector2(100, 0));
    // Axis 0 is the width. The panel grows about its centred pivot, now at x = 960 + 100 = 1060,
    // so its left edge is 1060 - 300 = 760. That equals the first expectation by arithmetic, not
    // because the move was lost.
    panel->SetSizeWithCurrentAnchors(0, 600);
    child->SyncLayout();
    EXPECT_EQ(panel->AnchoredPosition(), Vector2(100, 0));
    EXPECT_EQ(child->CanvasRect(), (Rect{760, 440, 600, 20}));
    EXPECT_EQ(child->GetCanvas(), canvas);
}

} // namespace

namespace {

using NestedCanvas = RenderTestWorld;

// A canvas inside another (a sort-order layer of a screen) is laid out by its parent;
// only the root canvas takes the reference size.
TEST_F(NestedCanvas, IsLaidOutByItsParentLikeAnyRect) {
    Canvas* root = AddCanvas("Canvas");
    GameObject* panel = scene->CreateGameObject("Panel", root->transform());
    auto* panelRect = panel->AddComponent<RectTransform>();
    panelRect->SetSizeDelta({800, 400});
    GameObject* layer = scene->CreateGameObject("Layer", panel->transform());
    auto* layerRect = layer->AddComponent<RectTransform>();
    layerRect->SetAnchorMin({0, 0});
    layerRect->SetAnchorMax({1, 1});
    layerRect->SetSizeDelta({0, 0});
    // The Canvas is added to an object that already has its layout, which must survive. The panel
    // is centred, so the layer that fills it starts at 960 - 400 = 560 and 540 - 200 = 340.
    layer->AddComponent<Canvas>();
    Render();
    EXPECT_EQ(layerRect->CanvasRect(), (Rect{560, 340, 800, 400}));
}

} // namespace
