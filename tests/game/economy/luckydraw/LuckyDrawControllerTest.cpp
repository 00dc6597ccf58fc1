/*
 * Exercises the lucky draw controller over small prize tables built in memory and checks what it
 * does to the account. A test sets the quota and stamp it needs, builds a controller on an
 * inactive object, wakes it so that its start settles the quota, and then draws or doubles. The
 * controller's events are recorded in vectors, which are compared with the account's diamonds,
 * quota and stamp. Where chance matters, a test passes the roll itself or seeds the generator.
 * Loops destroy one controller before they add the next, because the cases share one account and
 * one scene.
 */
#include "game/economy/EconomyWorld.h"

#include <cmath>
#include <memory>
#include <vector>

#include "economy/luckydraw/LuckyDrawController.h"
#include "economy/luckydraw/LuckyDrawItemModel.h"
#include "engine/core/Random.h"
#include "support/LogCapture.h"

using engine::LogLevel;

namespace {

using LuckyDrawTable = std::vector<std::shared_ptr<const LuckyDrawItemModel>>;

// Each pair is quantity first, then weight. The prizes keep the order of the list, and the index
// checks below rely on that. `{{10, 1}}` gives one prize of 10 diamonds holding the whole weight,
// so a draw from it needs no seed.
LuckyDrawTable LuckyDrawTableOf(const std::vector<std::pair<int, int>>& quantityAndWeight) {
    LuckyDrawTable table;
    for (auto [quantity, weight] : quantityAndWeight) {
        table.push_back(std::make_shared<LuckyDrawItemModel>(LuckyDrawItemModel::Type::DIAMOND, quantity, weight,
                                                             "LUCKY_DRAW_ITEM_DIAMOND"));
    }
    return table;
}

// The suggested table: 5, 10, 20, 30, 50, 100 diamonds at 40, 25, 15, 10, 7, 3.
LuckyDrawTable LuckyDrawShippedLikeTable() {
    // The weights sum to 100, so a weight reads as a percentage; the share test below checks that
    // total.
    return LuckyDrawTableOf({{5, 40}, {10, 25}, {20, 15}, {30, 10}, {50, 7}, {100, 3}});
}

} // namespace

struct LuckyDrawControllerTest : EconomyWorld {
    LuckyDrawController* controller = nullptr;
    // AddController does not clear the recorders, so a loop that expects them empty is checking
    // its earlier rounds too.
    std::vector<LuckyDrawResultArgs> draws;
    // Addresses of prizes, not copies: they show that the event hands out the table's own object,
    // and mean something only while the table keeps that prize alive.
    std::vector<const LuckyDrawItemModel*> doubled;
    std::vector<LuckyDrawData> initialised;

    // A controller over `table`, woken as a scene builder wakes it: fields first.
    void AddController(LuckyDrawTable table) {
        engine::GameObject* object = scene->CreateGameObject("LuckyDraw");
        // Switched off before the component is added, so the controller cannot start with a null
        // account or without its table.
        object->SetActive(false);
        controller = object->AddComponent<LuckyDrawController>();
        controller->playerAccountRecordAsset = &accountAsset;
        controller->luckyDrawItemModels = std::move(table);
        // The handlers go on before waking because OnInitialised fires during Wake; one added
        // afterwards would miss it and `initialised` would stay empty.
        controller->OnInitialised.Subscribe([this](const LuckyDrawData& data) { initialised.push_back(data); }).Release();
        controller->OnLuckyDrawSuccess
            .Subscribe([this](LuckyDrawController&, const LuckyDrawResultArgs& args) { draws.push_back(args); })
            .Release();
        controller->OnDoubleRewardSuccess
            .Subscribe([this](LuckyDrawController&, const LuckyDrawItemModel& prize) { doubled.push_back(&prize); })
            .Release();
    }
    // The quota and the events may be read only after this returns, since activating the object is
    // just the first half of starting it.
    void Wake() {
        controller->gameObject()->SetActive(true);
        Step(); // Start: the refill
    }
};

// The expected quotas amount to one rule: a stamp at or before midnight of the clock's present day
// sets the quota to 5, and a later one leaves it alone. With the clock at 2026-12-24 09:00, a
// stamp of 2026-12-20 turns 2 into 5, not 7, while a stamp of 08:00 that day keeps 0. With the
// clock set back to the 23rd, the stamp lies after that day's midnight, so 1 stays 1.
TEST_F(LuckyDrawControllerTest, TheQuotaRefillsOnANewLocalDayOnlyWhenTheSceneStarts) {
    struct Case {
        const char* stamp;
        const char* now;
        int quotaBefore;
        int quotaAfter;
    };
    const Case cases[] = {
        {DateTimeText::EARLIEST, "2026-12-24 12:00:00", 0, 5},       // a new game
        {"2026-12-23 23:59:59", "2026-12-24 00:00:00", 0, 5},       // just past midnight
        {"2026-12-24 00:00:00", "2026-12-24 23:59:59", 0, 5},       // a stamp at midnight is at or before it
        {"2026-12-24 08:00:00", "2026-12-24 23:59:59", 4, 4},       // the same day after one draw
        {"2026-12-24 08:00:00", "2026-12-24 09:00:00", 0, 0},       // all used today
        {"2026-12-20 08:00:00", "2026-12-24 09:00:00", 2, 5},       // days skipped refill once, to 5
        {"2026-12-24 08:00:00", "2026-12-23 09:00:00", 1, 1},       // the clock set back
        {"not a time", "2026-12-24 09:00:00", 0, 0},                // unparseable: no refill
        {"", "2026-12-24 09:00:00", 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stamp) + " at " + c.now);
        Account().SetLastLuckyDrawTime(c.stamp);
        Account().SetLuckyDrawQuota(c.quotaBefore);
        engine::WallClock::SetFixed(At(c.now));
        // The recorder outlives each controller; clearing it makes the size check below count this
        // start alone.
        initialised.clear();
        // No prizes are needed, as the refill depends on the stamp and the clock only.
        AddController({});
        Wake();
        EXPECT_EQ(Account().LuckyDrawQuota(), c.quotaAfter);
        ASSERT_EQ(initialised.size(), 1u);
        EXPECT_EQ(initialised[0].currentLuckyDrawQuota, c.quotaAfter);
        EXPECT_EQ(initialised[0].maxLuckyDrawQuota, 5);
        EXPECT_EQ(Account().LastLuckyDrawTime(), c.stamp) << "starting never writes the stamp";
        engine::GameObject::Destroy(controller->gameObject());
        // Gives the destruction a step to take effect before the next case adds its own
        // controller.
        Step();
    }
}

// The unreadable stamp prevents a refill at the start, so the quota is still 2 when the draw takes
// it to 1. The clock is set after waking, which means the new stamp can only come from the draw.
TEST_F(LuckyDrawControllerTest, ADrawPaysThePrizeTakesOneFromTheQuotaAndStampsTheTime) {
    Account().SetLastLuckyDrawTime("garbage");
    Account().SetLuckyDrawQuota(2);
    AddController(LuckyDrawTableOf({{10, 1}}));
    Wake();
    engine::WallClock::SetFixed(At("2026-12-24 18:30:05"));
    testing_support::LogCapture log;
    controller->StartLuckyDraw();

    EXPECT_EQ(Account().DiamondAmount(), 10);
    EXPECT_EQ(Account().LuckyDrawQuota(), 1);
    EXPECT_EQ(Account().LastLuckyDrawTime(), "2026-12-24 18:30:05") << "a bad stamp is replaced by a good one";
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Lucky draw result: [TYPE] DIAMOND, [QUANTITY] 10."));
    ASSERT_EQ(draws.size(), 1u);
    // Compared by address, and before the object is destroyed, because the controller's table
    // holds the prize.
    EXPECT_EQ(draws[0].result, controller->luckyDrawItemModels[0].get());
    EXPECT_EQ(draws[0].currentQuota, 1);
    EXPECT_EQ(draws[0].maxQuota, 5);
    EXPECT_EQ(controller->LastLuckyDrawItemModel(), draws[0].result);

    // The next start of the scene, tomorrow, reads the stamp the draw wrote.
    engine::GameObject::Destroy(controller->gameObject());
    Step();
    // Midnight of the 25th lies after the stamp of 18:30:05 on the 24th, so the remaining 1
    // becomes 5. This proves that the draw writes the stamp in a form the start can read.
    engine::WallClock::SetFixed(At("2026-12-25 07:00:00"));
    AddController(LuckyDrawTableOf({{10, 1}}));
    Wake();
    EXPECT_EQ(Account().LuckyDrawQuota(), 5);
}

// A negative quota counts as none and is not corrected: -2 is still -2 afterwards. The stamp of
// 08:00 keeps the start from refilling, which would otherwise hide the empty quota.
TEST_F(LuckyDrawControllerTest, ADrawWithNoQuotaLeftOnlyLogs) {
    for (int quota : {0, -2}) {
        Account().SetLuckyDrawQuota(quota);
        Account().SetLastLuckyDrawTime("2026-12-24 08:00:00");
        AddController(LuckyDrawShippedLikeTable());
        Wake();
        testing_support::LogCapture log;
        controller->StartLuckyDraw();
        EXPECT_TRUE(log.Contains(LogLevel::Info, "No lucky draw quota left."));
        EXPECT_EQ(Account().DiamondAmount(), 0);
        EXPECT_EQ(Account().LuckyDrawQuota(), quota);
        EXPECT_EQ(Account().LastLuckyDrawTime(), "2026-12-24 08:00:00");
        EXPECT_TRUE(draws.empty());
        EXPECT_EQ(controller->LastLuckyDrawItemModel(), nullptr);
        engine::GameObject::Destroy(controller->gameObject());
        Step();
    }
}

// The roll r counts from 1, and the first prize whose running sum of weights reaches r wins.
// Weights 50, 30, 20 give sums 50, 80, 100: rolls 1 to 50 take prize 0, 51 to 80 prize 1, 81 to
// 100 prize 2, and 101 is past the end, so -1. With 10, 0, 10 the sums are 10, 10, 20: roll 10
// stops at prize 0 and roll 11 goes on to prize 2.
TEST_F(LuckyDrawControllerTest, TheDrawWalksTheWeightsInTableOrder) {
    struct Case {
        std::vector<std::pair<int, int>> table;
        int r;
        int prize; // place in the table, -1: none
    };
    const Case cases[] = {
        {{{5, 50}, {10, 30}, {20, 20}}, 1, 0},   {{{5, 50}, {10, 30}, {20, 20}}, 50, 0},
        {{{5, 50}, {10, 30}, {20, 20}}, 51, 1},  {{{5, 50}, {10, 30}, {20, 20}}, 80, 1},
        {{{5, 50}, {10, 30}, {20, 20}}, 81, 2},  {{{5, 50}, {10, 30}, {20, 20}}, 100, 2},
        {{{5, 50}, {10, 30}, {20, 20}}, 101, -1},
        {{{5, 10}, {10, 0}, {20, 10}}, 10, 0},   {{{5, 10}, {10, 0}, {20, 10}}, 11, 2}, // a weight of 0 is never won
        {{{5, 0}, {10, 0}}, 1, -1},
    };
    for (const Case& c : cases) {
        // Not woken, since the lookup needs only the table.
        AddController(LuckyDrawTableOf(c.table));
        SCOPED_TRACE("r = " + std::to_string(c.r));
        EXPECT_EQ(controller->PrizeIndexAt(c.r), c.prize);
        engine::GameObject::Destroy(controller->gameObject());
        Step();
    }
}

TEST_F(LuckyDrawControllerTest, TheSeedFixesWhichPrizeIsDrawnAndEveryPrizeCanBeDrawn) {
    AddController(LuckyDrawShippedLikeTable());
    Wake();
    // For every prize, the first seed that draws it; drawing again with that seed gives it again.
    const auto& table = controller->luckyDrawItemModels;
    for (std::size_t prize = 0; prize < table.size(); ++prize) {
        SCOPED_TRACE("prize " + std::to_string(prize));
        int seed = -1;
        // Stops at the first seed that works. The seed is then used for a full draw, so
        // StartLuckyDraw must take no other random number before it picks the prize, or the two
        // would disagree.
        for (int candidate = 0; candidate < 2000 && seed < 0; ++candidate) {
            engine::Random::Seed(static_cast<std::uint32_t>(candidate));
            if (controller->DrawPrizeIndex() == static_cast<int>(prize)) seed = candidate;
        }
        ASSERT_GE(seed, 0) << "no seed below 2000 draws it";
        // Diamonds add up over the prizes, so the payment is checked as a difference from this
        // point.
        const int diamonds = Account().DiamondAmount();
        // The table has six prizes and a full quota is 5, so without this the last draw would be
        // refused.
        Account().ResetLuckyDrawQuota();
        engine::Random::Seed(static_cast<std::uint32_t>(seed));
        controller->StartLuckyDraw();
        EXPECT_EQ(controller->LastLuckyDrawItemModel(), table[prize].get());
        EXPECT_EQ(Account().DiamondAmount() - diamonds, table[prize]->Quantity());
    }
}

// Each prize's share of N seeded draws against its weight over the sum. The share of a
// prize of chance p is a binomial proportion with standard error sqrt(p (1 - p) / N); the
// test allows 5 standard errors, which a fair draw misses with a chance of about 6e-7
// per prize (and, being seeded, the outcome is the same on every run).
TEST_F(LuckyDrawControllerTest, DrawsFollowTheWeightsWithinFiveStandardErrors) {
    constexpr int N = 60000;
    constexpr double STANDARD_ERRORS = 5.0;
    AddController(LuckyDrawShippedLikeTable());
    const auto& table = controller->luckyDrawItemModels;
    std::vector<int> counts(table.size(), 0);
    engine::Random::Seed(20261224);
    for (int i = 0; i < N; ++i) {
        const int prize = controller->DrawPrizeIndex();
        // Must stop the test here: -1 cast to an unsigned index would write far outside `counts`.
        ASSERT_GE(prize, 0);
        ++counts[static_cast<std::size_t>(prize)];
    }
    // Held as a double so that dividing a weight by it gives a fraction: 40 / 100.0 is 0.4.
    const double total = controller->TotalProbability();
    EXPECT_EQ(total, 100.0);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const double p = table[i]->Probability() / total;
        const double share = static_cast<double>(counts[i]) / N;
        // For the weight of 40, p is 0.4 and the standard error sqrt(0.24 / 60000) = 0.002, so the
        // share must lie between 0.39 and 0.41. For the weight of 3 the tolerance is about 0.0035.
        // Raising N narrows the band with its square root.
        const double tolerance = STANDARD_ERRORS * std::sqrt(p * (1.0 - p) / N);
        EXPECT_NEAR(share, p, tolerance) << "prize " << i << " (" << table[i]->Quantity() << " diamonds)";
    }
}

TEST_F(LuckyDrawControllerTest, DoublingPaysTheLastPrizeAgainAndNeedsADrawFirst) {
    Account().SetLuckyDrawQuota(5);
    Account().SetLastLuckyDrawTime("2026-12-24 08:00:00");
    AddController(LuckyDrawTableOf({{10, 1}}));
    Wake();
    {
        testing_support::LogCapture log;
        controller->DoubleReward();
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Last lucky draw item model is null"));
        EXPECT_EQ(Account().DiamondAmount(), 0);
        EXPECT_TRUE(doubled.empty());
    }
    controller->StartLuckyDraw();
    const std::string stamp = Account().LastLuckyDrawTime();
    // Moved on so that a doubling which wrote the stamp would be noticed.
    engine::WallClock::SetFixed(At("2026-12-24 13:00:00"));
    // Begun after the draw, because the draw logs the same text; a match can then come only from
    // the doubling.
    testing_support::LogCapture log;
    controller->DoubleReward();
    EXPECT_EQ(Account().DiamondAmount(), 20);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Lucky draw result: [TYPE] DIAMOND, [QUANTITY] 10."));
    ASSERT_EQ(doubled.size(), 1u);
    EXPECT_EQ(doubled[0], controller->luckyDrawItemModels[0].get());
    EXPECT_EQ(Account().LuckyDrawQuota(), 4) << "the doubling takes no draw";
    EXPECT_EQ(Account().LastLuckyDrawTime(), stamp);
}

// An empty table and a table of zero weights are handled alike. The extra steps show that the
// warning belongs to the start and is not repeated each frame, and the refused draw costs no
// quota.
TEST_F(LuckyDrawControllerTest, ATableWithNothingToDrawIsLoggedOnceAndDrawsNothing) {
    for (const LuckyDrawTable& table : {LuckyDrawTable {}, LuckyDrawTableOf({{5, 0}, {10, 0}})}) {
        testing_support::LogCapture log;
        AddController(table);
        Wake();
        Step(3);
        EXPECT_FALSE(controller->HasPrizeToDraw());
        EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
        controller->StartLuckyDraw();
        EXPECT_EQ(Account().LuckyDrawQuota(), 5);
        EXPECT_EQ(Account().DiamondAmount(), 0);
        EXPECT_TRUE(draws.empty());
        engine::GameObject::Destroy(controller->gameObject());
        Step();
    }
}
