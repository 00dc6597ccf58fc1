/*
 * Lays out small groups of rectangles at once and compares where each child lands with numbers
 * worked out by hand. The fixture puts one 1000 x 200 group on a canvas; a test adds the layout
 * component and children, calls the rebuild or the fitter directly, then reads the results. No
 * frames are run, so nothing is laid out until that call and every setter must come before it.
 * Most checks read positions through one helper that measures from the group's top-left corner.
 */
#include "UITestWorld.h"

#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

struct LayoutGroupTest : UITestWorld {
    Canvas* canvas = nullptr;
    RectTransform* group = nullptr;

    // The base set-up runs first because the canvas is made through its helpers. Tests that need
    // another group size change it before they rebuild.
    void SetUp() override {
        UITestWorld::SetUp();
        canvas = MakeCanvas("Canvas");
        group = MakeRect(canvas->gameObject(), "Group", {0, 0, 1000, 200});
    }
    RectTransform* Child(const std::string& name, Vector2 size) {
        return MakeRect(group->gameObject(), name, {0, 0, size.x, size.y});
    }
    // A child's rectangle in the group's space measured from its top-left corner
    // (x right, y down), as layout groups think of it.
    Rect FromTopLeft(const RectTransform* child) const {
        // GetRect is relative to the rectangle's own pivot and LocalPosition places that pivot in
        // the parent, so their sum gives edges in the group's space whatever the pivots are. Y is
        // then flipped: with the group spanning 0 to 200, a child whose bottom is at 120 and
        // height is 50 ends at 170, which is 30 from the top.
        Rect r = child->GetRect();
        Vector3 p = child->LocalPosition();
        Rect groupRect = group->GetRect();
        float left = p.x + r.x - groupRect.x;
        float top = groupRect.y + groupRect.height - (p.y + r.y + r.height);
        return {left, top, r.width, r.height};
    }
};

TEST_F(LayoutGroupTest, HorizontalPlacesChildrenWithPaddingSpacingAndAlignment) {
    auto* layout = group->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // The order is left, right, top, bottom, as the expected numbers show: 1000 - 10 - 20 leaves
    // 970 across and 200 - 30 - 40 leaves 130 down.
    layout->SetPadding({10, 20, 30, 40});
    layout->SetSpacing(5);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    RectTransform* a = Child("A", {100, 50});
    RectTransform* b = Child("B", {200, 80});
    RectTransform* ignored = Child("Ignored", {300, 300});
    ignored->gameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    // Taken before the first rebuild, so the later comparison shows that none of the three layouts
    // moved this child. Its 300 units must not enter the preferred width either.
    Vector2 ignoredPosition = ignored->AnchoredPosition();

    // Along the row the children move as one block, while across it each is aligned by its own
    // height. For MiddleCenter the block starts (970 - 305) / 2 = 332.5 in, A sits (130 - 50) / 2
    // = 40 down and B (130 - 80) / 2 = 25 down. B is always 105 right of A: A's width of 100 plus
    // the spacing of 5.
    struct Case {
        TextAnchor alignment;
        Rect a, b;
    };
    // Inner space: 970 x 130 starting at (10, 30); children need 305 x 80.
    const Case cases[] = {
        {TextAnchor::UpperLeft, {10, 30, 100, 50}, {115, 30, 200, 80}},
        {TextAnchor::MiddleCenter, {10 + 332.5f, 30 + 40, 100, 50}, {10 + 332.5f + 105, 30 + 25, 200, 80}},
        {TextAnchor::LowerRight, {10 + 665, 30 + 80, 100, 50}, {10 + 665 + 105, 30 + 50, 200, 80}},
    };
    for (const Case& c : cases) {
        // The same group is laid out again for each alignment, so a case also shows that nothing
        // from the previous placement carries over.
        layout->SetChildAlignment(c.alignment);
        LayoutRebuilder::Rebuild(*group);
        EXPECT_EQ(FromTopLeft(a), c.a) << static_cast<int>(c.alignment);
        EXPECT_EQ(FromTopLeft(b), c.b) << static_cast<int>(c.alignment);
    }
    EXPECT_EQ(ignored->AnchoredPosition(), ignoredPosition) << "an ignoring child is left alone";
    EXPECT_FLOAT_EQ(layout->PreferredWidth(), 10 + 20 + 305);
}

TEST_F(LayoutGroupTest, ControlledSizesShareSpaceByFlexibleSize) {
    auto* layout = group->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // With both axes controlled the group writes the children's sizes, so the 1 x 1 they are
    // created with does not appear in any result.
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandWidth(false);
    // Expanding the height is what makes each child 200 tall; none of them asks for a height.
    layout->SetChildForceExpandHeight(true);
    layout->SetSpacing(10);
    RectTransform* fixed = Child("Fixed", {1, 1});
    auto* fixedElement = fixed->gameObject()->AddComponent<LayoutElement>();
    fixedElement->SetPreferredWidth(190);
    RectTransform* one = Child("One", {1, 1});
    one->gameObject()->AddComponent<LayoutElement>()->SetFlexibleWidth(1);
    RectTransform* three = Child("Three", {1, 1});
    three->gameObject()->AddComponent<LayoutElement>()->SetFlexibleWidth(3);
    LayoutRebuilder::Rebuild(*group);
    // 1000 - 190 - 2 x 10 = 790 spare, split 1 : 3.
    EXPECT_EQ(FromTopLeft(fixed), (Rect{0, 0, 190, 200}));
    // One starts after Fixed and a gap, 190 + 10 = 200, and gets 790 / 4 = 197.5. Three starts at
    // 200 + 197.5 + 10 = 407.5 and gets the other 592.5, which ends exactly at 1000.
    EXPECT_EQ(FromTopLeft(one), (Rect{200, 0, 197.5f, 200}));
    EXPECT_EQ(FromTopLeft(three), (Rect{407.5f, 0, 592.5f, 200}));
}

TEST_F(LayoutGroupTest, VerticalForceExpandSpreadsChildren) {
    // The fixture's group is wide and low; this makes it tall so that there is height to spread.
    group->SetSizeDelta({200, 1000});
    auto* layout = group->gameObject()->AddComponent<VerticalLayoutGroup>();
    // Expanding without controlling the height widens the slots but not the children: both stay
    // 100 tall, and the second slot starts at 1000 / 2 = 500.
    layout->SetChildForceExpandHeight(true);
    RectTransform* a = Child("A", {100, 100});
    RectTransform* b = Child("B", {100, 100});
    LayoutRebuilder::Rebuild(*group);
    // Each child gets half the height and sits at its slot's top-left.
    EXPECT_EQ(FromTopLeft(a), (Rect{0, 0, 100, 100}));
    EXPECT_EQ(FromTopLeft(b), (Rect{0, 500, 100, 100}));
}

TEST_F(LayoutGroupTest, GridFillsRowsByColumnCount) {
    auto* grid = group->gameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 20});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    grid->SetPadding({5, 0, 7, 0});
    std::vector<RectTransform*> cells;
    // Five cells in three columns leave the second row partly filled: indexes 0 to 2 are the first
    // row, 3 and 4 the second.
    for (int i = 0; i < 5; ++i) cells.push_back(Child("Cell" + std::to_string(i), {10, 10}));
    LayoutRebuilder::Rebuild(*group);
    EXPECT_EQ(FromTopLeft(cells[0]), (Rect{5, 7, 100, 50}));
    // Columns step by 100 + 10, so index 2 starts at 5 + 2 x 110 = 225. Rows step by 50 + 20, so
    // the second row starts at 7 + 70 = 77.
    EXPECT_EQ(FromTopLeft(cells[2]), (Rect{225, 7, 100, 50}));
    EXPECT_EQ(FromTopLeft(cells[3]), (Rect{5, 77, 100, 50}));
    EXPECT_EQ(FromTopLeft(cells[4]), (Rect{115, 77, 100, 50}));
    EXPECT_FLOAT_EQ(grid->MinHeight(), 7 + 50 + 20 + 50);
}

TEST_F(LayoutGroupTest, ContentSizeFitterTakesTheGroupsPreferredSize) {
    auto* layout = group->gameObject()->AddComponent<VerticalLayoutGroup>();
    layout->SetSpacing(10);
    layout->SetPadding({0, 0, 5, 5});
    layout->SetChildForceExpandHeight(false);
    // The fitter sits on the same object as the group: the group works out the height its children
    // need and the fitter makes it the object's own height, here 180 in place of 200.
    auto* fitter = group->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Child("A", {100, 100});
    Child("B", {100, 60});
    LayoutRebuilder::Rebuild(*group);
    EXPECT_FLOAT_EQ(group->Size().y, 5 + 100 + 10 + 60 + 5);
    EXPECT_FLOAT_EQ(group->Size().x, 1000) << "the unconstrained axis is left alone";
}

TEST_F(LayoutGroupTest, AspectRatioFitterModes) {
    RectTransform* box = MakeRect(group->gameObject(), "Box", {0, 0, 300, 100});
    auto* fitter = box->gameObject()->AddComponent<AspectRatioFitter>();
    // The ratio is width over height, so 2 means twice as wide as high.
    fitter->SetAspectRatio(2.0f);
    struct Case {
        AspectRatioFitter::AspectMode mode;
        Vector2 size;
    };
    // The parent is 1000 x 200.
    const Case cases[] = {
        {AspectRatioFitter::AspectMode::WidthControlsHeight, {300, 150}},
        {AspectRatioFitter::AspectMode::HeightControlsWidth, {300, 150}}, // height 150 from the row above
        {AspectRatioFitter::AspectMode::FitInParent, {400, 200}},
        {AspectRatioFitter::AspectMode::EnvelopeParent, {1000, 500}},
    };
    // The box keeps its size from one row to the next, so the order of the rows matters. In the
    // last two the parent decides: 400 x 200 is the largest 2:1 box inside 1000 x 200, and 1000 x
    // 500 the smallest that covers it.
    for (const Case& c : cases) {
        fitter->SetAspectMode(c.mode);
        fitter->Apply();
        EXPECT_EQ(box->Size(), c.size) << static_cast<int>(c.mode);
    }
    // Fitting modes centre the box on its parent.
    Vector2 centre = box->CanvasRect().Center();
    EXPECT_EQ(centre, group->CanvasRect().Center());
}
