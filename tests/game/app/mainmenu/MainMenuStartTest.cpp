/*
 * Tests what a player meets on the way into the main menu: the guided tours, the choice between
 * consent, tour and review question, and the progress bar of the start screen. The fixture loads
 * the game's real scenes, fires the click events of their buttons and reads the texts of the open
 * notices. What the menu shows depends on state kept outside the scenes, in the preference keys,
 * the chapter record and the platform settings, so that state has to be in place before the menu
 * is loaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "app/mainmenu/MainMenuGuidePrefab.h"
#include "app/mainmenu/MainMenuScene.h"
#include "app/mainmenu/StoreReviewBehaviour.h"
#include "app/mainmenu/TutorialMainMenu.h"
#include "app/platform/PlatformServices.h"
#include "app/start/StartScene.h"
#include "app/start/StartScreenBehaviour.h"
#include "content/ChapterID.h"
#include "engine/app/CommandLine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "game/support/GameWorld.h"
#include "records/ChapterRecord.h"
#include "records/ChapterRecordAsset.h"
#include "records/GameRecordAssets.h"
#include "ui/UIDialog_AskConfirm.h"
#include "ui/UIDialog_Notice.h"

using engine::PreferenceStore;

namespace {

// The game's own start and menu scenes on a fresh data folder, in English.
struct MainMenuStartTest : GameWorld {
    void SetUp() override {
        GameWorld::SetUp();
        RegisterGameScenes(scenes, engine::EngineOptions {});
    }
    void Run(float seconds) {
        // Steps whole frames until the time is used up. Rounding in the sum can shift the end by a
        // frame, so callers pick spans with room to spare.
        for (float t = 0.0f; t < seconds; t += DT) Frame();
    }
    // The open notices' texts, in the order they are found.
    std::vector<std::string> OpenNotices() const {
        std::vector<std::string> texts;
        for (UIDialog_Notice* notice : scenes.FindObjectsOfType<UIDialog_Notice>()) {
            // A notice object can exist while it or one of its parents is switched off, so only
            // those active through the whole hierarchy count as open.
            if (notice->noticeText && notice->gameObject()->ActiveInHierarchy()) texts.push_back(notice->noticeText->GetText());
        }
        return texts;
    }
    void CloseNotices() {
        // Hides the open notices, then lets a second pass, in which the closing ends and a running
        // tour can put up its next notice. Callers look for that next notice straight after this
        // call.
        for (UIDialog_Notice* notice : scenes.FindObjectsOfType<UIDialog_Notice>()) notice->Show(false);
        Run(1.0f);
    }
    TutorialMainMenu* Tour() const { return scenes.FindObjectOfType<TutorialMainMenu>(true); }
    void LoadMenu() {
        scenes.LoadScene(MainMenuScene::SCENE_NAME);
        // Gives the menu's opening sequence time to reach its first notice or dialog.
        Run(1.0f);
    }
    // Writes to the shared record rather than to a scene, so it has to be called before LoadMenu
    // for the menu to take it into account.
    static void FinishSection(ChapterID id) { GameRecordAssets::Shared().chapterRecordAsset.ChapterRecord().FinishChapter(id); }
};

TEST_F(MainMenuStartTest, ANewPlayersFirstTourShowsItsStepsAndEndsAtTheStartButton) {
    LoadMenu();
    TutorialMainMenu* tour = Tour();
    ASSERT_NE(tour, nullptr);
    // The steps hold two, two and one notices, five in all. The next button is pressed only after
    // a step's last notice is closed.
    for (std::size_t step = 0; step < 3; ++step) {
        // Each step's notices one after the other, then the next button.
        for (int notice = 0; notice < (step == 2 ? 1 : 2); ++notice) {
            ASSERT_EQ(OpenNotices().size(), 1u) << "step " << step << " notice " << notice;
            CloseNotices();
        }
        EXPECT_TRUE(tour->IsRunning());
        // The key is still missing in the third step, after the last notice is closed. It is
        // written only once the final press ends the tour, so a tour left halfway does not count
        // as seen.
        EXPECT_FALSE(PreferenceStore::HasKey(TutorialMainMenu::FIRST_TUTORIAL_KEY));
        tour->nextButton->OnClick().Invoke();
        Run(1.0f);
    }
    EXPECT_FALSE(tour->IsRunning());
    EXPECT_TRUE(PreferenceStore::HasKey(TutorialMainMenu::FIRST_TUTORIAL_KEY));
    EXPECT_FLOAT_EQ(tour->arrowLeftImage->Alpha(), 1.0f) << "the start button is framed";
    EXPECT_FALSE(tour->IsTutorialCompleted()) << "the motel tour is still to come";
}

TEST_F(MainMenuStartTest, AfterTheFirstSectionTheMotelTourRunsAndTheFirstNever) {
    // The finished section is what selects the motel tour. The first tour's key is never written
    // here, as the check at the end confirms.
    FinishSection(ChapterID(1, 1));
    LoadMenu();
    std::vector<std::string> seen;
    // This tour moves on when a notice is closed, without the next button, and has exactly three
    // notices.
    for (int i = 0; i < 3; ++i) {
        const std::vector<std::string> open = OpenNotices();
        ASSERT_EQ(open.size(), 1u) << i;
        seen.push_back(open.front());
        CloseNotices();
    }
    EXPECT_TRUE(PreferenceStore::HasKey(TutorialMainMenu::SECOND_TUTORIAL_KEY));
    EXPECT_FALSE(PreferenceStore::HasKey(TutorialMainMenu::FIRST_TUTORIAL_KEY));
    EXPECT_TRUE(OpenNotices().empty());
}

// The start sequence's rules, first match only.
TEST_F(MainMenuStartTest, TheStartSequenceTakesTheFirstRuleThatApplies) {
    struct Case {
        const char* name;
        const char* platform;
        bool toursDone;
        bool secondSectionFinished;
        bool reviewed;
        const char* firstNotice; // nullptr: no notice
        bool reviewShown;
    };
    // Neighbouring rows differ in little, so each shows one rule. In the first row the tour is due
    // as well, yet consent wins. The third row has both tours done and section 2 finished, which
    // brings the review question; taking away the finished section or adding the review, as the
    // last two rows do, leaves nothing to show.
    const Case cases[] = {
        {"consent first on the platform that asks", PlatformServices::TRACKING_PLATFORM, false, false, false,
         "track", false},
        {"never on the desktop: the tour", PlatformServices::DESKTOP, false, false, false, "Story tickets", false},
        {"review once the tours are done", PlatformServices::DESKTOP, true, true, false, nullptr, true},
        {"no review before section 2 is finished", PlatformServices::DESKTOP, true, false, false, nullptr, false},
        {"no review once reviewed", PlatformServices::DESKTOP, true, true, true, nullptr, false},
    };
    for (const Case& c : cases) {
        // The rows share one world, so the preferences and the record are cleared first. Otherwise
        // the section finished in the third row would carry over to the fourth, which expects no
        // review.
        PreferenceStore::DeleteAll();
        GameRecordAssets::Shared().chapterRecordAsset.ChapterRecord().Reset();
        if (c.toursDone) {
            PreferenceStore::SetInt(TutorialMainMenu::FIRST_TUTORIAL_KEY, 1);
            PreferenceStore::SetInt(TutorialMainMenu::SECOND_TUTORIAL_KEY, 1);
        }
        if (c.secondSectionFinished) FinishSection(ChapterID(1, 2));
        if (c.reviewed) PreferenceStore::SetInt(StoreReviewBehaviour::IS_REVIEWED, 1);
        // The start scene is loaded first so that PlatformServices has an instance to adjust. The
        // platform and the tracking status must then be set before LoadMenu, where the sequence
        // makes its choice.
        scenes.LoadScene(StartScene::SCENE_NAME);
        PlatformServices::Instance()->platform = c.platform;
        PlatformServices::Instance()->trackingStatus = PlatformServices::TrackingStatus::NotDetermined;
        LoadMenu();
        const std::vector<std::string> open = OpenNotices();
        if (c.firstNotice) {
            ASSERT_EQ(open.size(), 1u) << c.name;
            // Looks for a fragment anywhere in the notice, so the rest of its wording can change
            // without breaking the test.
            EXPECT_NE(open.front().find(c.firstNotice), std::string::npos) << c.name << ": " << open.front();
        } else {
            EXPECT_TRUE(open.empty()) << c.name;
        }
        bool reviewShown = false;
        for (UIDialog_AskConfirm* ask : scenes.FindObjectsOfType<UIDialog_AskConfirm>()) {
            // The name singles out the review question among dialogs of the same type, and IsOpen
            // leaves out one that exists but is closed.
            if (ask->gameObject()->Name() == "AskReviewDialog1" && ask->IsOpen()) reviewShown = true;
        }
        EXPECT_EQ(reviewShown, c.reviewShown) << c.name;
    }
}

TEST_F(MainMenuStartTest, TheStartBarTakesAHundredFramesAndNeverRunsAheadOfTheLoad) {
    scenes.LoadScene(StartScene::SCENE_NAME);
    Run(1.0f);
    auto* screen = scenes.FindObjectOfType<StartScreenBehaviour>();
    ASSERT_NE(screen, nullptr);
    screen->startButton->OnClick().Invoke();
    int frames = 0;
    // The limit of 500 frames keeps a load that gets stuck from hanging the test; the scene check
    // after the loop then fails instead.
    while (scenes.ActiveScene()->Name() == StartScene::SCENE_NAME && frames < 500) {
        // Read before the frame is stepped, because that frame may replace the scene and the
        // screen with it; the loop condition then ends the loop before the pointer is used again.
        // The small tolerance allows for rounding when many steps of 0.01 are added up.
        EXPECT_LE(screen->Progress(), 1.0f + 1e-5f);
        Frame();
        ++frames;
    }
    EXPECT_GE(frames, 100) << "one step of 1 % a frame";
    EXPECT_EQ(scenes.ActiveScene()->Name(), MainMenuScene::SCENE_NAME);
}

} // namespace
