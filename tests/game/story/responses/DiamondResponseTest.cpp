/*
 * Plays a short conversation up to its response menu and checks how a choice that costs diamonds
 * is shown, asked about, paid for and recorded. The fixture writes the conversation and clears the
 * records; a test sets the balance, purchase or option it needs before it calls ToMenu, which
 * builds the scene and opens the menu. From there a tap or an injected key raises the question,
 * and Answer presses one of its buttons. Outcomes are read back from the account, the chapter
 * record, the current entry and the head of the dialog queue.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

#include <string>

#include "app/localisation/LocalizationAssets.h"
#include "dialogue/StoryBuilder.h"
#include "dialogue/text/Localization.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RichText.h"
#include "game/story/controller/StorySceneWorld.h"
#include "records/PlayerAccountRecordAsset.h"
#include "support/LogCapture.h"
#include "story/responses/CustomUIMenuPanel.h"
#include "story/responses/DiamondDialogueResponseBehaviour.h"
#include "story/responses/LockableUIResponseButton.h"
#include "ui/UIController.h"
#include "ui/UIDialogController.h"
#include "ui/UIDialogPrefabs.h"
#include "ui/UIDialog_AskConfirm.h"
#include "ui/UIDialog_Notice.h"
#include "ui/dialogue/ResponseMenuKeys.h"
#include "ui/dialogue/UIDialoguePanel.h"

namespace {

// Conversation 1 "Talk": Mia asks (entry 1); the player may ask about the light, a paid
// choice (entry 2, answered by entry 4), or stay quiet (entry 3, answered by entry 5).
constexpr int PAID_LINE = 2;
constexpr int PAID_ANSWER = 4;
constexpr int QUIET_ANSWER = 5;
const std::string DIAMOND_ICON = "<sprite=\"TextEmoji\" name=\"Diamond\">";

// The real story scene with a pop-up dialog controller, the shipped English texts and an
// account of the test's own.
struct DiamondResponseTest : StorySceneWorld {
    PlayerAccountRecordAsset account;
    UIDialogController* dialogs = nullptr;
    UIDialoguePanel* panel = nullptr;
    CustomUIMenuPanel* menu = nullptr;

    void SetUp() override {
        StorySceneWorld::SetUp();
        dialogue::Localization::SetLanguage("en");
        engine::Input::Reset();
        account.PlayerAccountRecord().Reset();
        chapterRecord.ChapterRecord().Reset();
        // The context holds a pointer to the fixture's own asset, so balances set through
        // `account` are the ones the scene works with.
        context.playerAccountRecordAsset = &account;

        StoryBuilder story;
        story.AddConversation(1, "Talk");
        story.Entry(1, 1, 2, "Anything else?");
        story.Entry(1, PAID_LINE, 1, "[DIAMOND] Ask about the light.");
        story.Entry(1, 3, 1, "Stay quiet.");
        story.Entry(1, PAID_ANSWER, 2, "It was hers.");
        story.Entry(1, QUIET_ANSWER, 2, "Goodnight, then.");
        story.Link(1, 0, 1);
        // The order of these two links is the order of the choices: the paid one becomes button 0
        // and key 1, the quiet one button 1 and key 2.
        story.Link(1, 1, PAID_LINE);
        story.Link(1, 1, 3);
        story.Link(1, PAID_LINE, PAID_ANSWER);
        story.Link(1, 3, QUIET_ANSWER);
        system.LoadDatabase(story.database);
    }
    void TearDown() override {
        // Input state is static and would outlive the fixture, so whatever one test leaves behind
        // is cleared before the next.
        engine::Input::Reset();
        StorySceneWorld::TearDown();
        dialogue::Localization::SetLanguage("");
    }

    void BuildScene() {
        scene->CreateGameObject("EventSystem")->AddComponent<engine::EventSystem>();
        engine::GameObject* systemObject = scene->CreateGameObject("SystemCanvas");
        systemObject->AddComponent<engine::RectTransform>();
        auto* systemCanvas = systemObject->AddComponent<engine::Canvas>();
        systemCanvas->SetSortOrder(100);
        auto* ui = scene->CreateGameObject("UIController")->AddComponent<UIController>();
        ui->systemUICanvas = systemCanvas;
        ui->textTable = LocalizationAssets::UITextTable();
        dialogs = UIDialogPrefabs::BuildDialogController(*scene);
        Build();
        panel = Find<UIDialoguePanel>();
        menu = dynamic_cast<CustomUIMenuPanel*>(panel->responseMenu);
        ASSERT_NE(menu, nullptr) << "the story's panel uses the story's menu";
    }
    // Builds the scene and plays up to the menu.
    void ToMenu() {
        BuildScene();
        EndIntroNow();
        ASSERT_TRUE(system.StartConversation("Talk"));
        Frame();
        panel->ContinueConversation();
        ASSERT_TRUE(panel->IsShowingResponses());
        Frames(2); // the layout places the buttons
    }
    // Looks the button up anew on each call, so a test sees the one now in the menu. The result is
    // null if the first button is of another type, and `at` throws if the menu has none.
    LockableUIResponseButton* PaidButton() const {
        return dynamic_cast<LockableUIResponseButton*>(menu->ActiveButtons().at(0));
    }
    int Diamonds() { return account.PlayerAccountRecord().DiamondAmount(); }
    bool Bought() const { return chapterRecord.ChapterRecord().HasDialogueResponse(1, PAID_LINE); }
    // Gives -1 when no conversation is running, which matches none of the entries 1 to 5.
    int CurrentEntryID() const {
        const dialogue::ConversationState* state = system.CurrentConversationState();
        return state ? state->subtitle.EntryID() : -1;
    }
    // Null means either an empty queue or a head of another type, so a non-null result also proves
    // which kind of dialog is in front.
    template <typename T>
    T* OpenDialog() const {
        return dialogs->QueueLength() > 0 ? dynamic_cast<T*>(dialogs->QueueHead()) : nullptr;
    }
    // Answers the question on screen with its confirm or cancel button.
    void Answer(bool confirm) {
        auto* ask = OpenDialog<UIDialog_AskConfirm>();
        ASSERT_NE(ask, nullptr);
        Run(1.0f); // the dialog's opening animation
        Tap((confirm ? ask->confirmButton : ask->cancelButton)->gameObject());
        Run(1.0f); // closing, then the answer
    }
};

} // namespace

TEST_F(DiamondResponseTest, APaidChoiceShowsItsIconAndIsLockedUntilBought) {
    struct Case {
        const char* name;
        bool bought;
    };
    // The unbought case has to run first: SetUp clears the chapter record once for the whole test,
    // so the unlock made for the second case would carry over.
    for (const Case& c : {Case{"not bought", false}, Case{"bought before", true}}) {
        SCOPED_TRACE(c.name);
        if (c.bought) chapterRecord.ChapterRecord().UnlockDialogueResponse(1, PAID_LINE);
        ToMenu();
        LockableUIResponseButton* paid = PaidButton();
        ASSERT_NE(paid, nullptr);
        EXPECT_EQ(paid->Text(), "Ask about the light. " + DIAMOND_ICON) << "the tag goes, the icon follows the text";
        EXPECT_EQ(paid->IsLocked(), !c.bought);
        EXPECT_EQ(paid->lockImage->ActiveSelf(), !c.bought);
        EXPECT_TRUE(paid->IsClickable()) << "a locked choice still answers a tap";
        // For a locked choice this is false while IsClickable above is true: a tap still reaches
        // the button although the response is disabled.
        EXPECT_EQ(system.CurrentResponses().at(0).enabled, c.bought);
        auto* quiet = dynamic_cast<LockableUIResponseButton*>(menu->ActiveButtons().at(1));
        EXPECT_EQ(quiet->Text(), "Stay quiet.");
        EXPECT_FALSE(quiet->IsLocked());
        EXPECT_FALSE(quiet->lockImage->ActiveSelf());
        system.StopConversation();
        scenes.UnloadAll();
        // SetUp does not run between cases, so the second needs a fresh scene, and `scene` must
        // stop pointing at the unloaded one.
        scene = scenes.LoadScene("Test");
    }
}

TEST_F(DiamondResponseTest, ABoughtChoiceIsTakenWithoutAskingOrSpending) {
    chapterRecord.ChapterRecord().UnlockDialogueResponse(1, PAID_LINE);
    // Fifteen would cover the price of 10, so a balance still at 15 shows that nothing was
    // charged, not that nothing could be.
    account.PlayerAccountRecord().AddDiamond(15);
    ToMenu();
    Tap(PaidButton()->gameObject());
    EXPECT_EQ(dialogs->QueueLength(), 0u);
    EXPECT_EQ(Diamonds(), 15);
    EXPECT_EQ(CurrentEntryID(), PAID_LINE) << "the choice is taken: the player says it";
}

TEST_F(DiamondResponseTest, AShortBalanceShowsTheNoticeAndLeavesTheChoiceLocked) {
    account.PlayerAccountRecord().AddDiamond(5);
    ToMenu();
    Tap(PaidButton()->gameObject());
    // The question comes up even with 5 diamonds; the shortfall shows only after confirming, when
    // the notice takes the head of the queue.
    Answer(true);
    auto* notice = OpenDialog<UIDialog_Notice>();
    ASSERT_NE(notice, nullptr) << "the account manager's own notice";
    EXPECT_EQ(notice->noticeText->GetText(), "Not enough diamonds. You need 10 " + DIAMOND_ICON + ".");
    EXPECT_EQ(Diamonds(), 5);
    EXPECT_TRUE(PaidButton()->IsLocked());
    EXPECT_TRUE(panel->IsShowingResponses());
    EXPECT_FALSE(Bought());
}

TEST_F(DiamondResponseTest, CancellingTheQuestionSpendsNothing) {
    account.PlayerAccountRecord().AddDiamond(25);
    ToMenu();
    Tap(PaidButton()->gameObject());
    Answer(false);
    EXPECT_EQ(Diamonds(), 25);
    EXPECT_TRUE(PaidButton()->IsLocked());
    EXPECT_FALSE(Bought());
    Tap(PaidButton()->gameObject());
    EXPECT_NE(OpenDialog<UIDialog_AskConfirm>(), nullptr) << "it asks again";
}

TEST_F(DiamondResponseTest, AConfirmedPaymentSpendsTenOnceTakesTheChoiceAndRecordsIt) {
    testing_support::LogCapture log;
    account.PlayerAccountRecord().AddDiamond(25);
    ToMenu();
    Tap(PaidButton()->gameObject());
    Tap(PaidButton()->gameObject()); // an impatient second tap asks nothing more
    EXPECT_EQ(dialogs->QueueLength(), 1u);
    auto* ask = OpenDialog<UIDialog_AskConfirm>();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->mainText->GetText(), "Unlock this choice for 10 " + DIAMOND_ICON + "?");
    Answer(true);
    // 25 - 10 = 15; a second charge from the double tap would leave 5.
    EXPECT_EQ(Diamonds(), 15);
    EXPECT_EQ(CurrentEntryID(), PAID_LINE) << "the choice is taken: the player says it";
    EXPECT_TRUE(Bought());
    // The key in the log is the conversation and the entry, 1 and 2, the same pair Bought looks
    // up.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Unlocked DialogeResponse[1_2]: "));
}

TEST_F(DiamondResponseTest, ALockedChoiceTakenByKeyAsksForPaymentLikeATap) {
    account.PlayerAccountRecord().AddDiamond(25);
    ToMenu();
    ResponseMenuKeys::Inject({ResponseMenuKeys::Key::Number, 1});
    Frame();
    EXPECT_NE(OpenDialog<UIDialog_AskConfirm>(), nullptr);
    // Key 2 would pick the quiet choice and close the menu if it got through behind the question.
    ResponseMenuKeys::Inject({ResponseMenuKeys::Key::Number, 2});
    Frame();
    EXPECT_TRUE(panel->IsShowingResponses()) << "keys wait while the question is up";
    Answer(true);
    EXPECT_EQ(CurrentEntryID(), PAID_LINE) << "the choice is taken: the player says it";
    EXPECT_EQ(Diamonds(), 15);
}

TEST_F(DiamondResponseTest, AutoplayPassesOverALockedChoice) {
    context.designerOptions.autoplay = true;
    ToMenu();
    Run(2.0f);
    // Reaching entry 5 means autoplay took choice 3, though the paid choice is listed first;
    // nothing is tapped in this test.
    EXPECT_EQ(CurrentEntryID(), QUIET_ANSWER);
    EXPECT_FALSE(Bought());
}
