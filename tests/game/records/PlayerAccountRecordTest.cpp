/*
 * Checks the rules of the player's account record: how balances are added to and removed from, how
 * motel experience turns into levels, and what a reset or a load from JSON leaves behind. An
 * operation tells success, failure and invalid input apart in its result, and balance changes are
 * also announced by events. Tests built on the fixture compare both channels; the plain tests make
 * their own records through Reset or Json::Read.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <vector>

#include "engine/storage/Json.h"
#include "records/DateTimeText.h"
#include "records/PlayerAccountRecord.h"

namespace {

// A reset account with a listener on every balance event.
struct PlayerAccountRecordTest : ::testing::Test {
    PlayerAccountRecord record;
    // One list for all four balances, holding only the new balance, so a test clears it after its
    // preparation steps to see just the events it is about.
    std::vector<int> events;
    std::vector<engine::Connection> connections;

    void SetUp() override {
        // Reset comes before the subscriptions, so nothing it raises lands in events.
        record.Reset();
        for (auto* event : {&record.OnCoinAmountUpdate, &record.OnDiamondAmountUpdate, &record.OnStoryTicketAmountUpdate,
                            &record.OnMotelPointUpdate}) {
            connections.push_back(event->Subscribe([this](PlayerAccountRecord& sender, int balance) {
                EXPECT_EQ(&sender, &record);
                events.push_back(balance);
            }));
        }
    }
};

// OperationResult is a variant, so exactly one kind can match a given result.
template <class Kind>
bool Is(const OperationResult& result) {
    return std::holds_alternative<Kind>(result);
}

// A reset account holds five tickets. After one is taken, 4 + 2 stops at 5, and adding INT_MAX
// must stop there too instead of overflowing. Both adds raise an event, even the second, which
// leaves the balance at 5.
TEST_F(PlayerAccountRecordTest, TicketsAreCappedAtFiveAndStillSucceed) {
    ASSERT_TRUE(Is<OperationResultSuccess>(record.RemoveStoryTicket(1)));
    ASSERT_EQ(record.StoryTicketAmount(), 4);
    events.clear();
    EXPECT_TRUE(Is<OperationResultSuccess>(record.AddStoryTicket(2)));
    EXPECT_EQ(record.StoryTicketAmount(), 5);
    EXPECT_TRUE(Is<OperationResultSuccess>(record.AddStoryTicket(INT_MAX)));
    EXPECT_EQ(record.StoryTicketAmount(), 5);
    EXPECT_EQ(events, (std::vector<int> {5, 5}));
}

TEST_F(PlayerAccountRecordTest, RemovingMoreThanTheBalanceFailsWithoutAnEvent) {
    record.AddCoin(10);
    events.clear();
    EXPECT_TRUE(Is<OperationResultFail>(record.RemoveCoin(11)));
    EXPECT_TRUE(Is<OperationResultFail>(record.RemoveDiamond(1)));
    EXPECT_TRUE(Is<OperationResultFail>(record.RemoveMotelPoint(1)));
    for (int i = 0; i < 5; ++i) record.RemoveStoryTicket(1);
    events.clear();
    EXPECT_TRUE(Is<OperationResultFail>(record.RemoveStoryTicket(1)));
    EXPECT_EQ(record.CoinAmount(), 10);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(Is<OperationResultSuccess>(record.RemoveCoin(10)));
    EXPECT_EQ(record.CoinAmount(), 0);
    EXPECT_EQ(events, std::vector<int> {0});
}

TEST_F(PlayerAccountRecordTest, AmountsThatAreNotPositiveAreInvalid) {
    using Operation = std::function<OperationResult(int)>;
    const Operation operations[] = {
        [this](int a) { return record.AddCoin(a); },        [this](int a) { return record.RemoveCoin(a); },
        [this](int a) { return record.AddDiamond(a); },     [this](int a) { return record.RemoveDiamond(a); },
        [this](int a) { return record.AddStoryTicket(a); }, [this](int a) { return record.RemoveStoryTicket(a); },
        [this](int a) { return record.AddMotelPoint(a); },  [this](int a) { return record.RemoveMotelPoint(a); },
    };
    for (const auto& operation : operations) {
        EXPECT_TRUE(Is<OperationResultInvalid>(operation(0)));
        EXPECT_TRUE(Is<OperationResultInvalid>(operation(-3)));
    }
    EXPECT_TRUE(events.empty());
    // Comparing the whole JSON with a fresh reset also catches a change in a field that raises no
    // event.
    EXPECT_EQ(engine::Json::Write(record), [] {
        PlayerAccountRecord fresh;
        fresh.Reset();
        return engine::Json::Write(fresh);
    }());
}

// INT_MAX - 1 + 5 does not fit an int, so the sum is limited to INT_MAX, and the event carries the
// limited value.
TEST_F(PlayerAccountRecordTest, BalancesStopAtTheLargest32BitNumber) {
    record.AddCoin(INT_MAX - 1);
    record.AddCoin(5);
    EXPECT_EQ(record.CoinAmount(), INT_MAX);
    EXPECT_EQ(events.back(), INT_MAX);
}

struct MotelExpCase {
    int level, exp, add;
    int expectedLevel, expectedExp;
};

TEST(PlayerAccountRecordMotelTest, ExperienceCrossesLevelsAndStopsAtTheTop) {
    // From level 1 with 100, adding 100 passes the 125 needed and carries 75 into level 2. Levels
    // 1 to 6 take 2250 together, so 2249 ends one short, at 624 of 625. At level 7 experience
    // stays 0 and the surplus is dropped.
    const MotelExpCase cases[] = {
        {1, 0, 100, 1, 100}, {1, 100, 100, 2, 75}, {6, 600, 350, 7, 0}, {7, 0, 400, 7, 0},
        {1, 0, 5000, 7, 0},  {1, 0, 2249, 6, 624}, {1, 0, 2250, 7, 0},  {0, 0, 25, 1, 0},
        {1, 0, INT_MAX, 7, 0},
    };
    for (const auto& c : cases) {
        PlayerAccountRecord saved;
        ASSERT_TRUE(engine::Json::Read("{\"motelLv\":" + std::to_string(c.level) + ",\"motelCurrentExp\":" +
                                           std::to_string(c.exp) + "}",
                                       saved));
        PlayerAccountRecord record;
        record.Load(&saved);
        record.AddMotelExp(c.add);
        EXPECT_EQ(record.MotelLv(), c.expectedLevel) << c.level << "/" << c.exp << " + " << c.add;
        EXPECT_EQ(record.MotelCurrentExp(), c.expectedExp) << c.level << "/" << c.exp << " + " << c.add;
    }
    EXPECT_EQ(PlayerAccountRecord::MaxExp(1), 125);
    EXPECT_EQ(PlayerAccountRecord::MaxExp(6), 625);
}

// The saved record is not reset before reading, so keys absent from the JSON stay zero or empty,
// and Load puts those over the new-game values: level 1 becomes 0 and five tickets become none.
TEST(PlayerAccountRecordFileTest, AMissingKeyReadsAsZeroAndResetRestoresTheNewGame) {
    PlayerAccountRecord saved;
    ASSERT_TRUE(engine::Json::Read(R"({"coinAmount":30,"unknown":1})", saved));
    PlayerAccountRecord record;
    record.Reset();
    record.Load(&saved);
    EXPECT_EQ(record.CoinAmount(), 30);
    EXPECT_EQ(record.MotelLv(), 0);
    EXPECT_EQ(record.StoryTicketAmount(), 0);
    EXPECT_EQ(record.LastFreeTicketTime(), "");
    record.Reset();
    EXPECT_EQ(record.MotelLv(), 1);
    EXPECT_EQ(engine::Json::Write(record),
              R"({"motelPoint":0,"diamondAmount":0,"coinAmount":0,"storyTicketAmount":5,)"
              R"("lastFreeTicketTime":"0001-01-01 00:00:00","lastLuckyDrawTime":"0001-01-01 00:00:00","luckyDrawQuota":5,)"
              R"("lastAdsTicketTime":"0001-01-01 00:00:00","motelLv":1,"motelCurrentExp":0})");
}

TEST(PlayerAccountRecordFileTest, ResetStampsLieBeforeTheStartOfToday) {
    PlayerAccountRecord record;
    record.Reset();
    auto today = std::chrono::floor<std::chrono::days>(DateTimeText::LocalNow());
    for (const std::string& stamp : {record.LastFreeTicketTime(), record.LastLuckyDrawTime(), record.LastAdsTicketTime()}) {
        auto parsed = DateTimeText::ParseLocal(stamp);
        ASSERT_TRUE(parsed) << stamp;
        EXPECT_EQ(*parsed, DateTimeText::EarliestLocal());
        EXPECT_LT(*parsed, today);
    }
}

// The quota goes to 0 and back to 5 without a coin event. The time setter stores text as given; an
// unreadable one shows up only when it is parsed.
TEST(PlayerAccountRecordFileTest, QuotaAndSettersChangeNothingElse) {
    PlayerAccountRecord record;
    record.Reset();
    int raised = 0;
    auto connection = record.OnCoinAmountUpdate.Subscribe([&](PlayerAccountRecord&, int) { ++raised; });
    record.SetLuckyDrawQuota(0);
    record.ResetLuckyDrawQuota();
    EXPECT_EQ(record.LuckyDrawQuota(), 5);
    record.SetLastFreeTicketTime("not a time");
    EXPECT_EQ(record.LastFreeTicketTime(), "not a time");
    EXPECT_FALSE(DateTimeText::ParseLocal(record.LastFreeTicketTime()));
    EXPECT_EQ(raised, 0);
}

} // namespace
