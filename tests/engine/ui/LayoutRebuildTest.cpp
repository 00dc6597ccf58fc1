/*
 * Checks that layout runs again just when something it reads has changed, and that the result
 * equals a layout from scratch. The fixture builds a panel with two layout roots and drives the
 * frame phases by hand. A test changes something, runs a frame, and looks at two things: whether
 * the rebuild counter rose, and a snapshot of every rectangle under the canvas. The snapshot is
 * then compared with one taken after both roots are rebuilt outright. Tests start from a settled
 * panel, since a rebuild still pending from the set-up would be counted as theirs.
 */
#include "UITestWorld.h"

#include <functional>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RichText.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {

// Everything layout writes on one rect.
struct LayoutRebuildRectState {
    // The name is not written by layout. It makes a snapshot show which object an entry belongs
    // to, so two rectangles trading places do not compare as equal.
    std::string name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta;
    Vector3 localPosition;
    // Compares member by member; the vector comparisons and EXPECT_NE in the tests are built on
    // it. A field added above joins every comparison by itself.
    bool operator==(const LayoutRebuildRectState&) const = default;
};

// Walks depth first with a parent ahead of its children, so sibling order and parentage shape the
// snapshot too. A plain transform adds no entry, but its children are still visited. There is no
// test for active objects here.
void LayoutRebuildCollect(Transform* transform, std::vector<LayoutRebuildRectState>& out) {
    if (auto* rect = dynamic_cast<RectTransform*>(transform)) {
        out.push_back({transform->gameObject()->Name(), rect->AnchorMin(), rect->AnchorMax(), rect->Pivot(),
                       rect->SizeDelta(), rect->LocalPosition()});
    }
    for (Transform* child : transform->Children()) LayoutRebuildCollect(child, out);
}

} // namespace

// A panel as the game builds them: a column sized to its content by a fitter, holding
// a title text, rows of icons and labels, a picture and a grid of cells, and beside the
// column's rows a stretched box that is a layout root of its own.
struct LayoutRebuildTest : UITestWorld {
    // These pointers do not own anything. Build destroys the old canvas object and assigns all of
    // them again, so a pointer copied from here before a Build must not be used after it.
    Canvas* canvas = nullptr;
    RectTransform* holder = nullptr; // outside every layout: the column's parent
    RectTransform* column = nullptr;
    VerticalLayoutGroup* columnGroup = nullptr;
    ContentSizeFitter* columnFitter = nullptr;
    RichText* title = nullptr;
    RectTransform* row = nullptr;
    HorizontalLayoutGroup* rowGroup = nullptr;
    RectTransform* icon = nullptr;
    LayoutElement* iconElement = nullptr;
    RectTransform* label = nullptr;
    RichText* labelText = nullptr;
    RectTransform* spare = nullptr; // a row child switched off
    Image* picture = nullptr;
    RectTransform* grid = nullptr;
    GridLayoutGroup* gridGroup = nullptr;
    std::vector<RectTransform*> cells;
    RectTransform* card = nullptr;   // a column child with no group of its own
    RectTransform* nested = nullptr; // stretched over the card, its own layout root
    RectTransform* nestedItem = nullptr;

    void SetUp() override {
        UITestWorld::SetUp();
        Build();
    }
    // A fresh panel on a canvas of its own (the last one goes).
    void Build() {
        // Skipped on the first call, from SetUp. Later the frame is needed because destroyed
        // objects are processed at its end, so the old panel is gone before the new one exists.
        // The cells are cleared because they are appended to below, while the other members are
        // simply overwritten.
        if (canvas) {
            GameObject::Destroy(canvas->gameObject());
            cells.clear();
            Frame();
        }
        canvas = MakeCanvas("Canvas");
        holder = MakeRect(canvas->gameObject(), "Holder", {100, 100, 1200, 900});
        column = MakeRect(holder->gameObject(), "Column", {0, 0, 800, 100});
        // Stretching between the holder's left and right edges makes the width the holder's plus
        // the size delta: 1200 - 400 = 800. Cases below rely on this: a holder of 600 leaves 200,
        // and a delta of -700 leaves 500.
        column->SetAnchorMax({1, 0});
        column->SetSizeDelta({-400, 100}); // 800 wide, following the holder's width
        columnGroup = column->gameObject()->AddComponent<VerticalLayoutGroup>();
        // The column sets its rows' sizes, which is why the rows are created with a token 10 x 10.
        columnGroup->SetChildControlWidth(true);
        columnGroup->SetChildControlHeight(true);
        columnGroup->SetChildForceExpandHeight(false);
        columnGroup->SetSpacing(10);
        columnGroup->SetPadding({20, 20, 16, 16});
        columnFitter = column->gameObject()->AddComponent<ContentSizeFitter>();
        // Only the height follows the content. The width stays with the anchors until a case
        // switches the horizontal fit on.
        columnFitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);

        title = MakeRect(column->gameObject(), "Title", {0, 0, 10, 10})->gameObject()->AddComponent<RichText>();
        title->SetFontSize(40);
        // The text's height depends on the width the column gives it, so this row ties the
        // vertical result to the horizontal one.
        title->SetText("A title long enough to wrap over two lines of the column when its font grows");

        row = MakeRect(column->gameObject(), "Row", {0, 0, 10, 10});
        // A group inside a group: the row's height comes from its own children and is then read by
        // the column, so a change to the icon has to travel up two levels.
        rowGroup = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
        rowGroup->SetChildControlWidth(true);
        rowGroup->SetChildControlHeight(true);
        rowGroup->SetChildForceExpandWidth(false);
        rowGroup->SetSpacing(8);
        icon = MakeRect(row->gameObject(), "Icon", {0, 0, 10, 10});
        iconElement = icon->gameObject()->AddComponent<LayoutElement>();
        // The icon has no content of its own; this element is the source of its 64 x 64, and
        // several cases work by changing or disabling it.
        iconElement->SetPreferredWidth(64);
        iconElement->SetPreferredHeight(64);
        label = MakeRect(row->gameObject(), "Label", {0, 0, 10, 10});
        labelText = label->gameObject()->AddComponent<RichText>();
        labelText->SetFontSize(30);
        labelText->SetText("Label");
        spare = MakeRect(row->gameObject(), "Spare", {0, 0, 10, 10});
        // The 120 has no effect while the object is off. It gives the case that switches it on
        // something to make room for.
        spare->gameObject()->AddComponent<LayoutElement>()->SetPreferredWidth(120);
        spare->gameObject()->SetActive(false);

        picture = MakeRect(column->gameObject(), "Picture", {0, 0, 10, 10})->gameObject()->AddComponent<Image>();
        // The image has no layout element, so its height in the column comes from the 200 x 50
        // sprite. A sprite of another height is therefore a layout change.
        picture->SetSprite(Sprite::Create(Texture::CreateSolid(200, 50, Color::White())));

        grid = MakeRect(column->gameObject(), "Grid", {0, 0, 10, 10});
        gridGroup = grid->gameObject()->AddComponent<GridLayoutGroup>();
        gridGroup->SetCellSize({150, 60});
        gridGroup->SetSpacing({6, 6});
        for (int i = 0; i < 5; ++i) cells.push_back(MakeRect(grid->gameObject(), "Cell" + std::to_string(i), {0, 0, 1, 1}));

        card = MakeRect(column->gameObject(), "Card", {0, 0, 10, 10});
        // The card has an element but no group, so the chain of groups is broken here and what
        // lies below is laid out by itself.
        card->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(140);
        nested = MakeRect(card->gameObject(), "Nested", {0, 0, 10, 10});
        nested->SetAnchorMin({0, 0});
        nested->SetAnchorMax({1, 1});
        // Anchored to all four corners of the card and 20 smaller each way: a card 140 high makes
        // this 120 high. Its size follows the card although its layout is separate.
        nested->SetSizeDelta({-20, -20});
        auto* nestedGroup = nested->gameObject()->AddComponent<HorizontalLayoutGroup>();
        nestedGroup->SetChildControlWidth(true);
        nestedGroup->SetChildControlHeight(true);
        nestedItem = MakeRect(nested->gameObject(), "NestedItem", {0, 0, 10, 10});
        // A second child, so that the item has to share the width and a change in what it needs
        // can move both.
        MakeRect(nested->gameObject(), "NestedOther", {0, 0, 10, 10});
        Settle();
    }

    // The frame phases layout depends on; `between` plays a tween's part, after the
    // updates and before the late updates.
    void Frame(const std::function<void()>& between = {}) {
        // A fixed step keeps the frames alike from run to run.
        Time::BeginFrame(1.0f / 60.0f);
        scenes.RunStarts();
        scenes.RunUpdates();
        // An empty function tests as false, so plain frames skip this. Layout has to happen after
        // this point for a change made here to count in the same frame, which the growing icon
        // test checks.
        if (between) between();
        scenes.RunLateUpdates();
        // Destroys come last; Build depends on one frame being enough to remove the old panel.
        scenes.ProcessDestroys();
    }
    // Frames until a frame lays nothing out (a change is checked by one more frame).
    void Settle() {
        // The counter is only compared with its value before the frame. A panel at rest returns
        // after one frame; after a change it takes at least two, one that rebuilds and one that
        // does not. Five rebuilding frames in a row are taken as a layout that keeps disturbing
        // itself.
        for (int i = 0; i < 5; ++i) {
            long before = LayoutRebuilder::FrameRebuildCount();
            Frame();
            if (LayoutRebuilder::FrameRebuildCount() == before) return;
        }
        // FAIL returns from this function only, so the calling test carries on with the failure
        // recorded.
        FAIL() << "the layout never settled";
    }
    std::vector<LayoutRebuildRectState> State() const {
        std::vector<LayoutRebuildRectState> state;
        // Starts at the canvas, so the snapshot covers the holder and both roots, not just the
        // part a test touches.
        LayoutRebuildCollect(canvas->transform(), state);
        return state;
    }
    // What laying everything out from scratch gives, the state left as it was.
    std::vector<LayoutRebuildRectState> FullRebuildState() {
        // This lays out the live panel, so the snapshot to compare with has to be taken before the
        // call. The column goes first because it sizes the card, and the nested root is stretched
        // over the card; the other way round it would be laid out for an old size.
        LayoutRebuilder::Rebuild(*column);
        LayoutRebuilder::Rebuild(*nested);
        return State();
    }
};

TEST_F(LayoutRebuildTest, AnUntouchedLayoutIsNotLaidOutAgain) {
    // SetUp ended with Settle, so this is a state that one more frame has already left alone.
    const std::vector<LayoutRebuildRectState> settled = State();
    const long before = LayoutRebuilder::FrameRebuildCount();
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(LayoutRebuilder::FrameRebuildCount(), before);
    EXPECT_EQ(State(), settled);
    EXPECT_EQ(FullRebuildState(), settled) << "the settled layout is what a full layout gives";
}

TEST_F(LayoutRebuildTest, EachKindOfChangeIsLaidOutInTheFrameItHappens) {
    struct Case {
        const char* what;
        // The change receives the fixture and reads its members when it runs, which is after Build
        // has replaced them.
        std::function<void(LayoutRebuildTest&)> change;
    };
    const Case cases[] = {
        {"a controlled child's preferred width", [](LayoutRebuildTest& t) { t.iconElement->SetPreferredWidth(100); }},
        {"a child's size a group does not control",
         [](LayoutRebuildTest& t) {
             // Giving up control of the height is a change of its own, so it is settled first.
             // What the test then counts comes from the icon's new height of 90 alone.
             t.rowGroup->SetChildControlHeight(false);
             t.Settle();
             t.icon->SetSizeDelta({64, 90});
         }},
        {"a child's pivot", [](LayoutRebuildTest& t) { t.cells[2]->SetPivot({0, 1}); }},
        {"a child's anchors", [](LayoutRebuildTest& t) { t.nested->SetAnchorMax({0.5f, 1}); }},
        {"a child added", [](LayoutRebuildTest& t) { t.MakeRect(t.row->gameObject(), "Added", {0, 0, 30, 30}); }},
        {"a child taken out", [](LayoutRebuildTest& t) { t.icon->SetParent(t.holder); }},
        {"children reordered", [](LayoutRebuildTest& t) { t.label->SetAsFirstSibling(); }},
        {"a child switched on", [](LayoutRebuildTest& t) { t.spare->gameObject()->SetActive(true); }},
        {"a child switched off", [](LayoutRebuildTest& t) { t.picture->gameObject()->SetActive(false); }},
        {"a child left out of the layout", [](LayoutRebuildTest& t) { t.iconElement->SetIgnoreLayout(true); }},
        {"a layout element disabled", [](LayoutRebuildTest& t) { t.iconElement->SetEnabled(false); }},
        {"a layout element added",
         [](LayoutRebuildTest& t) { t.picture->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(300); }},
        {"a group's spacing", [](LayoutRebuildTest& t) { t.columnGroup->SetSpacing(30); }},
        {"a group's padding", [](LayoutRebuildTest& t) { t.rowGroup->SetPadding({5, 5, 12, 12}); }},
        {"a group's alignment", [](LayoutRebuildTest& t) { t.gridGroup->SetChildAlignment(TextAnchor::UpperRight); }},
        {"a grid's cell size", [](LayoutRebuildTest& t) { t.gridGroup->SetCellSize({200, 80}); }},
        {"a fitter's mode",
         [](LayoutRebuildTest& t) { t.columnFitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize); }},
        {"a text", [](LayoutRebuildTest& t) { t.labelText->SetText("A much longer label"); }},
        {"a font size", [](LayoutRebuildTest& t) { t.title->SetFontSize(56); }},
        {"a wrap width", [](LayoutRebuildTest& t) { t.column->SetSizeDelta({-700, t.column->SizeDelta().y}); }},
        {"a picture's sprite",
         [](LayoutRebuildTest& t) { t.picture->SetSprite(Sprite::Create(Texture::CreateSolid(200, 120, Color::White()))); }},
        {"the root's parent resized", [](LayoutRebuildTest& t) { t.holder->SetSizeDelta({600, 900}); }},
        {"a placed child moved from outside", [](LayoutRebuildTest& t) { t.cells[1]->SetLocalPosition({3, 4, 0}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new panel for each case, so that no change builds on an earlier one.
        Build();
        c.change(*this);
        // Taken after the change but before the frame, so a difference can only come from layout
        // and not from the change's own write. For the cell moved to (3, 4), this snapshot holds
        // (3, 4) and the next one shows the grid putting it back.
        const std::vector<LayoutRebuildRectState> before = State();
        const long rebuilds = LayoutRebuilder::FrameRebuildCount();
        Frame();
        EXPECT_GT(LayoutRebuilder::FrameRebuildCount(), rebuilds) << "laid out in the same frame";
        const std::vector<LayoutRebuildRectState> after = State();
        EXPECT_NE(after, before) << "the change moved something";
        EXPECT_EQ(FullRebuildState(), after) << "the same as laying everything out";
        // One frame has to be enough: a layout that needed a second pass to reach its final place
        // would differ from the snapshot here.
        Settle();
        EXPECT_EQ(State(), after) << "later frames change nothing more";
    }
}

TEST_F(LayoutRebuildTest, ChangesDeepInANestedLayoutReachItsRoot) {
    // Below the nested root's item: a group of its own, then a leaf two levels down.
    auto* inner = nestedItem->gameObject()->AddComponent<VerticalLayoutGroup>();
    // The chain is the nested root, its item, the box, then the leaf. Each level has a group, so a
    // new width at the leaf has to pass through two groups before it reaches the root.
    inner->SetChildControlHeight(true);
    RectTransform* box = MakeRect(nestedItem->gameObject(), "Box", {0, 0, 10, 10});
    box->gameObject()->AddComponent<HorizontalLayoutGroup>()->SetChildControlWidth(true);
    RectTransform* leaf = MakeRect(box->gameObject(), "Leaf", {0, 0, 10, 10});
    auto* leafElement = leaf->gameObject()->AddComponent<LayoutElement>();
    leafElement->SetMinWidth(40);
    RectTransform* late = MakeRect(box->gameObject(), "Late", {0, 0, 10, 10});
    late->gameObject()->AddComponent<LayoutElement>()->SetMinWidth(70);
    // Switched off before settling, so its minimum of 70 first counts when the second case turns
    // it on.
    late->gameObject()->SetActive(false);
    Settle();
    // The search upwards stops at the nested root because the card above it has no group. If it
    // went on to the column, the cases below would test a different path, so the test ends here
    // when this fails.
    ASSERT_EQ(LayoutRebuilder::LayoutRoot(*leaf), nested);

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // Unlike the test above, the panel is not rebuilt between cases: the second starts with the
    // leaf at 90, and the third with both children switched on.
    const Case cases[] = {
        {"a leaf resized", [&] { leafElement->SetMinWidth(90); }},
        {"a leaf switched on", [&] { late->gameObject()->SetActive(true); }},
        {"the leaf's branch switched off and on", [&] {
             // The frame in the middle lets the layout without the branch take effect. Otherwise
             // off and on would fall within one frame and might cancel out. The leaf also goes
             // from 90 to 120, so its return has a result to show.
             box->gameObject()->SetActive(false);
             Frame();
             box->gameObject()->SetActive(true);
             leafElement->SetMinWidth(120);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        // As above, the change itself is already in this snapshot, so only what the frame does can
        // make the next one differ.
        const std::vector<LayoutRebuildRectState> before = State();
        Frame();
        const std::vector<LayoutRebuildRectState> after = State();
        EXPECT_NE(after, before);
        EXPECT_EQ(FullRebuildState(), after);
        Settle();
    }
}

TEST_F(LayoutRebuildTest, OnlyInputThatMovesEveryFrameKeepsALayoutBusy) {
    // A badge left out of the row's layout, bobbing as an animation would: no layout
    // reads it, so nothing is laid out again.
    RectTransform* badge = MakeRect(row->gameObject(), "Badge", {0, 0, 20, 20});
    badge->gameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    Settle();
    long before = LayoutRebuilder::FrameRebuildCount();
    for (int i = 0; i < 10; ++i) {
        // Moved between the updates and the late updates, the point at which a change still
        // reaches the same frame's layout. Position and scale are both tried, and the counter may
        // not rise once in ten frames.
        Frame([&] {
            badge->SetAnchoredPosition({0, static_cast<float>(i)});
            badge->SetLocalScale({1.0f + 0.01f * i, 1, 1});
        });
    }
    EXPECT_EQ(LayoutRebuilder::FrameRebuildCount(), before);

    // A growing icon is read by the row and the column: laid out every frame it grows,
    // each time with the full layout's result.
    for (int i = 0; i < 10; ++i) {
        // Read again for each frame, so that every frame must rebuild by itself; one total over
        // the loop could hide a frame that was missed. The heights run from 68 to 104 in steps of
        // 4, and the first already differs from the 64 set in Build.
        before = LayoutRebuilder::FrameRebuildCount();
        Frame([&] { iconElement->SetPreferredHeight(68.0f + 4.0f * i); });
        EXPECT_GT(LayoutRebuilder::FrameRebuildCount(), before) << "frame " << i;
        const std::vector<LayoutRebuildRectState> after = State();
        EXPECT_EQ(FullRebuildState(), after) << "frame " << i;
    }
}
