/*
 * Builds the motel's whole screen on top of its logic and checks what the player would see:
 * tutorial pages, operation card, reward panel and resource bar. Tests prepare the account, the
 * models and the saved preferences first, because BuildMotel runs the frames in which a first
 * visit opens the tutorial and a finished operation is paid. After that they press buttons by name
 * and pass frames, as most changes on screen need time to open, close or count up. The advert
 * service is replaced for every test in the fixture.
 */
#include "MotelWorld.h"

#include "economy/AdsManager.h"
#include "motel/OperationSpeedUpAdsEventHandler.h"
#include "economy/RewardedVideoAdsRequester.h"
#include "engine/services/AdvertService.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "motel/ui/TutorialBreeding.h"
#include "motel/ui/UIBreedingCanvasPrefab.h"
#include "motel/ui/UIBreedingConsumableBar.h"
#include "motel/ui/UIBreedingOperationPanel.h"
#include "motel/ui/UIBreedingScene.h"
#include "motel/ui/UIOperationRewardPanel.h"
#include "ui/UIDialog_AskConfirm.h"
#include "ui/UIManager.h"
#include "ui/UIOverlayDefault.h"

using namespace std::chrono;

namespace {

// An advertising service whose readiness the test sets.
class ViewsScriptedAdverts : public engine::AdvertService {
public:
    // Off at first, so a test sees the loading notice before it switches readiness on and gets the
    // question.
    bool ready = false;
    bool IsRewardedReady() const override { return ready; }
    void ShowRewarded() override {}
};

} // namespace

struct BreedingSceneViewsTest : MotelWorld {
    ViewsScriptedAdverts adverts;
    UIBreedingCanvasPrefab::Views views;

    // The base world is set up first. In TearDown it also goes first, so the scene is taken down
    // while the advert double is still installed.
    void SetUp() override {
        MotelWorld::SetUp();
        engine::AdvertService::SetCurrent(&adverts);
    }
    void TearDown() override {
        MotelWorld::TearDown();
        engine::AdvertService::SetCurrent(nullptr);
    }
    // The motel's logic and screen, as the scene wires them, started.
    void BuildMotel() {
        // The controller must exist before anything else, as the advert components are placed on
        // its object and the canvas takes both it and the requester. The final second of frames
        // starts the components and covers the entry check.
        BuildLogic();
        engine::GameObject* ads = controller->gameObject();
        ads->AddComponent<AdsManager>();
        auto* handler = ads->AddComponent<OperationSpeedUpAdsEventHandler>();
        handler->breedingOperationController = controller;
        auto* requester = ads->AddComponent<RewardedVideoAdsRequester>();
        requester->rewardedVideoEventHandler = handler;
        views = UIBreedingCanvasPrefab::Build(*scene, controller, gifting, requester, &accountAsset);
        Step(4);
    }
    engine::Button* ButtonNamed(const char* name) {
        engine::GameObject* object = scene->Find(std::string(UIBreedingCanvasPrefab::CANVAS_NAME));
        // Passing true includes inactive objects, so hidden buttons are found as well, which Shown
        // depends on.
        for (engine::Button* button : object->GetComponentsInChildren<engine::Button>(true)) {
            if (button->gameObject()->Name() == name) return button;
        }
        ADD_FAILURE() << "no button " << name;
        return nullptr;
    }
    // Asks for the state in the whole hierarchy, so a button counts as hidden when one of its
    // parents is switched off.
    bool Shown(const char* name) { return ButtonNamed(name)->gameObject()->ActiveInHierarchy(); }
    void Press(const char* name) {
        ButtonNamed(name)->Press();
        Step(4);
    }
    // The cast is unchecked, so the overlay passed in must really be a UIOverlayDefault.
    bool IsOpen(UIOverlay* overlay) { return static_cast<UIOverlayDefault*>(overlay)->IsOpen(); }
    std::string CoinText() { return views.bar->coinText->GetText(); }
};

// Days appear with a dot in front of the hours, and only when there are any: 26 hours and more
// read 1.02:03:04, 23:59:59 has no day part. A negative span puts one minus sign before the whole
// text, so -61 seconds is -00:01:01.
TEST(BreedingCountDownTextTest, TheTimeLeftIsWrittenAsAStandardTimeSpan) {
    struct Case {
        seconds left;
        const char* text;
    } cases[] = {
        {days{1} + hours{2} + minutes{3} + seconds{4}, "1.02:03:04"},
        {seconds{59}, "00:00:59"},
        {seconds{0}, "00:00:00"},
        {hours{8}, "08:00:00"},
        {hours{23} + minutes{59} + seconds{59}, "23:59:59"},
        {days{12} + seconds{1}, "12.00:00:01"},
        {-seconds{61}, "-00:01:01"},
    };
    for (const Case& c : cases) EXPECT_EQ(UIBreedingOperationPanel::TimeSpanText(c.left), c.text) << c.left.count();
}

TEST_F(BreedingSceneViewsTest, TheFirstVisitOpensThePagedTutorialOnceAndItsButtonsWalkThePages) {
    AddLevelModels(7);
    BuildMotel();
    TutorialBreeding* tutorial = views.tutorial;
    ASSERT_TRUE(IsOpen(tutorial->tutorialPanel)) << "the first visit opens it";
    // The visit is remembered in the preferences, which outlive the scene and keep the second
    // visit from opening the panel.
    EXPECT_EQ(engine::PreferenceStore::GetInt(TutorialBreeding::BREEDING_TUTORIAL_KEY), 1);
    // Takes the tutorial pointer by reference, so after the scene is rebuilt the same checks apply
    // to the new tutorial.
    auto expectPage = [&](int page, bool previous, bool next) {
        EXPECT_EQ(tutorial->CurrentPage(), page);
        // Page and marker lists run in parallel: exactly the current index is active and has the
        // enabled colour.
        for (int i = 0; i < static_cast<int>(tutorial->tutorialPages.size()); ++i) {
            EXPECT_EQ(tutorial->tutorialPages[i]->ActiveSelf(), i == page) << "page " << i;
            EXPECT_EQ(tutorial->pageImages[i]->GetColor(), i == page ? tutorial->pageEnableColor : tutorial->pageDisableColor);
        }
        EXPECT_EQ(Shown(UIBreedingCanvasPrefab::TUTORIAL_PREVIOUS_BUTTON_NAME), previous);
        EXPECT_EQ(Shown(UIBreedingCanvasPrefab::TUTORIAL_NEXT_BUTTON_NAME), next);
    };
    ASSERT_EQ(tutorial->tutorialPages.size(), 4u);
    expectPage(0, false, true);
    Press(UIBreedingCanvasPrefab::TUTORIAL_NEXT_BUTTON_NAME);
    expectPage(1, true, true);
    Press(UIBreedingCanvasPrefab::TUTORIAL_NEXT_BUTTON_NAME);
    Press(UIBreedingCanvasPrefab::TUTORIAL_NEXT_BUTTON_NAME);
    expectPage(3, true, false);
    // Called directly because the next button is hidden on the last page. The page must stay at 3
    // and not run past the end.
    tutorial->NextPage();
    expectPage(3, true, false);
    Press(UIBreedingCanvasPrefab::TUTORIAL_PREVIOUS_BUTTON_NAME);
    expectPage(2, true, true);
    Press(UIBreedingCanvasPrefab::TUTORIAL_CLOSE_BUTTON_NAME);
    Step(4);
    EXPECT_FALSE(IsOpen(tutorial->tutorialPanel));

    // A later visit: only the tutorial button opens it, on its first page.
    scenes.UnloadAll();
    // The old views went with their scene, so BuildMotel fills them anew and the tutorial pointer
    // is fetched again further down.
    scene = scenes.LoadScene("Menu");
    BuildMotel();
    EXPECT_FALSE(IsOpen(views.tutorial->tutorialPanel));
    Press(UIBreedingCanvasPrefab::TUTORIAL_BUTTON_NAME);
    EXPECT_TRUE(IsOpen(views.tutorial->tutorialPanel));
    tutorial = views.tutorial;
    expectPage(0, false, true);
}

TEST_F(BreedingSceneViewsTest, TheOperationCardSwitchesBetweenTheStartButtonAndTheCountDown) {
    // Marks the tutorial as seen, so its panel does not open over the card.
    engine::PreferenceStore::SetInt(TutorialBreeding::BREEDING_TUTORIAL_KEY, 1);
    AddModel(1, hours{1} + seconds{2}, 50, 1, {{1, {1}}});
    BuildMotel();
    EXPECT_TRUE(Shown(UIBreedingCanvasPrefab::START_BUTTON_NAME));
    EXPECT_FALSE(views.operationPanel->operationOngoingButton->ActiveSelf());

    // Pressed without the Press helper, whose second of frames would already have taken 01:00:02
    // down to 01:00:01.
    ButtonNamed(UIBreedingCanvasPrefab::START_BUTTON_NAME)->Press();
    EXPECT_EQ(views.operationPanel->countDownTimeText->GetText(), "01:00:02") << "the full duration at once";
    EXPECT_FALSE(Shown(UIBreedingCanvasPrefab::START_BUTTON_NAME));
    EXPECT_TRUE(Shown(UIBreedingCanvasPrefab::SPEED_UP_DIAMOND_BUTTON_NAME));
    EXPECT_TRUE(Shown(UIBreedingCanvasPrefab::SPEED_UP_ADS_BUTTON_NAME));
    Step(8); // two seconds
    EXPECT_EQ(views.operationPanel->countDownTimeText->GetText(), "01:00:00");

    // No advert ready: the player hears so; one ready: the question first.
    Press(UIBreedingCanvasPrefab::SPEED_UP_ADS_BUTTON_NAME);
    EXPECT_EQ(Notices(), std::vector<std::string>{UIManager::GetLocalizedText("ADS_LOADING")});
    DismissNotices();
    adverts.ready = true;
    Press(UIBreedingCanvasPrefab::SPEED_UP_ADS_BUTTON_NAME);
    UIDialog_AskConfirm* ask = nullptr;
    for (UIDialog_AskConfirm* open : scenes.FindObjectsOfType<UIDialog_AskConfirm>()) {
        if (open->IsOpen()) ask = open;
    }
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->mainText->GetText(), UIManager::GetLocalizedText("BREEDING_SPEED_UP_ADS"));
    // Cancelled, so the operation keeps its full length for the payout below.
    ask->cancelButton->Press();
    Step(4);

    // The payout takes the count-down away.
    engine::WallClock::Advance(hours{2});
    controller->CheckOperationStatus();
    Step();
    EXPECT_TRUE(Shown(UIBreedingCanvasPrefab::START_BUTTON_NAME));
    EXPECT_FALSE(views.operationPanel->operationOngoingButton->ActiveSelf());
    EXPECT_TRUE(IsOpen(views.rewardPanel->uiOverlay));
}

// The payout reaches the account at once, but the bar holds its old figures until the reward panel
// is closed, so the player can watch the gain being added.
TEST_F(BreedingSceneViewsTest, APayoutOnEntryShowsTheRewardAndTheBarCountsUpOnlyOnceItCloses) {
    engine::PreferenceStore::SetInt(TutorialBreeding::BREEDING_TUTORIAL_KEY, 1);
    AddModel(1, hours{1}, 100, 3, {{1, {1, 2}}});
    Account().AddCoin(1500);
    Account().AddMotelExp(100);
    // An hour-long operation begun three hours ago is already over, so BuildMotel pays it on
    // entry.
    Pending().SetPendingOperation(1, Now() - hours{3});
    BuildMotel();

    ASSERT_TRUE(IsOpen(views.rewardPanel->uiOverlay));
    EXPECT_EQ(views.rewardPanel->Icons().size(), 3u);
    EXPECT_EQ(views.rewardPanel->motelPointText->GetText(), UIManager::GetLocalizedText("OPERATION_MOTEL_EXP") + "100");
    EXPECT_EQ(views.rewardPanel->coinText->GetText(), UIManager::GetLocalizedText("OPERATION_COIN") + "100");
    EXPECT_EQ(Account().CoinAmount(), 1600);
    // Four seconds are enough for the bar to count up, as the same wait after closing shows, so
    // unchanged figures here mean that it is really holding back.
    Step(16);
    EXPECT_EQ(CoinText(), "1,500") << "still while the reward shows";
    EXPECT_EQ(views.bar->motelLvText->GetText(), "1");
    // Level 1 asks for 125 experience and 100 were there before the payout, so the slider stands
    // at 0.8.
    EXPECT_FLOAT_EQ(views.bar->motelExpSlider->Value(), 100.0f / 125.0f);

    Press(UIBreedingCanvasPrefab::REWARD_CLOSE_BUTTON_NAME);
    Step(16);
    EXPECT_FALSE(IsOpen(views.rewardPanel->uiOverlay));
    EXPECT_EQ(CoinText(), "1,600");
    EXPECT_EQ(views.bar->motelLvText->GetText(), "2") << "level 1 with 200 experience is level 2 with 75";
    // The payout brings the total to 200. Level 1 uses up 125, and the remaining 75 are measured
    // against the 225 of level 2.
    EXPECT_FLOAT_EQ(views.bar->motelExpSlider->Value(), 75.0f / 225.0f);

    // A diamond change counts at once.
    Account().AddDiamond(1234);
    Step(8);
    EXPECT_EQ(views.bar->diamondText->GetText(), "1,234");
}

TEST_F(BreedingSceneViewsTest, TheBarShowsMaxAtTheTopLevelAndTheBackButtonLeavesForTheMenu) {
    engine::PreferenceStore::SetInt(TutorialBreeding::BREEDING_TUTORIAL_KEY, 1);
    AddLevelModels(7);
    // More than all levels together ask for, so the motel reaches the top, where the bar writes
    // the word for the maximum and fills the slider.
    Account().AddMotelExp(5000);
    bool menu = false;
    scenes.RegisterScene(UIBreedingScene::MAIN_MENU_SCENE, [&menu](engine::Scene&) { menu = true; });
    BuildMotel();
    EXPECT_EQ(views.bar->motelLvText->GetText(), UIManager::GetLocalizedText("MAX"));
    EXPECT_FLOAT_EQ(views.bar->motelExpSlider->Value(), 1.0f);
    Press(UIBreedingCanvasPrefab::BACK_BUTTON_NAME);
    Step(4);
    EXPECT_TRUE(menu);
}

TEST_F(BreedingSceneViewsTest, EachRewardIconShowsItsItemPictureInFrontOfItsSlot) {
    engine::PreferenceStore::SetInt(TutorialBreeding::BREEDING_TUTORIAL_KEY, 1);
    BuildMotel();
    auto picture = engine::Sprite::Create(engine::Texture::CreateSolid(8, 8, engine::Color::White()), {0, 0, 8, 8}, {0.5f, 0.5f});
    // Fills the panel directly, without an operation, so the pictures are known and can be
    // compared.
    views.rewardPanel->SetRewardPanel({picture, picture}, 100, 60);
    Step(2);

    ASSERT_EQ(views.rewardPanel->Icons().size(), 2u);
    for (engine::GameObject* icon : views.rewardPanel->Icons()) {
        // Stops before GetChild(0) when an icon has no child to show its picture in.
        ASSERT_GT(icon->transform()->ChildCount(), 0);
        auto* shown = icon->transform()->GetChild(0)->gameObject()->GetComponent<engine::Image>();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->GetSprite(), picture) << "the picture goes in the icon's first child";
        // The slot is the icon's own image, drawn before (behind) its children.
        EXPECT_NE(icon->GetComponent<engine::Image>(), nullptr);
        // The slot keeps its own sprite. Had the picture been set on the icon itself, it would
        // have replaced the slot.
        EXPECT_NE(icon->GetComponent<engine::Image>()->GetSprite(), picture);
    }
}
