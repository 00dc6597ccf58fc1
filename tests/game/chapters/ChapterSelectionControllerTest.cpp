/*
 * Checks what happens between a request for a story section and its scene load: the ticket
 * question, the diamonds that can replace a ticket, the records written and the outcome reported.
 * The fixture puts one controller over its own records and replaces the scene load with a list of
 * names. A test calls the static LoadChapter, steps frames until a dialog is up, answers it, and
 * then compares the list, the balances, the record and the operation's result. Sections that need
 * no question finish inside the call itself, so those tests can look without stepping.
 */
#include "game/economy/EconomyWorld.h"

#include <string>
#include <variant>
#include <vector>

#include "chapters/ChapterSelectionController.h"
#include "economy/PlayerAccountManager.h"
#include "records/ChapterRecord.h"
#include "records/PlayerAccountRecord.h"
#include "story/context/StorySceneContext.h"
#include "story/controller/StorySceneController.h"
#include "engine/ui/Button.h"
#include "ui/UIDialog_AskConfirm.h"

namespace {

// A menu scene with one chapter selection controller over the test's own records; scene
// loads are written down instead of done.
struct ChapterSelectionWorld : EconomyWorld {
    StorySceneContext context;
    std::vector<std::string> loads;
    // Points to a component of the scene's object, so it is good only while that scene is loaded.
    ChapterSelectionController* selection = nullptr;

    void SetUp() override {
        EconomyWorld::SetUp();
        // The loading flag and the chapter ID are static and outlive a scene. A request left open
        // by one test would make LoadChapter return null in the next, so they are cleared both
        // here and in TearDown.
        ChapterSelectionController::ResetLoadingState();
        context.loadScene = [this](const std::string& name, bool) { loads.push_back(name); };
        context.Activate();
        engine::GameObject* object = scene->CreateGameObject("Chapter Selection Controller");
        // The object stays inactive until both components have their record assets, so that
        // whatever runs on activation finds them set.
        object->SetActive(false);
        object->AddComponent<PlayerAccountManager>()->playerAccountRecordAsset = &accountAsset;
        selection = object->AddComponent<ChapterSelectionController>();
        selection->chapterRecordAsset = &chapterAsset;
        selection->playerAccountRecordAsset = &accountAsset;
        object->SetActive(true);
        // One ticket and no diamonds is the balance that tests start from unless they set their
        // own. A paid start therefore ends at 0 tickets and a refused one stays at 1.
        SetBalances(1, 0);
        Step();
    }
    void TearDown() override {
        ChapterSelectionController::ResetLoadingState();
        EconomyWorld::TearDown();
    }

    // Sets exact balances by first removing all there is and then adding the wanted amount. Zero
    // amounts are skipped on both sides, so the account isn't asked to add or remove nothing.
    void SetBalances(int tickets, int diamonds) {
        PlayerAccountRecord& account = Account();
        if (account.StoryTicketAmount() > 0) account.RemoveStoryTicket(account.StoryTicketAmount());
        if (tickets > 0) account.AddStoryTicket(tickets);
        if (account.DiamondAmount() > 0) account.RemoveDiamond(account.DiamondAmount());
        if (diamonds > 0) account.AddDiamond(diamonds);
    }
    ChapterRecord& Record() { return chapterAsset.ChapterRecord(); }

    // The question on screen, or null.
    UIDialog_AskConfirm* OpenQuestion() {
        UIDialog_AskConfirm* open = nullptr;
        for (UIDialog_AskConfirm* ask : scenes.FindObjectsOfType<UIDialog_AskConfirm>()) {
            if (ask->IsOpen()) open = ask;
        }
        return open;
    }
    void Answer(bool confirm) {
        UIDialog_AskConfirm* ask = OpenQuestion();
        ASSERT_NE(ask, nullptr);
        (confirm ? ask->confirmButton : ask->cancelButton)->Press();
        // Four frames let the question close and the follow-up, such as the diamond question or a
        // notice, come up before the test looks again.
        Step(4);
    }
};

// Where the request ended, as the caller hears it.
struct ChapterSelectionOutcome {
    // Needed beside the result because a default-made variant already holds its first alternative,
    // so the result alone can't tell whether anything was reported.
    bool heard = false;
    OperationResult result;
    void Listen(const std::shared_ptr<Operation>& operation) {
        // The handler keeps a pointer to this object, so the outcome has to live until the
        // operation completes.
        operation->OnOperationComplete.Subscribe([this](const OperationResult& r) {
            heard = true;
            result = r;
        }).Release();
    }
};

TEST_F(ChapterSelectionWorld, FreeSectionsStartAtOnceAndOthersAskForATicketUnlessStartedBefore) {
    struct Case {
        ChapterID id;
        bool startedBefore;
        bool asks;
    };
    // Sections 1 and 2 of chapter 1 need no ticket, while 1-3 does. In chapter 11 the first
    // section is free and 11-2 asks. The last three rows repeat the asking sections with an unlock
    // already in the record, which removes the question.
    const Case cases[] = {
        {{1, 1}, false, false}, {{1, 2}, false, false}, {{11, 1}, false, false}, {{14, 1}, false, false},
        {{22, 4}, false, false}, {{1, 3}, false, true},  {{2, 1}, false, true},   {{11, 2}, false, true},
        {{1, 3}, true, false},   {{2, 1}, true, false},  {{11, 2}, true, false},
    };
    for (const Case& c : cases) {
        const std::string name = c.id.Identifier() + (c.startedBefore ? " started before" : "");
        // Starting a free section unlocks it in the record, so the record is emptied to keep one
        // row from deciding the next.
        Record().Reset();
        if (c.startedBefore) Record().UnlockChapter(c.id);
        loads.clear();
        std::shared_ptr<Operation> operation = ChapterSelectionController::LoadChapter(c.id);
        ASSERT_NE(operation, nullptr) << name;
        Step(2);
        EXPECT_EQ(OpenQuestion() != nullptr, c.asks) << name;
        if (c.asks) {
            EXPECT_NE(OpenQuestion()->mainText->GetText().find("1 story ticket"), std::string::npos) << name;
            ChapterSelectionOutcome outcome;
            // Listening this late still works because a request that asks stays open until the
            // question is answered.
            outcome.Listen(operation);
            Answer(false);
            EXPECT_TRUE(outcome.heard && std::holds_alternative<OperationResultCancel>(outcome.result)) << name;
            EXPECT_TRUE(loads.empty()) << name;
            EXPECT_FALSE(Record().isChapterUnlock(c.id)) << name;
        } else {
            EXPECT_EQ(loads, std::vector<std::string> {"StoryScene"}) << name;
            EXPECT_EQ(StorySceneController::CurrentChapterID(), std::optional<ChapterID>(c.id)) << name;
            EXPECT_TRUE(Record().isChapterUnlock(c.id)) << name;
        }
        // Both ways out have to clear the flag. Otherwise the next row's LoadChapter would return
        // null and the assertion on the operation would stop the test.
        EXPECT_FALSE(ChapterSelectionController::isLoadingChapter) << name;
    }
}

// Shows that a ticket is spent once per section: the first start takes the balance from 1 to 0,
// and after a save and reload the same section starts with no ticket left and no question.
TEST_F(ChapterSelectionWorld, APaidSectionStaysFreeAfterARestart) {
    std::shared_ptr<Operation> operation = ChapterSelectionController::LoadChapter(ChapterID(1, 3));
    ChapterSelectionOutcome outcome;
    outcome.Listen(operation);
    Step(2);
    Answer(true);
    EXPECT_TRUE(std::holds_alternative<OperationResultSuccess>(outcome.result));
    EXPECT_EQ(Account().StoryTicketAmount(), 0);
    EXPECT_EQ(loads, std::vector<std::string> {"StoryScene"});
    EXPECT_EQ(Record().LastPlayedChapter(), ChapterID(1, 3));

    chapterAsset.Save();
    ChapterRecordAsset restarted;
    restarted.Load();
    // LoadChapter is static but judges by the controller's records, so giving the controller the
    // reloaded asset is enough to play the restart.
    selection->chapterRecordAsset = &restarted;
    loads.clear();
    ChapterSelectionController::LoadChapter(ChapterID(1, 3));
    Step(2);
    EXPECT_EQ(OpenQuestion(), nullptr);
    EXPECT_EQ(loads, std::vector<std::string> {"StoryScene"});
}

TEST_F(ChapterSelectionWorld, WithoutTicketsTenDiamondsStandInOrTheRequestFails) {
    // The loads and failed fields are separate because a declined request is neither: it loads
    // nothing, yet it must not be reported as a failure.
    struct Case {
        const char* name;
        int diamonds;
        bool confirm;
        bool loads;
        int diamondsAfter;
        bool failed;
    };
    const Case cases[] = {
        {"ten diamonds, confirmed", 10, true, true, 0, false},
        {"nine diamonds, confirmed", 9, true, false, 9, true},
        {"ten diamonds, declined", 10, false, false, 10, false},
    };
    for (const Case& c : cases) {
        Record().Reset();
        SetBalances(0, c.diamonds);
        loads.clear();
        std::shared_ptr<Operation> operation = ChapterSelectionController::LoadChapter(ChapterID(2, 1));
        ChapterSelectionOutcome outcome;
        outcome.Listen(operation);
        Step(2);
        // The ticket question comes up even with no tickets. Only confirming it leads to the
        // second question, which offers diamonds instead.
        Answer(true); // the ticket question
        UIDialog_AskConfirm* substitute = OpenQuestion();
        ASSERT_NE(substitute, nullptr) << c.name;
        // The offer names the price of 10 even to a player with nine diamonds. The shortage shows
        // only after the confirmation, as a failed result and a notice, with all nine kept.
        EXPECT_NE(substitute->mainText->GetText().find("Use 10 "), std::string::npos) << substitute->mainText->GetText();
        Answer(c.confirm);
        EXPECT_EQ(!loads.empty(), c.loads) << c.name;
        EXPECT_EQ(Account().DiamondAmount(), c.diamondsAfter) << c.name;
        ASSERT_TRUE(outcome.heard) << c.name;
        EXPECT_EQ(std::holds_alternative<OperationResultFail>(outcome.result), c.failed) << c.name;
        EXPECT_EQ(std::holds_alternative<OperationResultSuccess>(outcome.result), c.loads) << c.name;
        EXPECT_FALSE(ChapterSelectionController::isLoadingChapter) << c.name;
        if (c.failed) {
            ASSERT_EQ(Notices().size(), 1u) << c.name;
            EXPECT_NE(Notices().front().find("Not enough diamonds"), std::string::npos);
            // The notice is closed by hand, since it would otherwise still be in the queue when
            // another request wants to ask its question.
            UIDialogController::Instance()->QueueHead()->Close();
            Step(4);
        }
    }
}

TEST_F(ChapterSelectionWorld, ASideStoryIsNeverTheLastPlayedSection) {
    ChapterSelectionController::LoadChapter(ChapterID(22, 4));
    // A side story becomes the current chapter but leaves the last played one at 1-1, the value of
    // a record in which nothing was played. The character route's 11-1 below does move it.
    EXPECT_EQ(Record().LastPlayedChapter(), ChapterID(1, 1));
    EXPECT_EQ(StorySceneController::CurrentChapterID(), std::optional<ChapterID>(ChapterID(22, 4)));
    ChapterSelectionController::LoadChapter(ChapterID(11, 1));
    EXPECT_EQ(Record().LastPlayedChapter(), ChapterID(11, 1));
}

TEST_F(ChapterSelectionWorld, ASecondRequestWhileOneIsOpenIsIgnoredAndShowsNoSecondDialog) {
    std::shared_ptr<Operation> first = ChapterSelectionController::LoadChapter(ChapterID(1, 3));
    EXPECT_NE(first, nullptr);
    // The refused request returns null and must not touch the state of the first: the queue still
    // holds one dialog and the loading ID is still 1-3.
    EXPECT_EQ(ChapterSelectionController::LoadChapter(ChapterID(2, 1)), nullptr);
    Step(2);
    EXPECT_EQ(UIDialogController::Instance()->QueueLength(), 1u);
    EXPECT_EQ(ChapterSelectionController::loadingChapterID, std::optional<ChapterID>(ChapterID(1, 3)));
    Answer(false);
    EXPECT_NE(ChapterSelectionController::LoadChapter(ChapterID(1, 1)), nullptr) << "free again once answered";
}

TEST_F(ChapterSelectionWorld, ThePaidReplayUnlockRecordsTheChapterAndTellsListeners) {
    SetBalances(0, 10);
    int heard = 0;
    // The connection is kept in a local variable so that the subscription lasts until the answer
    // has been handled.
    engine::Connection listening = selection->OnChapterReplayUnlock.Subscribe([&](ChapterSelectionController*, ChapterID id) {
        EXPECT_EQ(id, ChapterID(11, 3));
        ++heard;
    });
    selection->UnlockChapterReplay(ChapterID(11, 3));
    Step(2);
    EXPECT_NE(OpenQuestion()->mainText->GetText().find("10"), std::string::npos);
    Answer(true);
    EXPECT_EQ(heard, 1);
    // The request names section 3 but the record is asked about section 1, because the replay
    // unlock counts for the whole chapter. The listener still hears the section that was asked
    // for.
    EXPECT_TRUE(Record().IsReplayUnlock(ChapterID(11, 1)));
    EXPECT_EQ(Account().DiamondAmount(), 0);
}

TEST_F(ChapterSelectionWorld, LoadLatestChapterStartsTheHighestAvailableSection) {
    // Making 1-2 available puts the latest section past 1-1. As 1-2 is also free, the load is
    // already written down when the call returns.
    Record().SetChapterAvailable(ChapterID(1, 2), true);
    selection->LoadLatestChapter();
    EXPECT_EQ(StorySceneController::CurrentChapterID(), std::optional<ChapterID>(ChapterID(1, 2)));
    EXPECT_EQ(loads, std::vector<std::string> {"StoryScene"});
}

} // namespace

namespace {

// A section the build does not ship is never charged for, free or not: a notice says it
// comes later and the request fails when the notice closes.
TEST_F(ChapterSelectionWorld, ASectionThisBuildLacksSpendsNothingAndFailsAfterItsNotice) {
    // Pretends that the build holds section 1-1 alone, so the request for 1-3 meets a missing
    // section while one ticket is at hand to be wrongly spent.
    context.hasSection = [](const ChapterID& id) { return id == ChapterID(1, 1); };
    for (const ChapterID id : {ChapterID(1, 3)}) {
        ChapterSelectionOutcome outcome;
        std::shared_ptr<Operation> operation = ChapterSelectionController::LoadChapter(id);
        ASSERT_NE(operation, nullptr);
        outcome.Listen(operation);
        Step(2);
        EXPECT_EQ(OpenQuestion(), nullptr) << id.Identifier() << ": no ticket question";
        EXPECT_FALSE(outcome.heard);
        // The dialog at the head of the queue is the notice, as no question is open. The request
        // reports its failure only after this close, which is why nothing was heard before it.
        UIDialogController::Instance()->QueueHead()->Close();
        Step(4);
        EXPECT_TRUE(outcome.heard && std::holds_alternative<OperationResultFail>(outcome.result)) << id.Identifier();
        EXPECT_EQ(Account().StoryTicketAmount(), 1);
        EXPECT_FALSE(Record().isChapterUnlock(id));
    }
    EXPECT_TRUE(loads.empty());
    // A request that failed must free the controller again, so the section that does exist starts
    // at once.
    EXPECT_NE(ChapterSelectionController::LoadChapter(ChapterID(1, 1)), nullptr);
    EXPECT_EQ(loads, (std::vector<std::string> {"StoryScene"}));
}

} // namespace
