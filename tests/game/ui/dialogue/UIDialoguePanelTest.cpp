/*
 * Plays a real conversation through the dialogue panel and checks both what a player would see and
 * where the runtime stands. Tests open the "Test" conversation in the world that
 * DialoguePanelWorld builds, step time by hand in frames and act by tap, key press or direct call,
 * then compare the panel's widgets with the runtime's current entry. Typing speed decides the
 * expected counts, so the fixture fixes it before a test and clears the stored preferences after
 * it.
 */
#include "DialoguePanelWorld.h"

#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RichText.h"
#include "support/LogCapture.h"
#include "ui/dialogue/ReadingSettings.h"
#include "ui/dialogue/UIResponseButton.h"
#include "ui/dialogue/UIResponseMenuPanel.h"
#include "ui/dialogue/UISubtitlePanel.h"
#include "ui/dialogue/UITypewriterEffect.h"

using namespace engine;

namespace {

// The runtime's own entries: 1 "Hello there", 2 the question, 3..5 the responses.
constexpr int HELLO = 1;
constexpr int QUESTION = 2;

struct DialoguePanelTest : DialoguePanelWorld {
    UISubtitlePanel* subtitle = nullptr;
    UIResponseMenuPanel* menu = nullptr;
    UITypewriterEffect* typewriter = nullptr;

    // The base class sets up the world first, because the widget pointers are read out of its
    // panel. They are borrowed: the fixture never frees them.
    void SetUp() override {
        DialoguePanelWorld::SetUp();
        Frame();
        subtitle = panel->subtitlePanel;
        menu = panel->responseMenu;
        typewriter = subtitle->typewriter;
        // One character per 0.1 s frame keeps the counts readable; the panel's
        // typewriter types at the player's text speed.
        ReadingSettings::SetTextSpeed(10);
    }
    void TearDown() override {
        engine::PreferenceStore::DeleteAll();
        DialoguePanelWorld::TearDown();
    }
    // One frame runs after the start, so at 10 characters a second the line already shows its
    // first character on return. A failed ASSERT leaves only this helper, not the test that called
    // it.
    void Start() {
        ASSERT_TRUE(system.StartConversation("Test"));
        Frame();
    }
    std::string ShownText() const { return subtitle->subtitleText->GetText(); }
    // Plays up to the menu: the greeting and the question, each completed and continued.
    void ToMenu() {
        Start();
        TapScreen();
        TapScreen();
        // Checked halfway, so that a miscounted tap is told apart from a menu that fails to open.
        ASSERT_EQ(CurrentEntryID(), QUESTION);
        TapScreen();
        TapScreen();
        ASSERT_TRUE(panel->IsShowingResponses());
        Frame(); // the menu's layout places the buttons
    }
};

} // namespace

TEST_F(DialoguePanelTest, IsTheRuntimesPanelWhileEnabledAndHiddenUntilAConversationOpens) {
    EXPECT_EQ(system.DialogueUI(), panel);
    EXPECT_FLOAT_EQ(panel->canvasGroup->Alpha(), 0.0f);
    EXPECT_FALSE(panel->canvasGroup->BlocksRaycasts()) << "a hidden panel lets taps through";
    // Disabling the object must withdraw the panel from the runtime, and enabling it must register
    // the same panel again.
    panel->gameObject()->SetActive(false);
    EXPECT_EQ(system.DialogueUI(), nullptr);
    panel->gameObject()->SetActive(true);
    EXPECT_EQ(system.DialogueUI(), panel);
}

TEST_F(DialoguePanelTest, ALineShowsTheSpeakerAndTypesItsText) {
    Start();
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(subtitle->speakerNameText->GetText(), "Mia");
    EXPECT_TRUE(subtitle->namePlate->ActiveSelf());
    EXPECT_EQ(typewriter->VisibleCharacters(), 1) << "started in the conversation's first frame";
    // One character shows after Start, so three more frames make four: "Hell". The rest stays in
    // the markup in a fully transparent colour and so keeps its place in the layout.
    Frames(3);
    EXPECT_EQ(typewriter->VisibleCharacters(), 4);
    EXPECT_EQ(ShownText(), "Hell<color=#00000000>o there</color>");
    EXPECT_FALSE(subtitle->continueIndicator->ActiveSelf()) << "no continue mark while typing";
    // 4 + 7 = 11, the length of "Hello there", so the line finishes exactly here: the hiding tag
    // goes and the continue mark comes on.
    Frames(7);
    EXPECT_EQ(ShownText(), "Hello there");
    EXPECT_TRUE(subtitle->continueIndicator->ActiveSelf());
    // By now the fade-in is over, and the extra frames show that a finished line does not move on
    // by itself.
    Frames(3);
    EXPECT_FLOAT_EQ(panel->canvasGroup->Alpha(), 1.0f);
    EXPECT_EQ(CurrentEntryID(), HELLO) << "a line waits for the player";
}

TEST_F(DialoguePanelTest, TapCompletesATypingLineAndASecondTapContinues) {
    Start();
    // Three of eleven characters show now, so the tap lands well before the line could finish by
    // itself.
    Frames(2);
    TapScreen();
    EXPECT_FALSE(typewriter->IsPlaying());
    EXPECT_EQ(ShownText(), "Hello there");
    EXPECT_EQ(CurrentEntryID(), HELLO) << "the first tap only completes the line";
    TapScreen();
    EXPECT_EQ(CurrentEntryID(), QUESTION);
    EXPECT_TRUE(typewriter->IsPlaying()) << "the next line types from its start";
}

TEST_F(DialoguePanelTest, ContinuingTheConversationFromCodeEndsATypingLineAtOnce) {
    Start();
    ASSERT_TRUE(typewriter->IsPlaying());
    // Unlike a tap, this call is not spent on completing the line: one call goes from entry 1 to
    // entry 2 in the middle of typing.
    panel->ContinueConversation();
    EXPECT_EQ(CurrentEntryID(), QUESTION);
    EXPECT_EQ(typewriter->FullText(), "Will you <b>stay</b>?");
}

TEST_F(DialoguePanelTest, SpaceOrEnterDoesWhatATapDoes) {
    Start();
    PressSpace();
    EXPECT_EQ(ShownText(), "Hello there");
    EXPECT_EQ(CurrentEntryID(), HELLO);
    // A press still pending after it completed the line would be taken in this frame and continue
    // to the question.
    Frame();
    EXPECT_EQ(CurrentEntryID(), HELLO) << "one press acts once";
    PressSpace();
    EXPECT_EQ(CurrentEntryID(), QUESTION);
}

TEST_F(DialoguePanelTest, AKeyPressedWhileNoLineShowsIsNotKeptForLater) {
    // Pressed with no conversation open; the idle frames that follow must discard it.
    DialogueContinueKeys::InjectPress();
    Frames(3);
    Start();
    // With the frame in Start that is 21 frames for 11 characters, so the line is whole without
    // any key, and the entry must still be the greeting.
    Frames(20);
    EXPECT_EQ(CurrentEntryID(), HELLO);
    EXPECT_FALSE(typewriter->IsPlaying());
    EXPECT_EQ(ShownText(), "Hello there");
    EXPECT_EQ(system.CurrentConversationState()->subtitle.formattedText, "Hello there");
}

TEST_F(DialoguePanelTest, ResponsesShowAsButtonsInOrderUnderTheQuestion) {
    ToMenu();
    std::vector<UIResponseButton*> buttons = menu->ActiveButtons();
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[0]->Text(), "Yes");
    EXPECT_EQ(buttons[1]->Text(), "Maybe");
    EXPECT_EQ(buttons[2]->Text(), "No");
    // Starts far above the canvas so that the first button passes. Y grows upwards, so a button
    // further down has the smaller centre.
    float previousY = 1e9f;
    for (UIResponseButton* button : buttons) {
        Rect rect = static_cast<RectTransform*>(button->transform())->CanvasRect();
        EXPECT_LT(rect.Center().y, previousY) << button->Text() << " is below the one before";
        // Half a unit of slack keeps rounding in the layout from failing the test.
        EXPECT_GE(rect.height, UIDialoguePanelPrefab::RESPONSE_HEIGHT - 0.5f);
        previousY = rect.Center().y;
    }
    // The question stays up, whole, with no continue mark; tapping elsewhere does nothing.
    EXPECT_EQ(ShownText(), "Will you <b>stay</b>?");
    EXPECT_FALSE(subtitle->continueIndicator->ActiveSelf());
    TapScreen();
    EXPECT_TRUE(panel->IsShowingResponses());
}

TEST_F(DialoguePanelTest, ChosenResponseGoesToTheRuntimeAndTheMenuCloses) {
    ToMenu();
    // Index 1 is "Maybe", so its own follow-up line proves that this response, and not just the
    // first, reached the runtime.
    Tap(menu->ActiveButtons()[1]->gameObject());
    EXPECT_FALSE(panel->IsShowingResponses());
    EXPECT_TRUE(menu->ActiveButtons().empty());
    EXPECT_EQ(system.CurrentConversationState()->subtitle.formattedText, "Think about it.");
    EXPECT_EQ(subtitle->speakerNameText->GetText(), "Mia");
}

TEST_F(DialoguePanelTest, DisabledResponseIsGreyedAndNotClickable) {
    // The handler edits the list before the menu is filled from it. The connection is held in a
    // local because the subscription lasts only as long as it does.
    Connection disable = system.OnConversationResponseMenu().Subscribe(
        [](std::vector<dialogue::Response>& responses) { responses[0].enabled = false; });
    ToMenu();
    UIResponseButton* locked = menu->ActiveButtons()[0];
    EXPECT_FALSE(locked->IsClickable());
    EXPECT_FALSE(locked->button->IsInteractable());
    EXPECT_EQ(locked->button->CurrentState(), Selectable::State::Disabled);
    EXPECT_LT(locked->label->GetColor().a, 1.0f) << "its label fades too";

    // Tap comes in through input and OnClick goes straight to the response button, so the refusal
    // has to hold on both routes.
    Tap(locked->gameObject());
    locked->OnClick(); // not even from code
    EXPECT_TRUE(panel->IsShowingResponses());
    EXPECT_EQ(CurrentEntryID(), QUESTION);

    // Another response still works, so the lock belongs to one button and does not block the menu.
    Tap(menu->ActiveButtons()[2]->gameObject());
    EXPECT_EQ(system.CurrentConversationState()->subtitle.formattedText, "Oh.");
}

TEST_F(DialoguePanelTest, ButtonsAreReusedAndFilledAfreshForTheNextMenu) {
    Connection disable = system.OnConversationResponseMenu().Subscribe(
        [](std::vector<dialogue::Response>& responses) { responses[0].enabled = false; });
    ToMenu();
    // A copy of the pointers, compared later by identity and order with the buttons of the second
    // menu.
    std::vector<UIResponseButton*> first = menu->ActiveButtons();
    // Emptying the connection ends the subscription, so the second menu arrives with its first
    // response enabled.
    disable = {};
    system.StopConversation();
    Frames(3);
    ToMenu();
    EXPECT_EQ(menu->ActiveButtons(), first) << "the same buttons";
    EXPECT_TRUE(first[0]->IsClickable()) << "enabled again for a menu that enables it";
    EXPECT_FLOAT_EQ(first[0]->label->GetColor().a, 1.0f);
}

TEST_F(DialoguePanelTest, ConversationEndHidesThePanel) {
    ToMenu();
    Tap(menu->ActiveButtons()[0]->gameObject());
    TapScreen(); // completes "Great."
    TapScreen(); // continues: no more links
    EXPECT_FALSE(system.IsConversationActive());
    EXPECT_FALSE(panel->IsShown());
    // IsShown turns false at once, while the alpha needs some frames to fall; the parts are
    // checked after the fade.
    Frames(4);
    EXPECT_FLOAT_EQ(panel->canvasGroup->Alpha(), 0.0f);
    EXPECT_FALSE(subtitle->panel->ActiveSelf());
    EXPECT_FALSE(panel->continueButton->gameObject()->ActiveSelf());
}

TEST_F(DialoguePanelTest, ALineWithoutASpeakerNameHidesTheNamePlate) {
    Start();
    // The changed copy goes straight to the panel, so the conversation itself stays at the
    // greeting.
    dialogue::Subtitle narration = system.CurrentConversationState()->subtitle;
    narration.speakerInfo.name.clear();
    narration.formattedText = "The lanterns rise.";
    panel->ShowSubtitle(narration);
    EXPECT_FALSE(subtitle->namePlate->ActiveSelf());
    EXPECT_TRUE(typewriter->IsPlaying());
}

TEST_F(DialoguePanelTest, ALineShownAgainAboveItsMenuShowsWholeAndKeepsTheMenu) {
    ToMenu();
    // The current subtitle is still the question while the menu is up, so this sends the same line
    // a second time, and it must not start typing again.
    panel->ShowSubtitle(system.CurrentConversationState()->subtitle);
    EXPECT_TRUE(panel->IsShowingResponses());
    EXPECT_FALSE(typewriter->IsPlaying());
    EXPECT_EQ(ShownText(), "Will you <b>stay</b>?");
}

TEST_F(DialoguePanelTest, ATemplateWithoutAResponseButtonIsReportedAndShowsNothing) {
    // Must exist before the menu opens, or the error would be logged with nobody listening.
    testing_support::LogCapture log;
    // Replaced before the first menu opens, since buttons already built would be reused.
    menu->buttonTemplate = [](Transform* parent) { return parent->gameObject()->CreateChild("Plain"); };
    // ToMenu asserts that responses are showing, so the panel has to be in its menu state even
    // without a single button.
    ToMenu();
    EXPECT_TRUE(menu->ActiveButtons().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "The response button template builds no UIResponseButton; the responses cannot be shown."));
}
