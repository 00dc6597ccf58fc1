/*
 * Plays a short conversation up to its menu of three and answers it by arrow keys, number keys,
 * Enter or mouse hover. Input is injected and then takes effect in the next Frame, after which the
 * tests read the highlighted button, the line the choice led to and the dimmer behind the menu.
 * Keys and pointer share one highlight, so Enter takes whichever button was lit last by either.
 */
#include "DialoguePanelWorld.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/dialogue/ResponseMenuKeys.h"
#include "ui/dialogue/UIResponseButton.h"
#include "ui/dialogue/UIResponseMenuPanel.h"
#include "ui/dialogue/UISubtitlePanel.h"
#include "ui/dialogue/UITypewriterEffect.h"

using namespace engine;

namespace {

using MenuKey = ResponseMenuKeys::Key;

// The panel world's menu of three ("Yes", "Maybe", "No"), answered by "Great.",
// "Think about it." and "Oh.".
struct ResponseMenuChoiceTest : DialoguePanelWorld {
    // Owned by the panel, and fetched again for each test after the panel has been built.
    UIResponseMenuPanel* menu = nullptr;

    void SetUp() override {
        DialoguePanelWorld::SetUp();
        engine::Input::Reset();
        Frame();
        menu = panel->responseMenu;
    }
    void TearDown() override {
        engine::Input::Reset();
        DialoguePanelWorld::TearDown();
    }
    // Brings the conversation to the open menu. Two lines are spoken before it and each takes two
    // taps, which makes four. The ASSERT macros return from the function they stand in, so this
    // helper has to return void.
    void ToMenu() {
        ASSERT_TRUE(system.StartConversation("Test"));
        Frame();
        for (int i = 0; i < 4; ++i) TapScreen();
        ASSERT_TRUE(panel->IsShowingResponses());
        Frame();
    }
    // The number matters only for MenuKey::Number and counts the choices from 1.
    void Press(MenuKey key, int number = 0) {
        ResponseMenuKeys::Inject({key, number});
        Frame();
    }
    // Throws for an index past the active buttons, so a menu with too few choices fails the test
    // at once.
    UIResponseButton* ButtonAt(std::size_t index) const { return menu->ActiveButtons().at(index); }
    // Needs a running conversation, because the state is dereferenced without a null check.
    std::string Line() const { return system.CurrentConversationState()->subtitle.formattedText; }
    Vector2 CentreOf(const UIResponseButton* button) const {
        return static_cast<RectTransform*>(button->transform())->CanvasRect().Center();
    }
};

} // namespace

TEST_F(ResponseMenuChoiceTest, ArrowsMoveAWrappingHighlightAndEnterTakesIt) {
    ToMenu();
    EXPECT_EQ(menu->HighlightedButton(), nullptr) << "nothing is lit until a key or the pointer asks";
    Press(MenuKey::Down);
    EXPECT_EQ(menu->HighlightedButton(), ButtonAt(0));
    EXPECT_TRUE(ButtonAt(0)->IsHighlighted());
    EXPECT_EQ(ButtonAt(0)->button->CurrentState(), Selectable::State::Highlighted);
    EXPECT_TRUE(ButtonAt(0)->highlight->ActiveSelf());
    // Up from index 0 wraps to 2, and the next Up moves to 1, which is "Maybe" and leads to "Think
    // about it."
    Press(MenuKey::Up);
    EXPECT_EQ(menu->HighlightedButton(), ButtonAt(2)) << "up from the top wraps to the bottom";
    EXPECT_FALSE(ButtonAt(0)->IsHighlighted());
    Press(MenuKey::Up);
    EXPECT_EQ(menu->HighlightedButton(), ButtonAt(1));

    // Enter reaches the continue keys too; it takes the choice and leaves the answer typing.
    DialogueContinueKeys::InjectPress();
    Press(MenuKey::Submit);
    EXPECT_FALSE(panel->IsShowingResponses());
    EXPECT_EQ(Line(), "Think about it.");
    EXPECT_TRUE(panel->subtitlePanel->typewriter->IsPlaying());
}

TEST_F(ResponseMenuChoiceTest, NumberKeysTakeTheNthChoice) {
    struct Case {
        int number;
        const char* answer; // null: no such choice, the menu stays
    };
    for (const Case& c : {Case{1, "Great."}, Case{2, "Think about it."}, Case{3, "Oh."}, Case{4, nullptr}, Case{9, nullptr}}) {
        SCOPED_TRACE(c.number);
        ToMenu();
        Press(MenuKey::Number, c.number);
        if (c.answer) EXPECT_EQ(Line(), c.answer);
        else EXPECT_TRUE(panel->IsShowingResponses());
        // Ends the conversation whether or not a choice was taken, and the frames after it let the
        // panel settle before the next round starts again from the first line.
        system.StopConversation();
        Frames(3);
    }
}

TEST_F(ResponseMenuChoiceTest, ADisabledChoiceIsNeitherLitNorTakenByKey) {
    // The handler receives the response list by reference before the buttons are made, so
    // switching off index 1 here disables "Maybe" in the menu itself.
    Connection disable = system.OnConversationResponseMenu().Subscribe(
        [](std::vector<dialogue::Response>& responses) { responses[1].enabled = false; });
    ToMenu();
    // A disabled choice keeps its number. If it were skipped in the count, 2 would take "No" and
    // close the menu.
    Press(MenuKey::Number, 2);
    EXPECT_TRUE(panel->IsShowingResponses());
    Press(MenuKey::Down);
    Press(MenuKey::Down);
    EXPECT_EQ(menu->HighlightedButton(), ButtonAt(2)) << "the arrows pass over it";
    // Asking for the disabled button directly is refused as well, and the light stays where it
    // was.
    menu->Highlight(ButtonAt(1));
    EXPECT_EQ(menu->HighlightedButton(), ButtonAt(2));
    Press(MenuKey::Submit);
    EXPECT_EQ(Line(), "Oh.");
}

TEST_F(ResponseMenuChoiceTest, KeysPressedBeforeTheMenuChooseNothingInIt) {
    ASSERT_TRUE(system.StartConversation("Test"));
    // Pressed while the first line shows, with no menu open. If the key were remembered, it would
    // choose "Yes" as soon as the menu appeared, so the menu must still be open and unlit at the
    // end.
    Press(MenuKey::Number, 1);
    Frames(2);
    for (int i = 0; i < 4; ++i) TapScreen();
    Frames(3);
    EXPECT_TRUE(panel->IsShowingResponses());
    EXPECT_EQ(menu->HighlightedButton(), nullptr);
}

TEST_F(ResponseMenuChoiceTest, TheMouseHoverLightsAButtonAndEnterTakesTheLitOne) {
    ToMenu();
    // The centre is in canvas units and can serve as a mouse position only because the world's
    // screen has the same size as its canvas.
    Input::InjectMouseMove(CentreOf(ButtonAt(2)));
    Frame();
    EXPECT_EQ(menu->HighlightedButton(), ButtonAt(2));
    EXPECT_EQ(ButtonAt(2)->button->CurrentState(), Selectable::State::Highlighted);
    // The same empty spot TapScreen uses, away from the menu's buttons.
    Input::InjectMouseMove({120.0f, 1000.0f});
    Frame();
    EXPECT_EQ(menu->HighlightedButton(), nullptr) << "leaving the button puts its light out";
    EXPECT_EQ(ButtonAt(2)->button->CurrentState(), Selectable::State::Normal);
    Input::InjectMouseMove(CentreOf(ButtonAt(0)));
    Frame();
    Press(MenuKey::Submit);
    EXPECT_EQ(Line(), "Great.");
}

TEST_F(ResponseMenuChoiceTest, TheStageDimsWhileAMenuShowsAndClearsAfter) {
    ASSERT_NE(menu->dimmer, nullptr);
    ASSERT_TRUE(system.StartConversation("Test"));
    // Gives a wrongly started fade time to show before the alpha is read.
    Frames(3);
    EXPECT_FLOAT_EQ(menu->dimmer->Alpha(), 0.0f) << "lines alone do not dim the stage";
    for (int i = 0; i < 4; ++i) TapScreen();
    // Four frames must be enough for the fade to end, since the alpha is compared with its final
    // value; a longer fade would need more frames here and after the choice.
    Frames(4);
    EXPECT_FLOAT_EQ(menu->dimmer->Alpha(), 1.0f);
    EXPECT_EQ(menu->dimmer->transform()->GetSiblingIndex(), 0) << "under everything else of the panel";
    Press(MenuKey::Number, 1);
    Frames(4);
    EXPECT_FLOAT_EQ(menu->dimmer->Alpha(), 0.0f);
}
