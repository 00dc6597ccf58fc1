/*
 * Spends diamonds and coins through the static calls of PlayerAccountManager and checks the
 * account, its change events, the notices and the error log. The fixture puts one manager in the
 * scene and points it at the test account, so a static call reaches that account through the
 * registered instance. Both currencies run through one table of cases by way of member pointers.
 * The last two tests destroy the manager and run a step before they ask for the instance or spend
 * again.
 */
#include "EconomyWorld.h"

#include "economy/PlayerAccountManager.h"
#include "support/LogCapture.h"

namespace {

// One row per currency: a static spending function plus pointers to members of the record, so that
// a single loop body can test both.
struct Currency {
    const char* name;
    OperationResult (*use)(int);
    OperationResult (PlayerAccountRecord::*add)(int);
    int (PlayerAccountRecord::*balance)() const;
    engine::Event<PlayerAccountRecord&, int> PlayerAccountRecord::*changed;
    const char* failText; // {0}: the amount asked for
};

const Currency DIAMONDS{"diamonds",
                        &PlayerAccountManager::UseDiamond,
                        &PlayerAccountRecord::AddDiamond,
                        &PlayerAccountRecord::DiamondAmount,
                        &PlayerAccountRecord::OnDiamondAmountUpdate,
                        "Not enough diamonds. You need {0} <sprite=\"TextEmoji\" name=\"Diamond\">."};
const Currency COINS{"coins",
                     &PlayerAccountManager::UseCoin,
                     &PlayerAccountRecord::AddCoin,
                     &PlayerAccountRecord::CoinAmount,
                     &PlayerAccountRecord::OnCoinAmountUpdate,
                     "Not enough coins. You need {0} <sprite=\"TextEmoji\" name=\"Coin\">."};

} // namespace

struct PlayerAccountManagerTest : EconomyWorld {
    PlayerAccountManager* manager = nullptr;

    void SetUp() override {
        EconomyWorld::SetUp();
        manager = scene->CreateGameObject("PlayerAccountManager")->AddComponent<PlayerAccountManager>();
        manager->playerAccountRecordAsset = &accountAsset;
    }
};

TEST_F(PlayerAccountManagerTest, SpendingTooMuchIsRefusedWithANoticeAndEnoughIsTaken) {
    struct Case {
        int balance, amount;
        std::size_t resultIndex; // 0 success, 1 fail, 3 invalid
        int after;
        bool notice;
    };
    const Case cases[] = {
        {10, 11, 1, 10, true}, // too little
        {10, 10, 0, 0, false}, // exactly enough
        {10, 3, 0, 7, false}, // more than enough
        {0, 1, 1, 0, true}, // none at all
        {10, 0, 3, 10, false}, // not an amount: the record's Invalid, no notice
    };
    for (const Currency& currency : {DIAMONDS, COINS}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(currency.name) + " " + std::to_string(c.balance) + " - " +
                         std::to_string(c.amount));
            Account().Reset();
            if (c.balance > 0) (Account().*currency.add)(c.balance);
            int raised = 0;
            // Subscribed after the balance is seeded, so raised counts the spending alone: 1 for a
            // success, 0 for a refusal.
            engine::Connection heard =
                (Account().*currency.changed).Subscribe([&](PlayerAccountRecord&, int) { ++raised; });
            // The count afterwards is compared with this one, since earlier rounds may have left
            // notices of their own.
            const std::size_t before = Notices().size();

            OperationResult result = currency.use(c.amount);

            EXPECT_EQ(result.index(), c.resultIndex);
            EXPECT_EQ((Account().*currency.balance)(), c.after);
            EXPECT_EQ(raised, c.resultIndex == 0 ? 1 : 0);
            std::vector<std::string> notices = Notices();
            ASSERT_EQ(notices.size(), before + (c.notice ? 1 : 0));
            if (c.notice) {
                // The text names the amount asked for, not the shortfall: with 10 held and 11
                // asked for it says 11.
                EXPECT_EQ(notices.back(), engine::Format(currency.failText, c.amount));
            }
        }
    }
}

TEST_F(PlayerAccountManagerTest, TheNoticeIsInThePlayersLanguage) {
    dialogue::Localization::SetLanguage("zh-TW");
    PlayerAccountManager::UseDiamond(30);
    PlayerAccountManager::UseCoin(7);
    const std::vector<std::string> notices = Notices();
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_NE(notices[0].find("30"), std::string::npos);
    // Checking only that the English wording is absent lets the translation be reworded without
    // touching this test.
    EXPECT_EQ(notices[0].find("Not enough"), std::string::npos) << notices[0];
    EXPECT_NE(notices[1].find("7"), std::string::npos);
}

TEST_F(PlayerAccountManagerTest, ADestroyedManagerIsNeverReturnedAndTheNextOneFoundTakesOver) {
    EXPECT_EQ(PlayerAccountManager::Instance(), manager);
    auto* second = scene->CreateGameObject("Second")->AddComponent<PlayerAccountManager>();
    EXPECT_EQ(PlayerAccountManager::Instance(), manager) << "the first one woken stays registered";

    engine::GameObject::Destroy(manager->gameObject());
    Step();
    EXPECT_EQ(PlayerAccountManager::Instance(), second);
}

TEST_F(PlayerAccountManagerTest, WithoutAManagerNothingIsSpentAndTheErrorIsLogged) {
    // With 50 diamonds held a request for 5 could be paid, so the Invalid result comes from the
    // missing manager and not from the balance.
    Account().AddDiamond(50);
    engine::GameObject::Destroy(manager->gameObject());
    Step();
    testing_support::LogCapture log;
    for (auto use : {&PlayerAccountManager::UseDiamond, &PlayerAccountManager::UseCoin}) {
        EXPECT_TRUE(std::holds_alternative<OperationResultInvalid>(use(5)));
    }
    EXPECT_EQ(Account().DiamondAmount(), 50);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 2u);
    EXPECT_TRUE(Notices().empty());
}
