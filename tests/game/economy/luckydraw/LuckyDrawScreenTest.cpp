/*
 * Plays the lucky draw screen as a player would: taps go to its buttons, a scripted service takes
 * the place of adverts, and the outcome is read from the texts, the notices and the account. A tap
 * on the draw or double button asks for an advert, and nothing is settled until the test signals
 * that it was completed or skipped. A completed draw pays at once, while the result overlay waits
 * for the animation. Tests advance by counted steps, so those counts must cover the animations and
 * slides they wait for.
 */
#include "game/economy/EconomyWorld.h"

#include <string>
#include <vector>

#include "economy/AdsManager.h"
#include "economy/luckydraw/LuckyDrawController.h"
#include "economy/luckydraw/LuckyDrawItemModel.h"
#include "economy/luckydraw/LuckyDrawPrefab.h"
#include "economy/luckydraw/LuckyDrawView.h"
#include "economy/luckydraw/UILuckyDraw.h"
#include "economy/luckydraw/UILuckyDrawListItem.h"
#include "engine/animator/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/services/AdvertService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/UIManager.h"
#include "ui/UIMenu.h"
#include "ui/UIOverlayDefault.h"
#include "ui/buttons/UIButtonController.h"

namespace {

// An advertising service whose answers the test gives.
class LuckyDrawScriptedAdverts : public engine::AdvertService {
public:
    bool ready = true;
    int shown = 0;
    bool IsRewardedReady() const override { return ready; }
    // Only counts the request. The advert stays undecided until the test invokes
    // OnRewardedCompleted or OnRewardedSkipped, which lets it look at the screen in between.
    void ShowRewarded() override { ++shown; }
};

// Depth first, the object itself before its children, so of several objects with the same name the
// first in that order is returned. Gives null if there is none.
engine::GameObject* LuckyDrawFindNamed(engine::Transform* transform, const std::string& name) {
    if (transform->gameObject()->Name() == name) return transform->gameObject();
    for (engine::Transform* child : transform->Children()) {
        if (engine::GameObject* found = LuckyDrawFindNamed(child, name)) return found;
    }
    return nullptr;
}

} // namespace

// The lucky draw screen as the menu builds it, over the shipped prize table, with the
// test's account (a new game: 5 draws), a scripted advertising service and a recorder of
// the sounds it plays. The screen is open when a test starts.
struct LuckyDrawScreenTest : EconomyWorld {
    LuckyDrawScriptedAdverts adverts;
    LuckyDrawPrefab::Parts parts;
    engine::GameObject* entry = nullptr;
    std::vector<std::string> sounds;
    // The sound player is shared by the whole program, so the one found here is kept and put back
    // in TearDown.
    UIButtonController::SFXPlayer previousPlayer;

    void SetUp() override {
        EconomyWorld::SetUp();
        // Set before AdsManager and the screen are made, so that both find the scripted service
        // when they start.
        engine::AdvertService::SetCurrent(&adverts);
        previousPlayer = UIButtonController::GetSFXPlayer();
        UIButtonController::SetSFXPlayer([this](const engine::AudioClip* clip) { sounds.push_back(clip->Name()); });
        scene->CreateGameObject("AdsManager")->AddComponent<AdsManager>();
        // The menu's button that leads to the screen. It needs its Button component before the
        // screen is built, because LuckyDrawPrefab::Build is given that component.
        entry = scene->CreateGameObject(LuckyDrawPrefab::MENU_BUTTON_NAME, canvas->transform());
        entry->AddComponent<engine::RectTransform>()->SetSizeDelta({300.0f, 96.0f});
        entry->AddComponent<engine::Image>();
        entry->AddComponent<engine::Button>();
        // Makes the drawn prizes the same on every run. The tests still read the quantity from
        // LastPrize instead of assuming one.
        engine::Random::Seed(5);
        OpenNewScreen();
    }
    // The screen built and opened afresh, as a new visit of the menu builds it.
    void OpenNewScreen() {
        // The old screen has to go first, or a search by name could return it instead of the new
        // one. The account is left alone, so a new visit sees the quota and stamp that were there
        // before.
        if (engine::GameObject* old = scene->Find(LuckyDrawPrefab::OBJECT_NAME)) {
            engine::GameObject::Destroy(old);
            Step();
        }
        parts = LuckyDrawPrefab::Build(*scene, entry->GetComponent<engine::Button>());
        parts.controller->playerAccountRecordAsset = &accountAsset; // before it starts
        Step();
        parts.menu->Show(true);
        // Lets the opening slide finish; the back button's resting place is measured after this.
        Step(6);
    }
    void TearDown() override {
        // The installed player captures this fixture, so it must be replaced before the fixture is
        // destroyed.
        UIButtonController::SetSFXPlayer(previousPlayer);
        EconomyWorld::TearDown();
        // Cleared last, so the base teardown still finds a service, but before `adverts` itself
        // goes.
        engine::AdvertService::SetCurrent(nullptr);
    }

    engine::GameObject* Named(const std::string& name) {
        // Looks only below the screen's own object. A missing name is reported as a failure with
        // the name that was sought.
        engine::GameObject* found = LuckyDrawFindNamed(scene->Find(LuckyDrawPrefab::OBJECT_NAME)->transform(), name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    engine::Button* ButtonNamed(const std::string& name) { return Named(name)->GetComponent<engine::Button>(); }
    std::string QuotaLine() { return parts.view->remainingQuotaText->GetText(); }
    std::string ResultText() { return parts.view->resultDescriptionText->GetText(); }
    const LuckyDrawItemModel* LastPrize() { return parts.controller->LastLuckyDrawItemModel(); }

    // Draw button, the advert watched to the end, the machine played out.
    void DrawAndWatch() {
        Tap(Named(LuckyDrawPrefab::DRAW_BUTTON_NAME));
        adverts.OnRewardedCompleted.Invoke();
        // Longer than the animation: the first test below finds the result open after 1 + 10
        // steps.
        Step(12);
    }
    void CloseResult() {
        Tap(Named(LuckyDrawPrefab::RESULT_CLOSE_BUTTON_NAME));
        Step(4);
    }
};

// Follows a draw through its three stages: the tap shows an advert and pays nothing, its
// completion pays and takes a draw from the quota, and the result opens later on a cue from the
// animation.
TEST_F(LuckyDrawScreenTest, ADrawPlaysTheMachineThenShowsThePrizeWithItsSounds) {
    EXPECT_EQ(QuotaLine(), "Draws left today: 5/5");
    Tap(Named(LuckyDrawPrefab::DRAW_BUTTON_NAME));
    EXPECT_EQ(adverts.shown, 1);
    EXPECT_EQ(Account().DiamondAmount(), 0) << "nothing before the advert ends";

    adverts.OnRewardedCompleted.Invoke();
    // Checked with no step in between, so the draw and its payment must happen inside the
    // completion signal itself.
    ASSERT_NE(LastPrize(), nullptr);
    const int quantity = LastPrize()->Quantity();
    EXPECT_EQ(Account().DiamondAmount(), quantity) << "paid at once, before the animation";
    EXPECT_EQ(QuotaLine(), "Draws left today: 4/5");
    EXPECT_FALSE(ButtonNamed(LuckyDrawPrefab::DRAW_BUTTON_NAME)->Interactable()) << "held while the machine plays";
    Step();
    EXPECT_TRUE(parts.view->animator->IsInState("Drawing"));
    EXPECT_FALSE(parts.resultOverlay->IsOpen()) << "the result waits for its cue";

    Step(10);
    EXPECT_TRUE(parts.resultOverlay->IsOpen());
    EXPECT_EQ(ResultText(), std::to_string(quantity) + " Diamonds");
    EXPECT_EQ(parts.view->doubleRewardText->GetText(), "Watch to Double");
    EXPECT_TRUE(ButtonNamed(LuckyDrawPrefab::DOUBLE_BUTTON_NAME)->Interactable());
    EXPECT_EQ(parts.view->resultIconImage->GetSprite(), LastPrize()->Icon());
    // The list is compared whole and in order, so it also shows that opening the screen and
    // tapping Draw add no sounds of their own here.
    EXPECT_EQ(sounds, (std::vector<std::string> {"LuckyDrawCrank", "LuckyDrawTumble", "LuckyDrawDrop", "LuckyDrawResult"}));

    CloseResult();
    EXPECT_TRUE(ButtonNamed(LuckyDrawPrefab::DRAW_BUTTON_NAME)->Interactable());
}

TEST_F(LuckyDrawScreenTest, TheAnimationsSoundCuesPlayOnlyClipsThatExist) {
    // The clips have indices 0 to 2: -1 lies before the first, 3 is the first past the end and 99
    // is far outside. These must be ignored, since the index comes from an animation cue.
    for (int clip : {-1, 3, 99}) parts.view->PlayAnimationAudio(clip);
    EXPECT_TRUE(sounds.empty());
    parts.view->PlayAnimationAudio(2);
    EXPECT_EQ(sounds, std::vector<std::string> {"LuckyDrawDrop"});
}

// With a prize of 20, the account goes from 20 to 40 and the text shows the total of 40, not the
// 20 added. The draw used one advert and the doubling a second, so `shown` must stay at 2 after
// the last tap.
TEST_F(LuckyDrawScreenTest, AWatchedDoublingPaysOnceAndShowsTheTotalInColour) {
    DrawAndWatch();
    const int quantity = LastPrize()->Quantity();
    engine::Button* doubling = ButtonNamed(LuckyDrawPrefab::DOUBLE_BUTTON_NAME);
    Tap(doubling->gameObject());
    EXPECT_EQ(adverts.shown, 2);
    // Held from the tap on, before the advert ends, so a second tap cannot ask for another advert
    // meanwhile.
    EXPECT_FALSE(doubling->Interactable());
    adverts.OnRewardedCompleted.Invoke();
    EXPECT_EQ(Account().DiamondAmount(), 2 * quantity);
    EXPECT_EQ(ResultText(), "<color=#E75D89>" + std::to_string(2 * quantity) + "</color> Diamonds");
    EXPECT_EQ(parts.view->doubleRewardText->GetText(), "Doubled!");
    ASSERT_NE(parts.view->doubleRewardAdsMark, nullptr);
    EXPECT_FALSE(parts.view->doubleRewardAdsMark->ActiveSelf()) << "no advert left to watch for this prize";
    EXPECT_EQ(Account().LuckyDrawQuota(), 4);

    Tap(doubling->gameObject());
    EXPECT_EQ(adverts.shown, 2) << "a prize is doubled once";
    EXPECT_EQ(Account().DiamondAmount(), 2 * quantity);
}

// Skipping uses up the chance to double: the button stays off, though the prize already paid is
// kept.
TEST_F(LuckyDrawScreenTest, ASkippedDoublingAdvertLosesThatDoubling) {
    DrawAndWatch();
    const int quantity = LastPrize()->Quantity();
    engine::Button* doubling = ButtonNamed(LuckyDrawPrefab::DOUBLE_BUTTON_NAME);
    Tap(doubling->gameObject());
    adverts.OnRewardedSkipped.Invoke();
    Step();
    EXPECT_EQ(Notices(), std::vector<std::string> {"The advert was skipped, so the prize was not doubled."});
    EXPECT_EQ(Account().DiamondAmount(), quantity);
    EXPECT_EQ(ResultText(), std::to_string(quantity) + " Diamonds");
    EXPECT_FALSE(doubling->Interactable());
}

// The `shown` column tells where each refusal happens. A skipped advert has been shown once, while
// a missing advert or an empty table is noticed before one is shown, so nobody watches for
// nothing. In all three cases the quota stays 5 and no diamonds are paid.
TEST_F(LuckyDrawScreenTest, ADrawThatCannotHappenSaysWhyAndChangesNothing) {
    struct Case {
        const char* name;
        bool ready;
        bool skip;
        bool emptyTable;
        int shown;
        const char* notice;
    };
    const Case cases[] = {
        {"skipped", true, true, false, 1, "The advert was skipped, so there is no draw this time."},
        {"no advert ready", false, false, false, 0, "No advert is ready yet. Please try again in a moment."},
        {"no prizes", true, false, true, 0,
         "There are no prizes in the lucky draw right now. Please come back later."},
    };
    // A copy, because the last case empties the controller's own table; the other cases put this
    // one back.
    const auto table = parts.controller->luckyDrawItemModels;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        adverts.ready = c.ready;
        adverts.shown = 0;
        parts.controller->luckyDrawItemModels = c.emptyTable ? decltype(table) {} : table;
        Tap(Named(LuckyDrawPrefab::DRAW_BUTTON_NAME));
        if (c.skip) adverts.OnRewardedSkipped.Invoke();
        Step();
        EXPECT_EQ(adverts.shown, c.shown);
        EXPECT_EQ(Notices(), std::vector<std::string> {c.notice});
        EXPECT_EQ(Account().LuckyDrawQuota(), 5);
        EXPECT_EQ(Account().DiamondAmount(), 0);
        EXPECT_EQ(QuotaLine(), "Draws left today: 5/5");
        // The open notice has to be closed before the next round, which expects exactly one notice
        // and must be able to tap the draw button.
        engine::Input::InjectBackKey(); // closes the notice
        Step(4);
    }
}

TEST_F(LuckyDrawScreenTest, TheFifthDrawGreysTheButtonAndClosingTheResultKeepsItOff) {
    engine::Button* draw = ButtonNamed(LuckyDrawPrefab::DRAW_BUTTON_NAME);
    // Taken before the first draw, so the check at the end proves that the tint is a real change
    // of colour.
    const engine::Color normal = parts.view->luckyDrawButtonImage->GetColor();
    for (int round = 1; round <= 5; ++round) {
        SCOPED_TRACE("draw " + std::to_string(round));
        DrawAndWatch();
        EXPECT_EQ(QuotaLine(), "Draws left today: " + std::to_string(5 - round) + "/5");
        CloseResult();
        // Closing the result frees the button in rounds 1 to 4. In round 5 the quota is 0, and
        // closing must not switch it on again.
        EXPECT_EQ(draw->Interactable(), round < 5);
    }
    EXPECT_EQ(parts.view->luckyDrawButtonImage->GetColor(), LuckyDrawView::DISABLED_TINT);
    EXPECT_NE(normal, LuckyDrawView::DISABLED_TINT);
    Tap(draw->gameObject());
    EXPECT_EQ(adverts.shown, 5) << "a grey button asks for no advert";
}

// The stamp of 09:00 lies after midnight of the 24th, so the first visit keeps 0 draws. On the
// 25th it lies before midnight and the quota returns to 5. The second visit also shows that the
// grey state does not carry over.
TEST_F(LuckyDrawScreenTest, AVisitLaterTheSameDayStartsGreyAndTheNextDayRefills) {
    Account().SetLuckyDrawQuota(0);
    Account().SetLastLuckyDrawTime("2026-12-24 09:00:00");
    OpenNewScreen();
    EXPECT_EQ(QuotaLine(), "Draws left today: 0/5");
    EXPECT_FALSE(ButtonNamed(LuckyDrawPrefab::DRAW_BUTTON_NAME)->Interactable());
    EXPECT_EQ(parts.view->luckyDrawButtonImage->GetColor(), LuckyDrawView::DISABLED_TINT);

    engine::WallClock::SetFixed(At("2026-12-25 08:00:00"));
    OpenNewScreen();
    EXPECT_EQ(QuotaLine(), "Draws left today: 5/5");
    EXPECT_TRUE(ButtonNamed(LuckyDrawPrefab::DRAW_BUTTON_NAME)->Interactable());
    EXPECT_NE(parts.view->luckyDrawButtonImage->GetColor(), LuckyDrawView::DISABLED_TINT);
}

// Compares the rows with the shipped content, so a change to those prizes or weights must be
// repeated here. The weights sum to 100, which is why a weight of 40 reads as 40%.
TEST_F(LuckyDrawScreenTest, ThePrizeTableListsEveryPrizeWithItsChanceAndDarkensEverySecondRow) {
    Tap(Named(LuckyDrawPrefab::LIST_BUTTON_NAME));
    Step(2);
    EXPECT_TRUE(parts.listOverlay->IsOpen());
    const std::vector<UILuckyDrawListItem*>& rows = parts.luckyDraw->ListItems();
    const char* expected[][2] = {{"5 Diamonds", "40%"},  {"10 Diamonds", "25%"}, {"20 Diamonds", "15%"},
                                 {"30 Diamonds", "10%"}, {"50 Diamonds", "7%"},  {"100 Diamonds", "3%"}};
    ASSERT_EQ(rows.size(), 6u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_EQ(rows[i]->descriptionText->GetText(), expected[i][0]);
        EXPECT_EQ(rows[i]->chanceText->GetText(), expected[i][1]);
        // Rows count from 0, so the dark ones are 1, 3 and 5: the second, fourth and sixth on the
        // screen.
        EXPECT_EQ(rows[i]->darkImage->ActiveSelf(), i % 2 == 1);
    }
    Tap(Named(LuckyDrawPrefab::LIST_CLOSE_BUTTON_NAME));
    Step(4);
    EXPECT_FALSE(parts.listOverlay->IsOpen());
}

// The language changes while the texts are already up, so they must be built again with their
// numbers kept. The rows of the prize list are included, although the list was not opened in this
// test.
TEST_F(LuckyDrawScreenTest, TextsWithNumbersFollowTheLanguage) {
    DrawAndWatch();
    const std::string quantity = std::to_string(LastPrize()->Quantity());
    dialogue::Localization::SetLanguage("zh-TW");
    Step();
    EXPECT_EQ(QuotaLine(), "今日剩餘抽獎次數：4/5");
    EXPECT_EQ(ResultText(), "鑽石 ×" + quantity);
    EXPECT_EQ(parts.view->doubleRewardText->GetText(), "看廣告獎勵加倍");
    EXPECT_EQ(parts.luckyDraw->ListItems()[0]->descriptionText->GetText(), "鑽石 ×5");
    EXPECT_EQ(parts.luckyDraw->ListItems()[0]->chanceText->GetText(), "40%");
}

TEST_F(LuckyDrawScreenTest, TheMenuButtonOpensTheScreenAndTheBackButtonOrKeyClosesIt) {
    UIController* ui = UIManager::Instance();
    auto* back = static_cast<engine::RectTransform*>(Named(LuckyDrawPrefab::BACK_BUTTON_NAME)->transform());
    const engine::Vector2 rest = back->AnchoredPosition();
    auto* screen = scene->Find(LuckyDrawPrefab::OBJECT_NAME)->GetComponent<engine::Canvas>();
    // Both ways of closing start from the same state, because each round ends by opening the
    // screen again through the menu's button.
    for (bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "back key" : "back button");
        ASSERT_EQ(ui->PeekMenu(), parts.menu);
        if (byKey) {
            engine::Input::InjectBackKey();
            Step();
        } else {
            Tap(back->gameObject());
        }
        EXPECT_EQ(ui->PeekMenu(), nullptr);
        Step(4);
        // The menu leaves the stack at once, but the canvas is checked only after these steps, as
        // the back button has to slide out first.
        EXPECT_FALSE(screen->Enabled());
        // Only x changes sign: a button resting at x = 80 would end at x = -80 with the same y.
        EXPECT_EQ(back->AnchoredPosition(), (engine::Vector2 {-rest.x, rest.y})) << "slid out to the mirrored place";

        Tap(entry);
        EXPECT_EQ(ui->PeekMenu(), parts.menu);
        EXPECT_TRUE(screen->Enabled());
        Step(6);
        EXPECT_EQ(back->AnchoredPosition(), rest);
    }
}

// The prize is paid before the animation starts, so leaving early costs the player nothing. The
// twelve steps go past the moment when the result would have opened; an overlay opened unseen
// would receive the back key in place of the menu.
TEST_F(LuckyDrawScreenTest, LeavingDuringTheAnimationOpensNoUnseenResult) {
    Tap(Named(LuckyDrawPrefab::DRAW_BUTTON_NAME));
    adverts.OnRewardedCompleted.Invoke();
    const int diamonds = Account().DiamondAmount();
    Step();
    Tap(Named(LuckyDrawPrefab::BACK_BUTTON_NAME));
    Step(12);
    EXPECT_EQ(UIManager::Instance()->PeekOverlay(), nullptr) << "the back key still reaches the menu";
    EXPECT_EQ(Account().DiamondAmount(), diamonds) << "the prize stays paid";

    Tap(entry);
    Step(6);
    // The button was held for the animation and no result was ever closed to free it, so leaving
    // or returning has to release it.
    EXPECT_TRUE(ButtonNamed(LuckyDrawPrefab::DRAW_BUTTON_NAME)->Interactable());
    EXPECT_EQ(QuotaLine(), "Draws left today: 4/5");
}
