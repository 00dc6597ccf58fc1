/*
 * Drives three kinds of overlay through showing and closing in a headless world and checks what a
 * player would notice: canvas, alpha, touch blocking, panel place and the moment the events fire.
 * Time moves only when a test steps frames, so each expectation belongs to a known point of an
 * animation. Objects are built inactive, given their fields and then activated, because the
 * components take their hidden state from those fields as they wake or start. The popup and fade
 * overlays go through the controller's stack with Show(true) and Back(), while the sliding one is
 * told directly to Show() and Hide().
 */
#include "UIWorld.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/UIOverlayAnimation.h"
#include "ui/UIOverlayDefault.h"
#include "ui/UIOverlayFade.h"

using namespace engine;

// Frames of 0.125 s add up exactly, so "before" and "after" 0.3 s are clear-cut.
constexpr float STEP = 0.125f;

// The popup's events and the panel's scale at opening go into one journal, so a test can check
// order as well as count.
struct OverlayDefaultTest : UIWorld {
    UIOverlayDefault* overlay = nullptr;
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    RectTransform* panel = nullptr;
    std::vector<std::string> journal;

    void SetUp() override {
        UIWorld::SetUp();
        // Inactive until line-up of the fields below is complete; waking earlier would leave the
        // overlay without its panel, canvas and group.
        GameObject* object = MakeInactive("Popup");
        canvas = object->AddComponent<Canvas>();
        group = object->AddComponent<CanvasGroup>();
        panel = object->CreateChild("Panel")->AddComponent<RectTransform>();
        overlay = object->AddComponent<UIOverlayDefault>();
        overlay->panelImageTransform = panel;
        overlay->canvas = canvas;
        overlay->canvasGroup = group;
        object->SetActive(true);
        // The scale is written as text at the moment of the event, which shows whether the
        // animation had already moved the panel. Subscribing comes after activation, and a later
        // disable drops both subscriptions.
        overlay->OnOpen.Subscribe([this] { journal.push_back("open at scale " + std::to_string(panel->LocalScale().x)); })
            .Release();
        overlay->OnClose.Subscribe([this] { journal.push_back("close"); }).Release();
    }
};

TEST_F(OverlayDefaultTest, StartsHidden) {
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(group->BlocksRaycasts());
    EXPECT_FALSE(canvas->Enabled());
    EXPECT_EQ(panel->LocalScale(), Vector3::Zero());
}

TEST_F(OverlayDefaultTest, OpenRaisesOnOpenBeforeTheAnimationAndScalesInOnUnscaledTime) {
    // With a time scale of 0 an animation on scaled time would never advance, so the movement
    // checked below must come from unscaled time.
    Time::SetTimeScale(0.0f);
    overlay->Show(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"open at scale 0.000000"}));
    EXPECT_TRUE(canvas->Enabled());
    EXPECT_EQ(group->Alpha(), 1.0f);
    EXPECT_TRUE(group->BlocksRaycasts());

    Frame(STEP);
    EXPECT_GT(panel->LocalScale().x, 0.0f) << "runs although the game's time is stopped";
    // Three frames in all make 0.375 s, past the 0.3 s of the animation, so the scale must be
    // exactly one.
    Frames(2, STEP);
    EXPECT_EQ(panel->LocalScale(), Vector3::One());

    overlay->Open(); // already open: ignored
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(OverlayDefaultTest, OnCloseOnlyWhenTheCloseAnimationHasFinished) {
    overlay->Show(true);
    // Lets the opening finish, so that the close starts from full scale and the journal can be
    // cleared of the open entry.
    Frames(3, STEP);
    journal.clear();

    overlay->Back();
    EXPECT_FALSE(group->BlocksRaycasts()) << "touches pass at once";
    EXPECT_TRUE(journal.empty()) << "not when Close() is called";
    // Canvas and event have to hold out here: 0.25 s is still short of 0.3 s. The next frame
    // crosses it.
    Frames(2, STEP); // 0.25 s
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(canvas->Enabled());
    Frame(STEP); // 0.375 s
    EXPECT_EQ(journal, (std::vector<std::string>{"close"}));
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(canvas->Enabled());
    EXPECT_EQ(panel->LocalScale(), Vector3::Zero());

    overlay->Close(); // already closed: ignored
    // Half a second is long enough for a second close animation to finish, so a repeated close
    // event would show up in the count.
    Frames(4, STEP);
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(OverlayDefaultTest, ReopeningInterruptsTheCloseFromWhereItWas) {
    overlay->Show(true);
    Frames(3, STEP);
    overlay->Back();
    Frame(STEP);
    float midway = panel->LocalScale().x;
    // Guards the test itself: if the close had not moved the panel yet, reopening would interrupt
    // nothing and the checks below would prove little.
    ASSERT_NE(midway, 1.0f); // the in-back ease swells a little before it shrinks
    overlay->Show(true);
    // Four frames are 0.5 s. The interrupted close had only about 0.175 s left, so if it were
    // still running it would have raised its event by now.
    Frames(4, STEP);
    EXPECT_EQ(panel->LocalScale(), Vector3::One());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "close"), 0) << "the killed close never completes";
}

// The handlers added in SetUp() do not survive a disable. Anything that toggles such an overlay
// and still wants its events must subscribe again after enabling it.
TEST_F(OverlayDefaultTest, DisablingDropsSubscribers) {
    overlay->gameObject()->SetActive(false);
    overlay->gameObject()->SetActive(true);
    journal.clear();
    overlay->Show(true);
    Frames(3, STEP);
    overlay->Back();
    Frames(3, STEP);
    EXPECT_TRUE(journal.empty());
}

// Uses the plain world because this overlay needs just a canvas group, with no panel or canvas of
// its own.
TEST_F(UIWorld, OverlayFadeFadesAndClosesAfterTheFade) {
    GameObject* object = MakeInactive("Fade");
    auto* group = object->AddComponent<CanvasGroup>();
    auto* overlay = object->AddComponent<UIOverlayFade>();
    overlay->canvasGroup = group;
    object->SetActive(true);
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(group->BlocksRaycasts());
    int closes = 0;
    overlay->OnClose.Subscribe([&] { ++closes; }).Release();

    overlay->Show(true);
    EXPECT_TRUE(group->BlocksRaycasts());
    Frames(3, STEP);
    EXPECT_EQ(group->Alpha(), 1.0f);

    overlay->Back();
    EXPECT_FALSE(group->BlocksRaycasts());
    // The same bracket as for the popup: no close event at 0.25 s, exactly one at 0.375 s.
    Frames(2, STEP);
    EXPECT_EQ(closes, 0);
    Frame(STEP);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(group->Alpha(), 0.0f);
}

struct OverlayAnimationTest : UIWorld {
    // Non-zero on both axes, so a hidden place computed from the origin instead of from the rest
    // position would fail.
    static constexpr Vector2 REST{100.0f, 50.0f};

    // Builds a sliding overlay and hands its parts back through the reference parameters. The rest
    // position and the blocker's colour are set before activation, since the overlay later returns
    // to both.
    UIOverlayAnimation* Make(UIOverlayAnimation::SlideDirection direction, Canvas*& canvas, Image*& blocker,
                             RectTransform*& panel) {
        GameObject* object = MakeInactive("Slide");
        canvas = object->AddComponent<Canvas>();
        RectTransform* blockerRect = object->CreateChild("Blocker")->AddComponent<RectTransform>();
        blocker = blockerRect->gameObject()->AddComponent<Image>();
        // An alpha below one tells "restored to the authored value" apart from "faded to fully
        // opaque".
        blocker->SetColor({0.0f, 0.0f, 0.0f, 0.6f});
        panel = object->CreateChild("Panel")->AddComponent<RectTransform>();
        panel->SetAnchoredPosition(REST);
        auto* slide = object->AddComponent<UIOverlayAnimation>();
        slide->canvas = canvas;
        slide->blockRaycastImage = blocker;
        slide->overlayPanelRectTransform = panel;
        // Exactly two frames of 0.125 s, so a slide is complete after Frames(2, STEP).
        slide->showDuration = 0.25f;
        slide->slideDirection = direction;
        object->SetActive(true);
        return slide;
    }
};

TEST_F(OverlayAnimationTest, HidesOneScreenAwayAndSlidesBackToRest) {
    using Dir = UIOverlayAnimation::SlideDirection;
    struct Case {
        Dir direction;
        Vector2 hidden;
    };
    // Horizontal directions shift by the screen's width and vertical ones by its height, with the
    // other axis kept. LEFT gives x = 100 - 1920 = -1820 and UP gives y = 50 - 1080 = -1030.
    const std::vector<Case> cases = {
        {Dir::LEFT, {100.0f - 1920.0f, 50.0f}},
        {Dir::RIGHT, {100.0f + 1920.0f, 50.0f}},
        {Dir::UP, {100.0f, 50.0f - 1080.0f}},
        {Dir::DOWN, {100.0f, 50.0f + 1080.0f}},
    };
    for (const Case& c : cases) {
        Canvas* canvas;
        Image* blocker;
        RectTransform* panel;
        UIOverlayAnimation* slide = Make(c.direction, canvas, blocker, panel);
        Frame(STEP); // starts: hidden at once
        // The direction's number is added to the message because all cases share this line.
        EXPECT_EQ(panel->AnchoredPosition(), c.hidden) << static_cast<int>(c.direction);
        EXPECT_EQ(blocker->Alpha(), 0.0f);
        EXPECT_FALSE(canvas->Enabled());

        slide->Show();
        EXPECT_TRUE(canvas->Enabled());
        Frames(4, STEP); // 0.5 s: the slide (0.25 s) and the blocker's fade are done
        EXPECT_EQ(panel->AnchoredPosition(), REST);
        EXPECT_FLOAT_EQ(blocker->Alpha(), 0.6f) << "back to its authored alpha";

        slide->Hide(false);
        // These two frames cover the slide alone; the blocker's fade follows it and gets the next
        // four.
        Frames(2, STEP);
        EXPECT_EQ(panel->AnchoredPosition(), c.hidden);
        EXPECT_FLOAT_EQ(blocker->Alpha(), 0.6f) << "the blocker fades only once the panel is away";
        Frames(4, STEP);
        EXPECT_EQ(blocker->Alpha(), 0.0f);
        EXPECT_FALSE(canvas->Enabled());
        // Destruction takes effect with the frame that follows, so the next case starts without
        // this overlay.
        GameObject::Destroy(slide->gameObject());
        Frame(STEP);
    }
}

TEST_F(OverlayAnimationTest, OffsetIsOneScreenInCanvasUnitsOnAnySizeOfWindow) {
    // Set before the overlay is built. At a scale of 0.5, 960 pixels / 0.5 = 1920 canvas units,
    // the same offset as on the full-size screen.
    Screen::SetSize(960, 540); // half the reference: the canvas scales by 0.5
    Canvas* canvas;
    Image* blocker;
    RectTransform* panel;
    UIOverlayAnimation* slide = Make(UIOverlayAnimation::SlideDirection::LEFT, canvas, blocker, panel);
    EXPECT_EQ(slide->SlideOffset(), Vector2(-1920.0f, 0.0f)) << "960 pixels are 1920 canvas units here";
    // The screen size is shared state. The check above is an EXPECT, which does not leave the
    // test, so this reset is reached even when it fails.
    Screen::Reset();
}
