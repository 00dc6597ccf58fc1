/*
 * Runs a BreedingOperationController through start, count-down, check, speed-up and payout, and
 * compares what it announces with what the account, the bag and the pending record then hold. Each
 * test first adds operation models and any saved state, then calls Build, whose first frame
 * already examines a pending operation. Two clocks matter: Step passes frames of a quarter second,
 * which drive the count-down and the dialogs, while the wall clock stands still until a test
 * advances it and decides whether an operation is over. Random draws and advert results are
 * scripted, so each expected number is exact.
 */
#include "MotelWorld.h"

#include "economy/AdsManager.h"
#include "motel/OperationSpeedUpAdsEventHandler.h"
#include "economy/RewardedVideoAdsRequester.h"
#include "economy/StoryTicketAdsEventHandler.h"
#include "engine/services/AdvertService.h"
#include "engine/storage/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "support/LogCapture.h"
#include "ui/UIDialog_AskConfirm.h"
#include "ui/UIManager.h"

using namespace std::chrono;
using engine::LogLevel;

namespace {

// What the controller announced, in order.
struct OperationJournal {
    // Holds one duration for each ongoing event: the full length after a start, the time left
    // after an entry check or a speed-up.
    std::vector<seconds> ongoing;
    std::vector<OperationCompletedEventArgs> completed;
    // The handlers capture this journal's address, so a journal must stay where it is once Listen
    // has run.
    std::vector<engine::Connection> connections;
    void Listen(BreedingOperationController& controller) {
        connections.push_back(controller.OnOperationOngoing.Subscribe(
            [this](BreedingOperationController&, const OperationOngoingEventArgs& e) { ongoing.push_back(e.operationDuration); }));
        connections.push_back(controller.OnOperationCompleted.Subscribe(
            [this](BreedingOperationController&, const OperationCompletedEventArgs& e) { completed.push_back(e); }));
    }
};

// A rewarded advert service whose outcome the test raises.
class OperationScriptedAdverts : public engine::AdvertService {
public:
    // Constant, so that the result of an advert depends on which outcome event the test invokes.
    bool IsRewardedReady() const override { return true; }
    void ShowRewarded() override { ++shown; }
    int shown = 0;
};

// The experience that takes a new motel to `level`.
int OperationExpToLevel(int level) {
    int exp = 0;
    // Adds up what each level below the target asks for: level 3 needs MaxExp(1) + MaxExp(2), and
    // level 1 needs 0.
    for (int lv = 1; lv < level; ++lv) exp += PlayerAccountRecord::MaxExp(lv);
    return exp;
}

} // namespace

struct BreedingOperationControllerTest : MotelWorld {
    OperationJournal journal;
    testing_support::LogCapture log;

    // Models, level and any saved operation must be in place before this call, because the Step at
    // its end lets the controller act on them.
    void Build() {
        // Assigning a fresh journal empties the lists but keeps the object's address, which the
        // new handlers capture.
        journal = OperationJournal{};
        BuildLogic();
        // Listening comes before the first frame, since a payout or a continued operation on entry
        // is announced during that Step.
        journal.Listen(*controller);
        Step();
    }
    void SetLevel(int level) {
        // Expects an account without experience, as the sum counts from level 1. The assertion
        // below fails if some was there already.
        if (level > 1) Account().AddMotelExp(OperationExpToLevel(level));
        ASSERT_EQ(Account().MotelLv(), level);
    }
    // Closed dialogs can be found in the scenes too, so the open state decides. The result is null
    // when no question is showing.
    UIDialog_AskConfirm* OpenQuestion() {
        for (UIDialog_AskConfirm* ask : scenes.FindObjectsOfType<UIDialog_AskConfirm>()) {
            if (ask->IsOpen()) return ask;
        }
        return nullptr;
    }
    void Answer(bool confirm) {
        // The question needs frames to open before it can be found, and the second Step lets the
        // answer and its consequences run.
        Step(4);
        UIDialog_AskConfirm* ask = OpenQuestion();
        ASSERT_NE(ask, nullptr);
        (confirm ? ask->confirmButton : ask->cancelButton)->Press();
        Step(4);
    }
};

// The id to start is the smaller of the motel level and the number of models: level 7 with five
// models gives 5. With ids 1, 2 and 4 at level 3 it is still 3, which no model has, so nothing
// starts.
TEST_F(BreedingOperationControllerTest, TheOperationOfferedIsTheOneOfTheMotelLevelWithinTheModelsThereAre) {
    struct Case {
        const char* name;
        std::vector<int> modelIDs;
        int level;
        int started; // -1: nothing starts
    } cases[] = {
        {"seven models, level 7", {1, 2, 3, 4, 5, 6, 7}, 7, 7},
        {"five models, level 7", {1, 2, 3, 4, 5}, 7, 5},
        {"seven models, level 3", {1, 2, 3, 4, 5, 6, 7}, 3, 3},
        {"level 3 without its model", {1, 2, 4}, 3, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Renews the world by hand for each case, so that no pending operation, model or
        // experience carries over from the one before.
        TearDown();
        SetUp();
        // The arguments are id, duration, coins, item quota and weighted pools. A model lasts as
        // many hours as its id, so the announced duration also tells which model was started.
        for (int id : c.modelIDs) AddModel(id, hours{id}, 10, 1, {{1, {1}}});
        SetLevel(c.level);
        Build();
        controller->StartOperation();
        if (c.started < 0) {
            EXPECT_FALSE(Pending().HasOperationPending());
            EXPECT_TRUE(journal.ongoing.empty());
            EXPECT_TRUE(log.Contains(LogLevel::Warning, "Start breeding operation failed, cannot find operation with id[3]"));
            EXPECT_TRUE(Notices().empty()) << "no message for the player";
            continue;
        }
        ASSERT_TRUE(Pending().HasOperationPending());
        EXPECT_EQ(Pending().PendingOperationID(), c.started);
        EXPECT_EQ(Pending().OperationStartDateTime(), Now());
        EXPECT_EQ(journal.ongoing, std::vector<seconds>{hours{c.started}}) << "the full duration";
        EXPECT_TRUE(controller->IsCountingDown());
        EXPECT_TRUE(log.Contains(LogLevel::Info, "Operation id[" + std::to_string(c.started) + "] started."));
        // The first operation is still pending, so this second start must not announce another
        // one.
        controller->StartOperation();
        EXPECT_EQ(journal.ongoing.size(), 1u) << "one operation at a time";
    }
}

// The bag is measured before a start: 99 held items still pass, 100 do not. The notice names the
// held count first and the limit second, giving 100/99.
TEST_F(BreedingOperationControllerTest, AFullBagOfAHundredItemsStopsTheStartWhileNinetyNineDoNot) {
    AddLevelModels(7);
    Build();
    HoldItems(100);
    controller->StartOperation();
    EXPECT_FALSE(Pending().HasOperationPending());
    Step(2);
    const std::string expected = engine::Format(UIManager::GetLocalizedText("BREEDING_ITEM_EXCEED_LIMIT"), 100, 99);
    EXPECT_EQ(Notices(), std::vector<std::string>{expected});
    EXPECT_NE(expected.find("100/99"), std::string::npos) << expected;

    // Empties the bag first, so that the 99 items are all it holds when the same controller is
    // asked again.
    giftingAsset.CharacterGiftingRecord().Reset();
    HoldItems(99);
    controller->StartOperation();
    EXPECT_TRUE(Pending().HasOperationPending());
}

// Weights 70 and 30 split the draws 1 to 100: 1 to 70 fall in the first pool, 71 to 100 in the
// second. The edges 70 and 71 catch a walk that is off by one.
TEST_F(BreedingOperationControllerTest, APoolIsChosenByWalkingTheWeightsInOrder) {
    AddModel(1, minutes{15}, 10, 1, {{70, {1}}, {30, {2, 3}}});
    // The pool draw counts from 1, while the item draw is a position counted from 0: draw 71 with
    // item draw 1 takes the second item of {2, 3}, which is 3.
    struct Case {
        int poolDraw;
        int itemDraw;
        int item;
    } cases[] = {{1, 0, 1}, {70, 0, 1}, {71, 0, 2}, {71, 1, 3}, {100, 1, 3}};
    EXPECT_EQ(models[0]->TotalWeight(), 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.poolDraw);
        // Item 1 is found in the first pool alone, so the expected item also tells the expected
        // pool.
        EXPECT_EQ(models[0]->PoolIndexOfDraw(c.poolDraw), c.item == 1 ? 0 : 1);
    }
    Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.poolDraw);
        std::vector<std::pair<int, int>> asked;
        // The request is recorded before the answer is chosen, so a size of 1 marks the first
        // call, which picks the pool. The next call picks the item, and a quota of 1 needs no
        // more.
        controller->drawNumber = [&](int min, int max) {
            asked.emplace_back(min, max);
            return asked.size() == 1 ? c.poolDraw : c.itemDraw;
        };
        controller->StartOperation();
        // Pays at once without waiting for the clock, which lets the rounds follow each other on
        // one controller.
        controller->CompleteOperation();
        ASSERT_FALSE(journal.completed.empty());
        EXPECT_EQ(journal.completed.back().itemIDs, std::vector<int>{c.item});
        EXPECT_EQ(asked.front(), std::make_pair(1, 100)) << "the draw runs over the total weight";
        EXPECT_TRUE(log.Contains(LogLevel::Info, "Operation rewarded item[" + std::to_string(c.item) + "]."));
    }
}

// The same payout is checked from three sides: the completed event, the account and the bag.
// Completing must also clear the pending record and stop the count-down, or the operation could be
// paid again.
TEST_F(BreedingOperationControllerTest, CompletingAtLevelOnePaysCoinsExperienceAndItemsAndClearsTheOperation) {
    AddModel(1, hours{1}, 120, 3, {{100, {1, 2, 3, 4}}});
    Build();
    std::vector<std::vector<int>> added;
    auto heard = gifting->OnItemAdded.Subscribe(
        [&](CharacterGiftingController&, const ItemAddedEventArgs& e) { added.push_back(e.itemIDs); });
    controller->StartOperation();
    controller->CompleteOperation();

    ASSERT_EQ(journal.completed.size(), 1u);
    const OperationCompletedEventArgs& paid = journal.completed[0];
    EXPECT_EQ(paid.motelLv, 1);
    // The event carries the state after the reward: the motel began with 0 experience, received
    // 100 and is still at level 1.
    EXPECT_EQ(paid.motelCurrentExp, 100);
    EXPECT_EQ(paid.rewardMotelExp, 100);
    EXPECT_EQ(paid.coin, 120);
    EXPECT_EQ(paid.itemIDs.size(), 3u);
    EXPECT_EQ(Account().CoinAmount(), 120);
    EXPECT_EQ(gifting->GetTotalItemQuantity(), 3);
    // Three items are handed over in a single announcement, with the same ids in the same order as
    // the completed event.
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0], paid.itemIDs);
    EXPECT_FALSE(Pending().HasOperationPending());
    EXPECT_FALSE(controller->IsCountingDown());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Operation completed"));

    // A second payment of the same operation finds nothing pending.
    controller->CompleteOperation();
    EXPECT_EQ(journal.completed.size(), 1u);
    EXPECT_EQ(Account().CoinAmount(), 120);
}

TEST_F(BreedingOperationControllerTest, TheRewardExperienceFollowsTheLevelAtCompletion) {
    for (int level = 1; level <= 7; ++level) {
        // Level 1 gives 100 and each further level 50 more, so level 7 gives 100 + 50 * 6 = 400.
        EXPECT_EQ(BreedingOperationController::GetRewardMotelExp(level), 100 + 50 * (level - 1)) << level;
    }
    AddLevelModels(7);
    SetLevel(7);
    Build();
    controller->StartOperation();
    controller->CompleteOperation();
    ASSERT_EQ(journal.completed.size(), 1u);
    EXPECT_EQ(journal.completed[0].rewardMotelExp, 400);
    EXPECT_EQ(journal.completed[0].motelLv, 7);
    // The event still names the 400 as the reward, although the motel keeps none of it at the top
    // level.
    EXPECT_EQ(journal.completed[0].motelCurrentExp, 0) << "no experience at the top level";
}

TEST_F(BreedingOperationControllerTest, AnOperationPaysOnceWhenTheCountDownAndACheckMeet) {
    AddModel(1, seconds{2}, 50, 1, {{1, {1}}});
    Build();

    // The check comes first: the count-down is stopped before it can pay again.
    controller->StartOperation();
    engine::WallClock::Advance(seconds{2});
    controller->CheckOperationStatus();
    // Four seconds of frames are twice the operation's length, so a count-down left running would
    // end here and show up as a second payout.
    Step(16);
    EXPECT_EQ(journal.completed.size(), 1u);

    // The count-down comes first: the check afterwards finds nothing.
    controller->StartOperation();
    engine::WallClock::Advance(seconds{2});
    // Three seconds of frames outlast the two-second count-down, and as the wall clock was moved
    // first, its end finds the operation over and pays.
    Step(12);
    EXPECT_EQ(journal.completed.size(), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Operation count down completed"));
    controller->CheckOperationStatus();
    EXPECT_EQ(journal.completed.size(), 2u);
    // Two operations at 50 coins each, so a double payment would show here as well.
    EXPECT_EQ(Account().CoinAmount(), 100);
}

// The end of the count-down is not proof enough for a payout: the wall clock must agree. When it
// lags, the operation stays pending and a later check pays it.
TEST_F(BreedingOperationControllerTest, ACountDownAheadOfTheWallClockLeavesTheOperationForTheNextCheck) {
    AddModel(1, seconds{2}, 50, 1, {{1, {1}}});
    Build();
    controller->StartOperation();
    Step(12); // three seconds of frames, the fixed wall clock has not moved
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Operation count down completed"));
    EXPECT_TRUE(journal.completed.empty());
    EXPECT_TRUE(Pending().HasOperationPending());
    engine::WallClock::Advance(seconds{2});
    controller->CheckOperationStatus();
    EXPECT_EQ(journal.completed.size(), 1u);
}

// The time left is the duration minus the time since the start: 60 - 40 = 20 minutes. It is held
// between zero, which pays, and the full hour, which a start in the future gets.
TEST_F(BreedingOperationControllerTest, APendingOperationIsExaminedOnEntryWhateverTheClockDid) {
    struct Case {
        const char* name;
        seconds startBeforeNow; // negative: the start lies in the future
        bool paysOnEntry;
        seconds leftOnEntry;
    } cases[] = {
        {"an hour-long operation, three hours ago", hours{3}, true, seconds{0}},
        {"exactly one hour ago", hours{1}, true, seconds{0}},
        {"forty minutes ago", minutes{40}, false, minutes{20}},
        {"started just now", seconds{0}, false, hours{1}},
        {"clock set back: starts in ten minutes", -minutes{10}, false, hours{1}},
        {"clock set back: starts in three hours", -hours{3}, false, hours{1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        AddModel(1, hours{1}, 80, 2, {{1, {1, 2}}});
        // Saved before Build so that the entry check sees it. Subtracting a negative value puts
        // the start after now: -10 minutes becomes ten minutes ahead.
        Pending().SetPendingOperation(1, Now() - c.startBeforeNow);
        Build();
        if (c.paysOnEntry) {
            ASSERT_EQ(journal.completed.size(), 1u);
            EXPECT_TRUE(journal.ongoing.empty());
            EXPECT_EQ(Account().CoinAmount(), 80);
        } else {
            EXPECT_TRUE(journal.completed.empty());
            EXPECT_EQ(journal.ongoing, std::vector<seconds>{c.leftOnEntry});
            EXPECT_TRUE(log.Contains(LogLevel::Info, "Operation id[1] continue."));
            EXPECT_TRUE(controller->IsCountingDown());
            EXPECT_LE(Pending().OperationStartDateTime(), Now()) << "a start in the future counts from now";
        }
        // The same operation on the next entry: paid once, never again.
        controller->CheckOperationStatus();
        EXPECT_LE(journal.completed.size(), 1u);
    }
}

TEST_F(BreedingOperationControllerTest, ACorruptStartTimeCompletesAtTheNextCheckAndAMissingModelIsCleared) {
    AddLevelModels(2);
    BreedingOperationRecord saved;
    // The text parses as JSON but its time does not parse as a date. The operation then counts as
    // over and pays, so the player does not lose it.
    ASSERT_TRUE(engine::Json::Read(R"({"pendingOperationStartTime":"tomorrow-ish","pendingOperationID":2})", saved));
    Pending().Load(&saved);
    Build();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "PendingOperationStartTime is probably corrupted, : tomorrow-ish"));
    ASSERT_EQ(journal.completed.size(), 1u);
    // The payout follows the saved id 2 and not the motel level, which is still 1 here.
    EXPECT_EQ(journal.completed[0].coin, 200);

    // No model has id 9, so there is no duration or reward to work with. Clearing the record
    // without paying keeps it from blocking later starts.
    Pending().SetPendingOperation(9, Now());
    controller->CheckOperationStatus();
    EXPECT_FALSE(Pending().HasOperationPending());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Pending operation id[9] has no operation model; the operation is cleared."));
    EXPECT_EQ(journal.completed.size(), 1u);
}

// The limit is inclusive: with 20 or 30 minutes left, taking off 30 completes the operation, while
// 50 leaves 20 and the count-down goes on.
TEST_F(BreedingOperationControllerTest, ASpeedUpTakesThirtyMinutesOffAndCompletesWhatItOvertakes) {
    AddModel(1, hours{1}, 60, 1, {{1, {1}}});
    Build();
    struct Case {
        seconds left;
        bool completes;
    } cases[] = {{minutes{20}, true}, {minutes{30}, true}, {minutes{50}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left.count());
        journal.ongoing.clear();
        const std::size_t paidBefore = journal.completed.size();
        // Places the start so that exactly the wanted time is left: for 20 minutes the operation
        // began 40 minutes ago.
        Pending().SetPendingOperation(1, Now() - (hours{1} - c.left));
        controller->SpeedUpOperation(BreedingOperationController::SPEED_UP_DURATION);
        EXPECT_EQ(journal.completed.size(), paidBefore + (c.completes ? 1 : 0));
        if (!c.completes) {
            EXPECT_EQ(journal.ongoing, std::vector<seconds>{c.left - minutes{30}});
            EXPECT_TRUE(controller->IsCountingDown()) << "the count-down restarts";
            EXPECT_EQ(controller->GetRemainingOperationDuration(), minutes{20});
        }
        // Ends the operation that was merely shortened. After the other two cases nothing is
        // pending and the call changes nothing.
        controller->CompleteOperation();
    }
    journal.ongoing.clear();
    controller->SpeedUpOperation(minutes{30});
    EXPECT_TRUE(journal.ongoing.empty()) << "nothing pending, nothing to speed up";
}

TEST_F(BreedingOperationControllerTest, TheDiamondSpeedUpAsksThenSpendsTenDiamondsOrTellsThePlayerTheyAreShort) {
    AddModel(1, hours{1}, 60, 1, {{1, {1}}});
    Build();
    controller->StartOperation();

    // One diamond short of the price. The question is asked all the same, and the shortage comes
    // out when the player confirms.
    Account().AddDiamond(9);
    controller->SpeedUpByDiamond();
    Step(4);
    ASSERT_NE(OpenQuestion(), nullptr);
    EXPECT_EQ(OpenQuestion()->mainText->GetText(),
              engine::Format(UIManager::GetLocalizedText("BREEDING_SPEED_UP_DIAMOND"), 10));
    Answer(true);
    EXPECT_EQ(Notices(), std::vector<std::string>{engine::Format(UIManager::GetLocalizedText("DIAMOND_REMOVE_FAIL"), 10)});
    EXPECT_EQ(Account().DiamondAmount(), 9);
    EXPECT_EQ(controller->GetRemainingOperationDuration(), hours{1}) << "unchanged";
    DismissNotices();

    // Brings the account from 9 to 20, enough to tell a refused question, which leaves 20, from an
    // accepted one, which leaves 10.
    Account().AddDiamond(11);
    controller->SpeedUpByDiamond();
    Answer(false);
    EXPECT_EQ(Account().DiamondAmount(), 20) << "a refused question costs nothing";
    controller->SpeedUpByDiamond();
    Answer(true);
    EXPECT_EQ(Account().DiamondAmount(), 10);
    EXPECT_EQ(controller->GetRemainingOperationDuration(), minutes{30});
}

// The requester passed to ShowAds leads to its handler, and the handler to the controller, so an
// advert's outcome reaches the operation through these two links.
TEST_F(BreedingOperationControllerTest, TheSpeedUpAdvertMovesTheOperationOnOrSaysItWasSkipped) {
    OperationScriptedAdverts adverts;
    engine::AdvertService::SetCurrent(&adverts);
    AddModel(1, hours{1}, 60, 1, {{1, {1}}});
    Build();
    engine::GameObject* ads = scene->CreateGameObject("Ads");
    ads->AddComponent<AdsManager>();
    auto* handler = ads->AddComponent<OperationSpeedUpAdsEventHandler>();
    handler->breedingOperationController = controller;
    auto* requester = ads->AddComponent<RewardedVideoAdsRequester>();
    requester->rewardedVideoEventHandler = handler;
    controller->StartOperation();
    const int diamonds = Account().DiamondAmount();

    AdsManager::ShowAds(requester);
    // The double plays nothing, so the test raises the outcome itself after ShowAds has made the
    // request.
    adverts.OnRewardedSkipped.Invoke();
    Step(2);
    EXPECT_EQ(Notices(), std::vector<std::string>{UIManager::GetLocalizedText("BREEDING_SPEED_UP_FAIL")});
    EXPECT_EQ(controller->GetRemainingOperationDuration(), hours{1});
    DismissNotices();

    journal.ongoing.clear();
    AdsManager::ShowAds(requester);
    adverts.OnRewardedCompleted.Invoke();
    // Read without a Step in between: the speed-up takes effect while the completed event is being
    // handled.
    EXPECT_EQ(controller->GetRemainingOperationDuration(), minutes{30});
    EXPECT_EQ(journal.ongoing, std::vector<seconds>{minutes{30}});
    EXPECT_EQ(Account().DiamondAmount(), diamonds) << "an advert costs nothing";
    EXPECT_EQ(Account().StoryTicketAmount(), 5) << "no ticket came with it";
    EXPECT_EQ(adverts.shown, 2);
    // The service double is a local of this test, so it must be withdrawn before the function
    // returns.
    engine::AdvertService::SetCurrent(nullptr);
}
