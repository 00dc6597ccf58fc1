/*
 * Sends touches, mouse moves and focus changes through the event system and checks which element
 * reacts. A press is tied to the element under it, and that element alone can receive the click
 * when the pointer is released. Canvas order, sibling order and canvas groups decide what the
 * raycast finds first. Other tests cover what ends a press early, such as a scroll drag, a
 * destroyed button or lost focus. Input takes effect when the world is stepped, so injected events
 * are followed by Step.
 */
#include "UITestWorld.h"

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIRaycaster.h"

using namespace engine;

namespace {

// Counts the clicks on one button. The listener captures this, so a counter must stay where it was
// made; its connection removes the listener when the counter goes out of scope.
struct ClickCounter {
    int clicks = 0;
    Connection connection;
    explicit ClickCounter(Button* button) : connection(button->OnClick().Subscribe([this] { ++clicks; })) {}
};

} // namespace

struct EventSystemTest : UITestWorld {
    // The image gives the raycast something to hit and the button something to tint. The area is
    // relative to the parent: a child at 50 in a parent at 600 starts at 650.
    Button* MakeButton(GameObject* parent, const std::string& name, Rect area) {
        RectTransform* rect = MakeRect(parent, name, area);
        rect->gameObject()->AddComponent<Image>();
        return rect->gameObject()->AddComponent<Button>();
    }
};

TEST_F(EventSystemTest, TouchGoesToTheTopMostElement) {
    // The first canvas made has the higher sort order, so it is on top despite its age.
    Canvas* top = MakeCanvas("Top", 5);
    Canvas* bottom = MakeCanvas("Bottom", 0);
    Button* under = MakeButton(bottom->gameObject(), "Under", {100, 100, 200, 200});
    Button* over = MakeButton(top->gameObject(), "Over", {150, 150, 200, 200});
    Button* parent = MakeButton(top->gameObject(), "Parent", {600, 100, 300, 300});
    Button* child = MakeButton(parent->gameObject(), "Child", {50, 50, 100, 100});
    Button* later = MakeButton(top->gameObject(), "LaterSibling", {1000, 100, 200, 200});
    Button* earlier = MakeButton(top->gameObject(), "EarlierSibling", {1000, 100, 200, 200});
    // This button was made last and would otherwise be on top. Moving it first shows that sibling
    // order decides, not the order of creation.
    earlier->transform()->SetAsFirstSibling();

    struct Case {
        Vector2 point;
        Button* expected;
    };
    const std::vector<Case> cases = {
        {{120, 120}, under},  // only the lower canvas is here
        {{200, 200}, over},   // both: the higher sort order wins
        {{660, 160}, child},  // a child draws over its parent
        {{610, 110}, parent}, // the parent outside its child
        {{1100, 200}, later}, // a later sibling draws over an earlier one
        {{1500, 500}, nullptr},
    };
    // Calls the raycaster directly, without pressing, so the cases cannot affect one another.
    for (const Case& c : cases) {
        UIRaycaster::Hit hit = UIRaycaster::Raycast(c.point);
        EXPECT_EQ(hit.object, c.expected ? c.expected->gameObject() : nullptr) << c.point;
    }
}

TEST_F(EventSystemTest, CanvasGroupThatDoesNotBlockLetsTheTouchThrough) {
    Canvas* canvas = MakeCanvas("Canvas");
    Button* behind = MakeButton(canvas->gameObject(), "Behind", {100, 100, 400, 400});
    RectTransform* panel = MakeRect(canvas->gameObject(), "Panel", {0, 0, 800, 800});
    panel->gameObject()->AddComponent<Image>(); // a full blocker image
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    ClickCounter counter(behind);

    Tap({200, 200});
    EXPECT_EQ(counter.clicks, 0) << "the panel's image blocks the button behind it";

    // The panel keeps its image and is still drawn in front, but the raycast now passes through it
    // to the button.
    group->SetBlocksRaycasts(false);
    Tap({200, 200});
    EXPECT_EQ(counter.clicks, 1);

    // A group's children inherit it, and a child group cannot turn blocking back on.
    RectTransform* inner = MakeRect(panel->gameObject(), "Inner", {0, 0, 800, 800});
    inner->gameObject()->AddComponent<Image>();
    // The new group would block by itself, yet the panel's setting still applies, so the next tap
    // reaches the button and makes two clicks.
    inner->gameObject()->AddComponent<CanvasGroup>();
    Tap({200, 200});
    EXPECT_EQ(counter.clicks, 2);

    // ... unless it ignores its parents.
    inner->gameObject()->GetComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    // Now the inner group's own blocking counts: it takes this tap, and the total stays at two.
    Tap({200, 200});
    EXPECT_EQ(counter.clicks, 2);
}

TEST_F(EventSystemTest, NonInteractableGroupDisablesButtonsBelow) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* panel = MakeRect(canvas->gameObject(), "Panel", {0, 0, 800, 800});
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    Button* button = MakeButton(panel->gameObject(), "Button", {100, 100, 200, 200});
    ClickCounter counter(button);
    // Set on the panel, not on the button, so the button has to take the groups above it into
    // account.
    group->SetInteractable(false);
    EXPECT_FALSE(button->IsInteractable());
    Tap({150, 150});
    EXPECT_EQ(counter.clicks, 0);
    group->SetInteractable(true);
    Tap({150, 150});
    EXPECT_EQ(counter.clicks, 1);
}

TEST_F(EventSystemTest, ClickOnlyWhenReleasedOverThePressedElement) {
    Canvas* canvas = MakeCanvas("Canvas");
    Button* a = MakeButton(canvas->gameObject(), "A", {100, 100, 200, 200});
    Button* b = MakeButton(canvas->gameObject(), "B", {400, 100, 200, 200});
    ClickCounter clicksA(a), clicksB(b);

    // The press belongs to A from here until the release. Moving over B changes only how A looks
    // and never hands the press on, so releasing over B clicks neither.
    Down({150, 150});
    EXPECT_TRUE(a->IsPressed());
    MoveTo({450, 150});
    EXPECT_FALSE(a->IsPressed()) << "dragged off, the press shows normal";
    EXPECT_FALSE(b->IsPressed()) << "the press stays with the element pressed";
    MoveTo({160, 160});
    EXPECT_TRUE(a->IsPressed()) << "and pressed again when the pointer returns";
    MoveTo({450, 150});
    Up({450, 150});
    EXPECT_FALSE(a->IsPressed());
    EXPECT_EQ(clicksA.clicks, 0);
    EXPECT_EQ(clicksB.clicks, 0);

    // Leaving and coming back before the release still clicks.
    Down({150, 150});
    MoveTo({450, 150});
    MoveTo({160, 160});
    Up({160, 160});
    EXPECT_EQ(clicksA.clicks, 1);
    EXPECT_EQ(clicksB.clicks, 0);
}

TEST_F(EventSystemTest, PressedStateTintsTheTargetGraphic) {
    Canvas* canvas = MakeCanvas("Canvas");
    Button* button = MakeButton(canvas->gameObject(), "Button", {100, 100, 200, 200});
    auto* image = button->gameObject()->GetComponent<Image>();
    image->SetColor({1.0f, 0.5f, 0.0f, 1.0f});
    ColorBlock colors;
    // With no fade, the tint reaches its target at once and can be compared exactly without
    // stepping through a transition.
    colors.fadeDuration = 0.0f;
    button->SetColors(colors);
    Down({150, 150});
    EXPECT_EQ(image->Tint(), colors.pressedColor);
    EXPECT_EQ(image->GetColor(), Color(1.0f, 0.5f, 0.0f, 1.0f)) << "the tint never overwrites the colour";
    Up({150, 150});
    EXPECT_EQ(image->Tint(), colors.normalColor);
    // Changing the state from code updates the tint straight away, with no pointer event or step
    // in between.
    button->SetInteractable(false);
    EXPECT_EQ(image->Tint(), colors.disabledColor);
}

TEST_F(EventSystemTest, DroppedConnectionRemovesTheListener) {
    Canvas* canvas = MakeCanvas("Canvas");
    Button* button = MakeButton(canvas->gameObject(), "Button", {100, 100, 200, 200});
    int kept = 0, dropped = 0;
    // The connection must be stored, as the listener lasts only as long as it does.
    Connection keep = button->OnClick().Subscribe([&] { ++kept; });
    {
        Connection temporary = button->OnClick().Subscribe([&] { ++dropped; });
        // Both listeners hear this tap. Leaving the block destroys the temporary connection, so
        // the next tap raises only kept, to 2.
        Tap({150, 150});
    }
    Tap({150, 150});
    EXPECT_EQ(kept, 2);
    EXPECT_EQ(dropped, 1);
    // Removes listeners even while their connections are still held: keep is alive here, but the
    // count no longer rises.
    button->RemoveAllListeners();
    Tap({150, 150});
    EXPECT_EQ(kept, 2);
}

TEST_F(EventSystemTest, DraggingAScrollViewCancelsTheButtonUnderThePointer) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* view = MakeRect(canvas->gameObject(), "View", {100, 100, 400, 400});
    view->gameObject()->AddComponent<Image>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    // The content is 1000 high in a view of 400, so its offset can run from -600 to 0, and it
    // starts at the lower limit.
    RectTransform* content = MakeRect(view->gameObject(), "Content", {0, -600, 400, 1000});
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    // On screen the item begins at 100 - 600 + 800 = 300, so a press at y 350 lands on it.
    Button* button = MakeButton(content->gameObject(), "Item", {0, 800, 400, 100});
    ClickCounter counter(button);

    Down({300, 350});
    EXPECT_TRUE(button->IsPressed());
    // Moving by 50 turns the press into a drag, and the content follows by the full distance, from
    // -600 to -550. The button loses the press, so the release cannot click it.
    MoveTo({300, 400});
    EXPECT_FALSE(button->IsPressed()) << "the drag took the pointer over";
    EXPECT_TRUE(scroll->IsDragging());
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, -550.0f);
    Up({300, 400});
    EXPECT_EQ(counter.clicks, 0);

    // Clamped: the content cannot be pulled past its top edge.
    Down({300, 250});
    // A drag of 750 from -550 would reach 200; clamping stops it at 0.
    MoveTo({300, 1000});
    Up({300, 1000});
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0.0f);
}

TEST_F(EventSystemTest, DestroyedPressTargetIsForgotten) {
    Canvas* canvas = MakeCanvas("Canvas");
    Button* button = MakeButton(canvas->gameObject(), "Button", {100, 100, 200, 200});
    Down({150, 150});
    GameObject::Destroy(button->gameObject());
    // Destroy only marks the object. Processing it here makes the button disappear between the
    // press and the release.
    scenes.ProcessDestroys();
    Up({150, 150}); // must not touch the destroyed button
    EXPECT_EQ(events->Pointer(0), nullptr);
}

TEST_F(EventSystemTest, TwoFingersPressTwoButtonsAtOnce) {
    Canvas* canvas = MakeCanvas("Canvas");
    Button* left = MakeButton(canvas->gameObject(), "Left", {100, 100, 200, 200});
    Button* right = MakeButton(canvas->gameObject(), "Right", {400, 100, 200, 200});
    ClickCounter clicksLeft(left), clicksRight(right);
    Input::InjectTouchDown({150, 150}, 1);
    // Each touch gets a step of its own, so finger 1 is down first and becomes the primary
    // pointer.
    Step();
    Input::InjectTouchDown({450, 150}, 2);
    Step();
    ASSERT_NE(events->Pointer(1), nullptr);
    ASSERT_NE(events->Pointer(2), nullptr);
    EXPECT_TRUE(events->Pointer(1)->primary);
    EXPECT_FALSE(events->Pointer(2)->primary);
    EXPECT_TRUE(left->IsPressed());
    EXPECT_TRUE(right->IsPressed());
    // The fingers lift in the opposite order, which shows that each release is matched to its
    // press by finger id.
    Input::InjectTouchUp({450, 150}, 2);
    Step();
    Input::InjectTouchUp({150, 150}, 1);
    Step();
    EXPECT_EQ(clicksLeft.clicks, 1);
    EXPECT_EQ(clicksRight.clicks, 1);
}

TEST_F(EventSystemTest, LostFocusCancelsThePressWithoutAClick) {
    Canvas* canvas = MakeCanvas("Canvas");
    Button* button = MakeButton(canvas->gameObject(), "Button", {100, 100, 200, 200});
    ClickCounter counter(button);
    Down({150, 150});
    // No release is ever sent: losing focus has to end the press by itself, and it must not count
    // as a click.
    Input::InjectFocus(false);
    Step();
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(counter.clicks, 0);
}

// Hovering follows a moving pointer at once; under a still pointer a button that moves
// away is noticed at the next look, a quarter of a second later at most.
TEST_F(EventSystemTest, HoverFollowsThePointerAndNoticesWhatMovesUnderAStillOne) {
    Canvas* canvas = MakeCanvas("Canvas");
    Button* left = MakeButton(canvas->gameObject(), "Left", {100, 100, 200, 200});
    Button* right = MakeButton(canvas->gameObject(), "Right", {500, 100, 200, 200});
    // The mouse moves with no button down, so hovering is tested apart from pressing.
    engine::Input::InjectMouseMove({150, 150});
    Step();
    EXPECT_TRUE(left->IsHovered());
    engine::Input::InjectMouseMove({550, 150});
    Step();
    EXPECT_FALSE(left->IsHovered());
    EXPECT_TRUE(right->IsHovered());

    // The button leaves from under the resting pointer.
    static_cast<RectTransform*>(right->transform())->SetAnchoredPosition({900, 100});
    // The pointer sends nothing more, so only the periodic look can notice the change. The loop
    // has to last longer than the wait between two looks.
    for (int frame = 0; frame < 16; ++frame) Step();
    EXPECT_FALSE(right->IsHovered());
}
