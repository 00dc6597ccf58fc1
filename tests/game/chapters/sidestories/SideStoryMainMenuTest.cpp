/*
 * Runs the real main menu and checks the ways into the side story screen and back out of it.
 * Launch registers the game's scenes, prepares the saved state and loads the menu, so it has to
 * come first in a test. After that, the tests press buttons by object name, run frames for the
 * transitions, and read the result from the screen's canvas and the menu on top of UIManager's
 * stack.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/GameScenes.h"
#include "app/mainmenu/MainMenuScene.h"
#include "app/mainmenu/StoreReviewBehaviour.h"
#include "app/mainmenu/TutorialMainMenu.h"
#include "app/sidestories/SideStoryPanelPrefab.h"
#include "chapters/sidestories/UISideStoryChapterButton.h"
#include "chapters/sidestories/UISideStoryPanel.h"
#include "engine/app/CommandLine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "game/support/GameWorld.h"
#include "records/ChapterRecord.h"
#include "records/GameRecordAssets.h"
#include "ui/UIController.h"
#include "ui/UIManager.h"

using engine::PreferenceStore;

namespace {

// The game's main menu for a player past the first section, tours and review behind them.
struct SideStoryMainMenuWorld : GameWorld {
    void Launch(const std::string& panel = {}) {
        engine::EngineOptions options;
        // The flag has to be in the options before the scenes are registered with them; an empty
        // panel name leaves it out.
        if (!panel.empty()) options.gameFlags["--panel"] = panel;
        RegisterGameScenes(scenes, options);
        // These preferences are set before the scene loads, so the menu finds the tours and the
        // review already done.
        PreferenceStore::SetInt(TutorialMainMenu::FIRST_TUTORIAL_KEY, 1);
        PreferenceStore::SetInt(TutorialMainMenu::SECOND_TUTORIAL_KEY, 1);
        PreferenceStore::SetInt(StoreReviewBehaviour::IS_REVIEWED, 1);
        GameRecordAssets::Shared().chapterRecordAsset.ChapterRecord().FinishChapter(ChapterID(1, 1));
        scenes.LoadScene(MainMenuScene::SCENE_NAME);
        Run(1.5f);
    }
    void TearDown() override {
        // The chapter record is shared by the whole process, so the section that Launch finished
        // would otherwise still be there in the next test.
        GameRecordAssets::Shared().chapterRecordAsset.ChapterRecord().Reset();
        GameWorld::TearDown();
    }
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += DT) Frame();
    }
    UISideStoryPanel* Screen() const { return scenes.FindObjectOfType<UISideStoryPanel>(true); }
    // Both parts are needed: with a group's list on top, the screen is no longer the top menu and
    // this is false.
    bool IsOpen() const { return Screen()->canvas->Enabled() && UIManager::Instance()->PeekMenu() == Screen()->uiMenu; }
    // Hidden buttons are passed over, so null means that the player cannot see such a button now.
    engine::Button* Button(const std::string& name) const {
        for (engine::Button* button : scenes.FindObjectsOfType<engine::Button>()) {
            if (button->gameObject()->Name() == name && button->gameObject()->ActiveInHierarchy()) return button;
        }
        return nullptr;
    }
};

TEST_F(SideStoryMainMenuWorld, TheMenusSideStoryButtonOpensTheScreenAndBackReturns) {
    Launch();
    ASSERT_NE(Screen(), nullptr);
    EXPECT_FALSE(Screen()->canvas->Enabled()) << "hidden until asked for";
    ASSERT_NE(Button(MainMenuScene::SIDE_STORY_BUTTON_NAME), nullptr);
    Button(MainMenuScene::SIDE_STORY_BUTTON_NAME)->Press();
    Run(1.5f);
    EXPECT_TRUE(IsOpen());

    // The shipped groups: the motel group's first section waits for chapter 1 section 2.
    Button(std::string(SideStoryPanelPrefab::GROUP_BUTTON_PREFIX) + "20")->Press();
    Run(1.5f);
    engine::Button* first = Button(std::string(UISideStoryChapterButton::NAME_PREFIX) + "CP20_SE01");
    ASSERT_NE(first, nullptr);
    // Launch finished only 1-1, so the condition on 1-2 is still unmet.
    EXPECT_FALSE(first->IsInteractable());
    Button(SideStoryPanelPrefab::SUB_PANEL_BACK_BUTTON_NAME)->Press();
    Run(2.0f);
    EXPECT_TRUE(IsOpen());

    Button(SideStoryPanelPrefab::BACK_BUTTON_NAME)->Press();
    Run(2.0f);
    // No menu is left on the stack, which means the player is back at the main menu itself.
    EXPECT_EQ(UIManager::Instance()->PeekMenu(), nullptr);
    EXPECT_FALSE(Screen()->canvas->Enabled());
    EXPECT_NE(Button(MainMenuScene::SIDE_STORY_BUTTON_NAME), nullptr);
}

TEST_F(SideStoryMainMenuWorld, PanelSideStoryOpensTheScreenAtStartAndTheBackKeyClosesIt) {
    Launch("SideStory");
    ASSERT_NE(Screen(), nullptr);
    EXPECT_TRUE(IsOpen());
    // One back key is enough, as the screen was opened directly and no group list lies over it.
    engine::Input::InjectBackKey();
    Run(2.0f);
    EXPECT_EQ(UIManager::Instance()->PeekMenu(), nullptr);
    EXPECT_FALSE(Screen()->canvas->Enabled());
}

} // namespace
