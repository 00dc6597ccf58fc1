/*
 * Tests panels that act on a group of things at once: a list whose children slide in one after
 * another, a menu that passes its opening and closing on to a panel, and a component that hides a
 * tree of canvases and later restores it. Much depends on when a call arrives. The list learns its
 * children's rest places from the layout group at the end of its first frame, so tests call it
 * before, during and after that frame. Small helper components make such a call at a fixed moment
 * or record the calls they receive.
 */
#include "UIWorld.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/LogCapture.h"
#include "ui/HideAllCanvas.h"
#include "ui/IHidableUI.h"
#include "ui/UILayoutGroupTransitionBehaviour.h"
#include "ui/UIMenuDefault.h"

using namespace engine;

namespace {

// Hides a list in the frame it starts, as a screen does on its first frame.
class HideOnStart : public Component {
public:
    // Must be set before activation, as Start() uses it without a check.
    UILayoutGroupTransitionBehaviour* target = nullptr;
    // Start() runs within the first frame, before the rest places are recorded at its end, so this
    // hide arrives too early to be carried out directly.
    void Start() override { target->Hide(true); }
};

// Records the calls a menu makes on its panel.
class RecordingPanel : public Component, public IHidableUI {
public:
    std::vector<std::string> calls;
    void Show() override { calls.push_back("show"); }
    // The two kinds of hide are recorded differently, so a test can tell an animated close from an
    // immediate one.
    void Hide(bool isImmediate) override { calls.push_back(isImmediate ? "hide now" : "hide"); }
};

} // namespace

// Holds a list of three children and the pointers needed to inspect them. Each test calls Build()
// itself, because the choice of an early hide has to be made before the list wakes.
struct LayoutTransitionTest : UIWorld {
    // Purely horizontal, while the layout stacks vertically, so a shift by this offset cannot be
    // mistaken for a neighbour's place.
    static constexpr Vector2 OFFSET{-300.0f, 0.0f};
    UILayoutGroupTransitionBehaviour* list = nullptr;
    std::vector<RectTransform*> children;

    // Three 100-high buttons stacked by a vertical layout group.
    void Build(bool hideOnStart) {
        GameObject* object = MakeInactive("List");
        // The cast is valid because MakeInactive() gives its objects a RectTransform. The size set
        // there is replaced by that of the list.
        auto* rect = static_cast<RectTransform*>(object->transform());
        rect->SetSizeDelta({400.0f, 600.0f});
        auto* layout = object->AddComponent<VerticalLayoutGroup>();
        layout->SetSpacing(20.0f);
        // Keeps the children at their own height of 100; with the spacing of 20, neighbouring rest
        // places lie 120 apart.
        layout->SetChildControlHeight(false);
        for (int i = 0; i < 3; ++i) {
            auto* child = object->CreateChild("Button" + std::to_string(i))->AddComponent<RectTransform>();
            child->SetSizeDelta({400.0f, 100.0f});
            child->gameObject()->AddComponent<Image>();
            // The layout element lets the transition take a child out of the layout while it
            // moves, and the canvas group carries its alpha and touch blocking.
            child->gameObject()->AddComponent<LayoutElement>();
            child->gameObject()->AddComponent<CanvasGroup>();
            children.push_back(child);
        }
        list = object->AddComponent<UILayoutGroupTransitionBehaviour>();
        list->layoutGroupChildren = children;
        list->moveOffset = OFFSET;
        list->moveDuration = 0.2f;
        // Child i starts at i * 0.1 s and moves for 0.2 s, so the three finish at 0.2, 0.3 and 0.4
        // s. The frame counts in the tests follow from this.
        list->moveDelay = 0.1f;
        if (hideOnStart) object->AddComponent<HideOnStart>()->target = list;
        object->SetActive(true);
    }
    CanvasGroup* Group(int i) { return children[i]->gameObject()->GetComponent<CanvasGroup>(); }
    LayoutElement* Element(int i) { return children[i]->gameObject()->GetComponent<LayoutElement>(); }
};

TEST_F(LayoutTransitionTest, HideInTheFirstFrameStillEndsWithEveryChildHidden) {
    Build(true);
    // The first frame records the rest places, and the frames after it leave room for the
    // postponed hide.
    Frames(3);
    ASSERT_TRUE(list->IsInitialised());
    const std::vector<Vector2>& rest = list->ButtonAnchoredPositions();
    // Fatal on a wrong size, since the lines below index three entries.
    ASSERT_EQ(rest.size(), 3u);
    EXPECT_NE(rest[0], rest[1]) << "the places the layout group gave, recorded at the end of the first frame";
    for (int i = 0; i < 3; ++i) {
        // Equality with rest plus offset also shows that the rest places were recorded before the
        // children were moved, not after.
        EXPECT_EQ(children[i]->AnchoredPosition(), rest[i] + OFFSET) << i;
        EXPECT_EQ(Group(i)->Alpha(), 0.0f) << i;
        EXPECT_FALSE(Group(i)->BlocksRaycasts()) << i;
        EXPECT_TRUE(Element(i)->IgnoreLayout()) << i;
    }
}

TEST_F(LayoutTransitionTest, ShowStaggersTheChildrenAndGivesThemBackToTheLayout) {
    Build(true);
    Frames(3);
    std::vector<Vector2> rest = list->ButtonAnchoredPositions();
    int shows = 0;
    Connection onShow = list->OnShow.Subscribe([&] { ++shows; });

    list->Show();
    EXPECT_EQ(shows, 1);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Group(i)->BlocksRaycasts()) << "blocking again at once";
    // At 0.1 s the first child is halfway through its 0.2 s.
    Frame(); // 0.1 s: the first is on its way, the third (starting at 0.2 s) has not moved
    EXPECT_NE(children[0]->AnchoredPosition(), rest[0] + OFFSET);
    EXPECT_GT(Group(0)->Alpha(), 0.0f);
    EXPECT_EQ(children[2]->AnchoredPosition(), rest[2] + OFFSET);
    EXPECT_EQ(Group(2)->Alpha(), 0.0f);
    EXPECT_TRUE(Element(0)->IgnoreLayout()) << "left to the animation until the whole show is done";

    // Brings the total to 0.5 s, past the last child's end at 0.4 s, after which the layout takes
    // the children back.
    Frames(4);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(children[i]->AnchoredPosition(), rest[i]) << i;
        EXPECT_EQ(Group(i)->Alpha(), 1.0f) << i;
        EXPECT_FALSE(Element(i)->IgnoreLayout()) << i;
    }
}

TEST_F(LayoutTransitionTest, AnimatedHideRaisesOnHideAndEndsHidden) {
    Build(false);
    // Steps past the end of the first frame, so the list knows its rest places and the hide need
    // not wait.
    Frames(2);
    std::vector<Vector2> rest = list->ButtonAnchoredPositions();
    int hides = 0;
    Connection onHide = list->OnHide.Subscribe([&] { ++hides; });
    list->Hide(false);
    EXPECT_EQ(hides, 1) << "initialised: the hide starts at once";
    // 0.5 s covers the whole staggered hide, which ends at 0.4 s.
    Frames(5);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(children[i]->AnchoredPosition(), rest[i] + OFFSET) << i;
}

TEST_F(LayoutTransitionTest, ShowBeforeTheRestPlacesAreKnownWaitsForThem) {
    Build(false);
    list->Show(); // before the component's first frame
    // One frame goes to recording the rest places; the other five give 0.5 s for a show that needs
    // 0.4 s.
    Frames(6);
    ASSERT_TRUE(list->IsInitialised());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(children[i]->AnchoredPosition(), list->ButtonAnchoredPositions()[i]) << i;
        EXPECT_EQ(Group(i)->Alpha(), 1.0f) << i;
    }
}

TEST_F(UIWorld, MenuDefaultAnimatesItsPanelAndItsBackButtonGoesBack) {
    GameObject* object = MakeInactive("Menu");
    auto* panel = object->AddComponent<RecordingPanel>();
    auto* back = object->CreateChild("Back")->AddComponent<Button>();
    auto* menu = object->AddComponent<UIMenuDefault>();
    menu->backButton = back;
    object->SetActive(true);
    // The test never assigns this field: the menu finds the panel on its own object.
    EXPECT_EQ(menu->hidableUI, panel);

    menu->Show(true);
    // The press goes through the menu's back handling: the controller pops the menu, which closes
    // it and hides the panel with animation.
    back->Press();
    EXPECT_EQ(panel->calls, (std::vector<std::string>{"show", "hide"}));
    EXPECT_EQ(ui->PeekMenu(), nullptr);

    // Toggling the object must leave the button connected. The second round adds one show and one
    // hide, so four calls in total; a lost listener would leave three.
    object->SetActive(false);
    object->SetActive(true);
    menu->Show(true);
    back->Press();
    EXPECT_EQ(panel->calls.size(), 4u) << "the listener is added again, not twice";
}

struct HideAllCanvasTest : UIWorld {
    // Adds a canvas as a child of the given parent, so tests can nest canvases to any depth.
    Canvas* AddCanvas(GameObject* parent, const std::string& name) {
        GameObject* object = parent->CreateChild(name);
        object->AddComponent<RectTransform>();
        return object->AddComponent<Canvas>();
    }
};

TEST_F(HideAllCanvasTest, HidesAllButTheResumeCanvasAndRestoresThem) {
    GameObject* rootObject = MakeInactive("Root");
    Canvas* root = rootObject->AddComponent<Canvas>();
    Canvas* shown = AddCanvas(rootObject, "Shown");
    Canvas* off = AddCanvas(rootObject, "Off");
    // Switched off before the hider wakes. Restoring must bring back this state and not simply
    // enable everything.
    off->SetEnabled(false);
    // Nested under "Shown" rather than directly under the root, so the collected list has to reach
    // deeper than the root's children.
    Canvas* resumeCanvas = AddCanvas(shown->gameObject(), "Resume");
    auto* resume = resumeCanvas->gameObject()->AddComponent<Button>();
    auto* hider = rootObject->AddComponent<HideAllCanvas>();
    hider->rootCanvas = root;
    hider->currentCanvas = resumeCanvas;
    hider->resumeButton = resume;
    rootObject->SetActive(true);
    Frame();
    // Root, Shown, Off and Resume. A wrong count stops the test before the first entry is read.
    ASSERT_EQ(hider->CanvasList().size(), 4u);
    EXPECT_EQ(hider->CanvasList()[0].Get(), root) << "the root's own canvas first";
    EXPECT_FALSE(resumeCanvas->Enabled());

    root->SetEnabled(false); // whatever the first canvas is, Hide leaves it
    hider->Hide();
    EXPECT_FALSE(root->Enabled());
    EXPECT_FALSE(shown->Enabled());
    EXPECT_FALSE(off->Enabled());
    EXPECT_TRUE(resumeCanvas->Enabled());
    // If a second call recorded the states afresh, it would note "Shown" as off, and pressing
    // resume could no longer bring it back.
    hider->Hide(); // twice: the real states are kept

    testing_support::LogCapture log;
    resume->Press();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Resume canvas"));
    // Still off, as the test left it: restoring passes over the first canvas just as hiding does.
    EXPECT_FALSE(root->Enabled());
    EXPECT_TRUE(shown->Enabled());
    EXPECT_FALSE(off->Enabled());
    EXPECT_FALSE(resumeCanvas->Enabled());
}
