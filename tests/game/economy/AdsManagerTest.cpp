/*
 * Follows a rewarded advert from the request to the one who hears its outcome. AdsManager::ShowAds
 * takes a requester and asks the current AdvertService to show; when the service raises an
 * outcome, a manager passes it to the requester that is waiting, whose handler acts on it. Here
 * the service is scripted, so a test raises outcomes by hand, and journal handlers write down what
 * arrives. The waiting requester is static state of AdsManager, shared by all managers and kept
 * from one case to the next.
 */
#include "EconomyWorld.h"

#include "economy/AdsManager.h"
#include "economy/MainMenuController.h"
#include "economy/RewardedVideoAdsRequester.h"
#include "economy/RewardedVideoEventHandler.h"
#include "economy/StoryTicketAdsEventHandler.h"
#include "engine/services/AdvertService.h"
#include "support/LogCapture.h"

namespace {

// A service whose answers the test decides.
class ScriptedAdvertService : public engine::AdvertService {
public:
    bool ready = true;
    // Counts the shows only. No outcome follows by itself, so a test can put anything between the
    // request and its result.
    int shown = 0;
    bool IsRewardedReady() const override { return ready; }
    void ShowRewarded() override { ++shown; }
};

// Writes what it hears as "<name> complete" / "<name> skip".
class JournalHandler : public RewardedVideoEventHandler {
public:
    // Not owned; it points at the fixture's list and has to be set before an outcome arrives.
    std::vector<std::string>* journal = nullptr;
    std::string name;
    void OnAdsComplete() override { journal->push_back(name + " complete"); }
    void OnAdsSkip() override { journal->push_back(name + " skip"); }
};

} // namespace

struct AdsManagerTest : EconomyWorld {
    ScriptedAdvertService service;
    AdsManager* manager = nullptr;
    RewardedVideoAdsRequester* a = nullptr;
    RewardedVideoAdsRequester* b = nullptr;
    std::vector<std::string> journal;

    void SetUp() override {
        EconomyWorld::SetUp();
        // After the base SetUp, which makes the scene, and before the manager is added, so that
        // the manager finds a service as it wakes.
        engine::AdvertService::SetCurrent(&service);
        manager = scene->CreateGameObject("AdsManager")->AddComponent<AdsManager>();
        a = AddRequester("a");
        b = AddRequester("b");
    }
    void TearDown() override {
        EconomyWorld::TearDown();
        // The current service is a static pointer to a member of this fixture, so it is cleared
        // before the fixture is destroyed.
        engine::AdvertService::SetCurrent(nullptr);
    }
    // Builds one object with a requester wired to its own journal handler. The name becomes the
    // prefix of the handler's entries, which is how a test tells "a" from "b".
    RewardedVideoAdsRequester* AddRequester(const std::string& name) {
        engine::GameObject* object = scene->CreateGameObject(name);
        auto* handler = object->AddComponent<JournalHandler>();
        handler->journal = &journal;
        handler->name = name;
        auto* requester = object->AddComponent<RewardedVideoAdsRequester>();
        requester->rewardedVideoEventHandler = handler;
        return requester;
    }
};

TEST_F(AdsManagerTest, TheOutcomeGoesToTheRequesterThatAskedLast) {
    struct Case {
        // Pointers to members, because the table names requesters by field; this->*ask turns them
        // into the objects SetUp made.
        std::vector<RewardedVideoAdsRequester * AdsManagerTest::*> asks;
        std::vector<std::string> outcomes; // what the service raises, in order
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {{&AdsManagerTest::a}, {"completed"}, {"a complete"}},
        {{&AdsManagerTest::a}, {"skipped"}, {"a skip"}},
        {{}, {"completed", "skipped"}, {}}, // nobody asked
        {{&AdsManagerTest::a, &AdsManagerTest::b}, {"completed"}, {"b complete"}}, // two requests in a row
        {{&AdsManagerTest::a}, {"completed", "completed"}, {"a complete"}}, // once per request
        {{&AdsManagerTest::a}, {"skipped", "completed"}, {"a skip"}},
        {{&AdsManagerTest::a}, {"interstitial", "completed"}, {}}, // ends the request
    };
    for (const Case& c : cases) {
        journal.clear();
        service.shown = 0;
        for (auto ask : c.asks) AdsManager::ShowAds(this->*ask);
        // Every request reaches the service, also the second of two in a row, although only the
        // last requester hears the outcome.
        EXPECT_EQ(service.shown, static_cast<int>(c.asks.size()));
        testing_support::LogCapture log;
        for (const std::string& outcome : c.outcomes) {
            if (outcome == "completed") service.OnRewardedCompleted.Invoke();
            if (outcome == "skipped") service.OnRewardedSkipped.Invoke();
            if (outcome == "interstitial") service.OnInterstitialCompleted.Invoke();
        }
        EXPECT_EQ(journal, c.heard);
        // Any outcome ends the request, which is why a second one in the same case is heard by
        // nobody. It also leaves the next case a clean start.
        EXPECT_EQ(AdsManager::CurrentAdsRequester(), nullptr);
        // Only the interstitial outcome logs this warning. front() relies on each case listing at
        // least one outcome.
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "Not implemented"), c.outcomes.front() == "interstitial");
    }
}

TEST_F(AdsManagerTest, AnAdvertThatIsNotReadyIsNotShownAndADisabledManagerHearsNothing) {
    service.ready = false;
    testing_support::LogCapture log;
    EXPECT_FALSE(a->IsAdsReady());
    AdsManager::ShowAds(a);
    EXPECT_EQ(service.shown, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Request reward video fail, ads is not ready."));

    service.ready = true;
    AdsManager::ShowAds(a);
    // The outcome raised while the manager is disabled is lost, but the request is not: once
    // enabled again, the manager delivers the next outcome to the same requester.
    manager->SetEnabled(false);
    service.OnRewardedCompleted.Invoke();
    EXPECT_TRUE(journal.empty());
    manager->SetEnabled(true);
    service.OnRewardedCompleted.Invoke();
    EXPECT_EQ(journal, std::vector<std::string>{"a complete"}) << "the request waited";
}

// Two managers share one service and one waiting request, and a single outcome must still give a
// single journal entry.
TEST_F(AdsManagerTest, ASecondManagerDoesNotPassTheOutcomeOnAgain) {
    scene->CreateGameObject("SecondAdsManager")->AddComponent<AdsManager>();
    AdsManager::ShowAds(a);
    service.OnRewardedCompleted.Invoke();
    EXPECT_EQ(journal, std::vector<std::string>{"a complete"});
}

TEST_F(AdsManagerTest, ARequesterDestroyedMeanwhileIsNeverCalled) {
    AdsManager::ShowAds(a);
    engine::GameObject::Destroy(a->gameObject());
    // Runs a frame so that the destruction has taken effect before the outcome is raised.
    Step();
    service.OnRewardedCompleted.Invoke();
    EXPECT_TRUE(journal.empty());
}

TEST_F(AdsManagerTest, TheStoryTicketAdvertGivesTheTicketOrSaysItWasNotWatched) {
    engine::GameObject* object = scene->CreateGameObject("StoryTicketAds");
    // Kept inactive while the fields are set, so that the components wake with their references in
    // place.
    object->SetActive(false);
    auto* menu = object->AddComponent<MainMenuController>();
    menu->playerAccountRecordAsset = &accountAsset;
    auto* handler = object->AddComponent<StoryTicketAdsEventHandler>();
    handler->mainMenuController = menu;
    auto* requester = object->AddComponent<RewardedVideoAdsRequester>();
    requester->rewardedVideoEventHandler = handler;
    object->SetActive(true);
    // A new game holds 5 tickets, so this leaves 0 and the counts below show just what the adverts
    // gave.
    Account().RemoveStoryTicket(5);

    AdsManager::ShowAds(requester);
    service.OnRewardedSkipped.Invoke();
    EXPECT_EQ(Account().StoryTicketAmount(), 0);
    // The skipped advert must not use up the day's claim, or this second one would give nothing.
    AdsManager::ShowAds(requester);
    service.OnRewardedCompleted.Invoke();
    EXPECT_EQ(Account().StoryTicketAmount(), 1);
    EXPECT_EQ(Notices(), (std::vector<std::string>{"The advert was not watched to the end, so no ticket was given.",
                                                   "Thanks for watching! You received 1 story ticket."}));
}

TEST_F(AdsManagerTest, AManagerThatWokeBeforeTheServiceHearsItFromTheFirstFrame) {
    engine::AdvertService::SetCurrent(nullptr);
    engine::GameObject* early = scene->CreateGameObject("EarlyAdsManager");
    early->SetActive(false);
    early->AddComponent<AdsManager>();
    // The fixture's manager already listens to the service; with it disabled, only the early
    // manager can deliver the outcome.
    manager->SetEnabled(false);
    early->SetActive(true); // no service yet
    engine::AdvertService::SetCurrent(&service);
    // The early manager woke while there was no current service, so its first frame is its chance
    // to find the one set since.
    Step(); // Start
    AdsManager::ShowAds(a);
    service.OnRewardedCompleted.Invoke();
    EXPECT_EQ(journal, std::vector<std::string>{"a complete"});
}
