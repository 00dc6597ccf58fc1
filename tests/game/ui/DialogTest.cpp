/*
 * Follows pooled dialogs from spawn to reuse: queueing, answers by button or back key, stacking
 * under other overlays, language and controller lifetime. SetUp builds one controller, and the
 * static spawn calls go through it; a spawned dialog joins its queue and is shown once it reaches
 * the head. The tests typically watch a dialog's events through the shared journal, settle its
 * opening, act, and settle again, because the close event waits for the animation. The order of
 * the journal entries is tested as well as their presence.
 */
#include "UIWorld.h"

#include "engine/ui/Button.h"
#include "dialogue/text/Localization.h"
#include "dialogue/text/TextTable.h"
#include "engine/ui/RichText.h"
#include "support/LogCapture.h"
#include "ui/ObjectPool.h"
#include "ui/UIDialogController.h"
#include "ui/UIDialogPrefabs.h"
#include "ui/UIDialog_AskConfirm.h"
#include "ui/UIDialog_Notice.h"
#include "ui/UIOverlay.h"
#include "ui/UIStyle.h"

using namespace engine;

namespace {

// An overlay without animation, to lie over a dialog.
class CoverOverlay : public UIOverlay {};

} // namespace

// Dialogs built from the shipped templates, with the 0.3 s animations stepped in 0.1 s frames.
struct DialogTest : UIWorld {
    UIDialogController* dialogs = nullptr;
    std::vector<std::string> journal;

    void SetUp() override {
        UIWorld::SetUp();
        dialogs = UIDialogPrefabs::BuildDialogController(*scene);
    }

    // Records the dialog's events under `name`; subscriptions last until it is recycled.
    void Watch(UIDialog_Notice* notice, const std::string& name) {
        // Release lets the subscription outlive the connection object that Subscribe returns. The
        // name is captured by value because the handler runs long after this call has ended.
        notice->OnConfirmed.Subscribe([this, name] { journal.push_back(name + " confirmed"); }).Release();
        WatchOverlay(notice, name);
    }
    void Watch(UIDialog_AskConfirm* ask, const std::string& name) {
        ask->OnConfirmed.Subscribe([this, name] { journal.push_back(name + " confirmed"); }).Release();
        ask->OnCancelled.Subscribe([this, name] { journal.push_back(name + " cancelled"); }).Release();
        WatchOverlay(ask, name);
    }
    void WatchOverlay(UIDialog* dialog, const std::string& name) {
        dialog->OnOpen.Subscribe([this, name] { journal.push_back(name + " open"); }).Release();
        dialog->OnClose.Subscribe([this, name] { journal.push_back(name + " close"); }).Release();
    }
    // Lets an opening or closing animation (0.3 s) finish.
    void Settle() { Frames(4); }
    // The path is looked up from the dialog's own transform, so equally named buttons of another
    // dialog are not found. An unknown path gives null.
    GameObject* Child(UIDialog* dialog, const std::string& path) {
        Transform* found = dialog->transform()->Find(path);
        return found ? found->gameObject() : nullptr;
    }
};

TEST_F(DialogTest, SpawnedNoticeIsPlacedOnTopOfTheSystemCanvasAndShown) {
    // This earlier sibling gives the index check below its meaning: the notice has to come after
    // it, at ChildCount() - 1, and not merely be the only child.
    UIStyle::AddRect(systemCanvas->transform(), "Earlier", {0.0f, 0.0f}, {10.0f, 10.0f});
    UIDialog_Notice* notice = UIDialogController::SpawnDialogNotice(true);
    ASSERT_NE(notice, nullptr);
    notice->SetDialogText("Not enough diamonds");
    EXPECT_EQ(notice->transform()->Parent(), systemCanvas->transform());
    EXPECT_EQ(notice->transform()->GetSiblingIndex(), systemCanvas->transform()->ChildCount() - 1);
    EXPECT_EQ(ui->PeekOverlay(), notice);
    EXPECT_EQ(notice->noticeText->GetText(), "Not enough diamonds");
    EXPECT_EQ(dialogs->QueueHead(), notice);
}

TEST_F(DialogTest, TwoNoticesInOneFrameShowOneAfterTheOther) {
    UIDialog_Notice* first = UIDialogController::SpawnDialogNotice(true);
    UIDialog_Notice* second = UIDialogController::SpawnDialogNotice(true);
    ASSERT_NE(first, second);
    Watch(first, "first");
    Watch(second, "second");
    EXPECT_EQ(ui->PeekOverlay(), first);
    EXPECT_FALSE(ui->IsOverlayInStack(second)) << "the second waits";
    // The dialog on screen stays in the queue while it is shown, so one shown and one waiting make
    // 2.
    EXPECT_EQ(dialogs->QueueLength(), 2u);
    Settle();

    Tap(Child(first, "Panel/ConfirmButton"));
    // A notice reports its confirm with the tap, while its close and the opening of the second
    // wait for the animation.
    EXPECT_EQ(journal, (std::vector<std::string>{"first confirmed"}));
    EXPECT_FALSE(ui->IsOverlayInStack(second)) << "not before the first has finished closing";
    Settle();
    EXPECT_EQ(journal, (std::vector<std::string>{"first confirmed", "second open", "first close"}))
        << "the controller shows the next one before the caller's OnClose runs";
    EXPECT_EQ(ui->PeekOverlay(), second);
    EXPECT_EQ(dialogs->QueueHead(), second);
}

TEST_F(DialogTest, NoticeConfirmsBeforeItsCloseAnimationEnds) {
    UIDialog_Notice* notice = UIDialogController::SpawnDialogNotice(true);
    Watch(notice, "notice");
    Settle();
    // Press goes straight to the button without a touch or a frame, so the entry checked next must
    // have been written inside this call.
    notice->confirmButton->Press();
    EXPECT_EQ(journal, (std::vector<std::string>{"notice confirmed"}));
    Frames(2); // 0.2 s of the 0.3 s animation
    EXPECT_EQ(journal.size(), 1u);
    // Now 0.4 s have passed since the press, beyond the 0.3 s of the animation, so the close has
    // been reported.
    Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"notice confirmed", "notice close"}));
    EXPECT_FALSE(notice->confirmButton->Interactable());
}

TEST_F(DialogTest, BackKeyOnANoticeClosesItWithoutConfirming) {
    UIDialog_Notice* notice = UIDialogController::SpawnDialogNotice(true);
    Watch(notice, "notice");
    Settle();
    PressBack();
    Settle();
    EXPECT_EQ(journal, (std::vector<std::string>{"notice close"}));
}

// Unlike a notice, this dialog holds its answer back until it has closed, and then reports the
// answer before the close event. Closing by any way other than the confirm button counts as
// cancelling.
TEST_F(DialogTest, AskConfirmAnswersOnlyAfterItsCloseAnimation) {
    struct Case {
        const char* way;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"confirm", "ask confirmed"},
        {"cancel", "ask cancelled"},
        {"close", "ask cancelled"},
        {"back", "ask cancelled"},
    };
    for (const Case& c : cases) {
        journal.clear();
        UIDialog_AskConfirm* ask = UIDialogController::SpawnDialogAskConfirm(true);
        // The handlers are subscribed anew in each round, since those of the round before end when
        // the dialog is recycled.
        Watch(ask, "ask");
        Settle();
        std::string way = c.way;
        if (way == "confirm") Tap(Child(ask, "Panel/ConfirmButton"));
        if (way == "cancel") Tap(Child(ask, "Panel/CancelButton"));
        if (way == "close") Tap(Child(ask, "Panel/CloseButton"));
        if (way == "back") PressBack();
        EXPECT_TRUE(journal.empty()) << c.way << ": nothing before the animation ends";
        Settle();
        EXPECT_EQ(journal, (std::vector<std::string>{c.expected, "ask close"})) << c.way;
        // This holds for the confirm round too: the stored answer is reset after it was delivered,
        // so it cannot carry over into the next use of a pooled dialog.
        EXPECT_FALSE(ask->IsConfirm());
        Frame(); // recycled
    }
}

TEST_F(DialogTest, AReusedDialogNeverCallsAnEarlierUsersCallbacks) {
    UIDialog_Notice* notice = UIDialogController::SpawnDialogNotice(true);
    Watch(notice, "old");
    Settle();
    PressBack();
    Settle();
    // A precondition for the rest: the pool hands out a copy again only after it was deactivated,
    // so an active one would make the next spawn return a different dialog.
    ASSERT_FALSE(notice->gameObject()->ActiveSelf()) << "deactivated one frame after closing";
    journal.clear();

    UIDialog_Notice* again = UIDialogController::SpawnDialogNotice(true);
    ASSERT_EQ(again, notice) << "the same copy, from the pool";
    // A confirmed notice ends with this button disabled, so a dialog taken from the pool must have
    // it enabled.
    EXPECT_TRUE(again->confirmButton->Interactable());
    Watch(again, "new");
    Settle();
    again->confirmButton->Press();
    Settle();
    // The test never unsubscribes the "old" handlers. Had recycling left them connected, "old
    // confirmed" and "old close" would stand here as well.
    EXPECT_EQ(journal, (std::vector<std::string>{"new confirmed", "new close"}));
}

TEST_F(DialogTest, ADialogSpawnedFromAnAnswerIsShownRightAfter) {
    UIDialog_AskConfirm* ask = UIDialogController::SpawnDialogAskConfirm(true);
    UIDialog_Notice* follow = nullptr;
    // Both handlers capture locals by reference, so they have to run before the test body ends;
    // the second Settle takes care of that.
    ask->OnConfirmed
        .Subscribe([&] {
            EXPECT_EQ(dialogs->QueueHead(), ask) << "the closing dialog is still at the head";
            follow = UIDialogController::SpawnDialogNotice(true);
            follow->SetDialogText("Thank you");
            EXPECT_FALSE(ui->IsOverlayInStack(follow)) << "queued, not shown yet";
        })
        .Release();
    UIOverlay* topWhenClosed = nullptr;
    ask->OnClose.Subscribe([&] { topWhenClosed = ui->PeekOverlay(); }).Release();
    Settle();
    ask->confirmButton->Press();
    Settle();
    ASSERT_NE(follow, nullptr);
    EXPECT_EQ(topWhenClosed, follow) << "the caller's OnClose runs after the next dialog was shown";
    // The queue held ask, then ask and follow while the answer was handled; ask has left it since,
    // which leaves 1.
    EXPECT_EQ(dialogs->QueueLength(), 1u);
}

TEST_F(DialogTest, ButtonsOfADialogUnderAnotherOverlayDoNothing) {
    UIDialog_AskConfirm* ask = UIDialogController::SpawnDialogAskConfirm(true);
    Watch(ask, "ask");
    Settle();
    auto* cover = scene->CreateGameObject("Cover")->AddComponent<CoverOverlay>();
    cover->Show(true);
    // The dialog is in the stack but not on top, so the press must neither close it nor be stored
    // as its answer.
    ask->confirmButton->Press();
    Settle();
    EXPECT_TRUE(journal.empty()) << "the dialog stays open";

    PressBack(); // closes the cover
    PressBack(); // closes the dialog: the earlier confirm click does not count
    Settle();
    // A remembered press would show up here as "ask confirmed".
    EXPECT_EQ(journal, (std::vector<std::string>{"ask cancelled", "ask close"}));

    UIDialog_Notice* notice = UIDialogController::SpawnDialogNotice(true);
    Watch(notice, "notice");
    Settle();
    cover->Show(true);
    // A notice would confirm within the press itself, so the check needs no frames in between.
    notice->confirmButton->Press();
    notice->confirmButton->Press();
    // The journal still holds the entries of the ask dialog, so one text is counted instead of
    // comparing the whole list.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "notice confirmed"), 0);
}

TEST_F(DialogTest, OnlyTheFirstControllerRegisters) {
    // The capture has to exist before the second controller is built, because the warning is
    // logged during that build.
    testing_support::LogCapture log;
    UIDialogController* second = UIDialogPrefabs::BuildDialogController(*scene);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "UIDialogController has more than one instance."));
    EXPECT_EQ(UIDialogController::Instance(), dialogs);
    // The static call goes to the registered instance, so the first queue grows to 1 and the
    // second stays at 0.
    UIDialogController::SpawnDialogNotice(true);
    EXPECT_EQ(dialogs->QueueLength(), 1u);
    EXPECT_EQ(second->QueueLength(), 0u);
}

TEST_F(DialogTest, AControllerWhoseSceneWasUnloadedCountsAsGone) {
    // From here on dialogs points at a controller of the unloaded scene, so the test uses only
    // Instance() and the newly built one.
    scenes.LoadScene("Other");
    EXPECT_EQ(UIDialogController::Instance(), nullptr);
    testing_support::LogCapture log;
    // Without a controller, spawning returns null and logs an error, so callers must expect a null
    // dialog.
    EXPECT_EQ(UIDialogController::SpawnDialogNotice(true), nullptr);
    EXPECT_FALSE(log.Texts(LogLevel::Error).empty());

    UIDialogController* fresh = UIDialogPrefabs::BuildDialogController(*scenes.ActiveScene());
    EXPECT_EQ(UIDialogController::Instance(), fresh);
}

// Dialogs are pooled: one built in English and reused after a language change must not
// keep its English title and buttons.
TEST_F(DialogTest, AReusedDialogFollowsTheLanguage) {
    auto table = std::make_shared<dialogue::TextTable>();
    table->SetFieldText("UI_DIALOG_NOTICE_TITLE", "en", "Notice");
    table->SetFieldText("UI_DIALOG_NOTICE_TITLE", "zh-TW", "通知");
    table->SetFieldText("UI_DIALOG_CONFIRM", "en", "OK");
    table->SetFieldText("UI_DIALOG_CONFIRM", "zh-TW", "確定");
    ui->textTable = table;
    dialogue::Localization::SetLanguage("en");
    UIDialog_Notice* notice = UIDialogController::SpawnDialogNotice(true);
    Settle();
    // Reads through notice even after the second spawn, which works because the pool returns the
    // same copy.
    auto text = [&](const std::string& path) {
        return Child(notice, path)->GetComponent<engine::RichText>()->GetText();
    };
    EXPECT_EQ(text("Panel/Title"), "Notice");
    Tap(Child(notice, "Panel/ConfirmButton"));
    Settle();
    // The language changes while the dialog lies in the pool, so its texts have to be looked up
    // again when it is next spawned.
    dialogue::Localization::SetLanguage("zh-TW");
    UIDialog_Notice* again = UIDialogController::SpawnDialogNotice(true);
    Settle();
    EXPECT_EQ(again, notice);
    EXPECT_EQ(text("Panel/Title"), "通知");
    EXPECT_EQ(text("Panel/ConfirmButton/Label"), "確定");
    // The language is set through a static call and would outlast this test, so zh-TW is not left
    // in force.
    dialogue::Localization::SetLanguage("");
}
