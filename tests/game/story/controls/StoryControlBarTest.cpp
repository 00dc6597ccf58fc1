#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "game/story/controls/StoryControlsWorld.h"
#include "ui/UIOverlay.h"
#include "ui/buttons/UIToggleButton.h"

namespace {

// Conversation "Read": five lines of Mia, a menu of one answer, a last line.
struct StoryControlBarTest : StoryControlsWorld {
    std::vector<std::string> scenesLoaded;

    void SetUp() override {
        StoryControlsWorld::SetUp();
        StoryBuilder story;
        story.AddConversation(1, "Read");
        for (int id = 1; id <= 5; ++id) {
            story.Entry(1, id, 2, "Line " + std::to_string(id));
            story.Link(1, id - 1, id);
        }
        story.Entry(1, 6, 1, "Answer.");
        story.Entry(1, 7, 2, "Last.");
        story.Link(1, 5, 6);
        story.Link(1, 6, 7);
        system.LoadDatabase(story.database);
        context.loadScene = [this](const std::string& name, bool) { scenesLoaded.push_back(name); };
        scenes.RegisterScene("MainMenuScene", [](engine::Scene&) {});
        BuildControls();
        // No section is chosen, so the scene asked to go back on its second frame.
        Frame(STEP);
        scenesLoaded.clear();
    }
    int EntryShown() const {
        const dialogue::ConversationState* state = system.CurrentConversationState();
        return state && state->Entry() ? state->Entry()->id : -1;
    }
};

TEST_F(StoryControlBarTest, TheAutoButtonTurnsAutoAdvanceOnAndOffAndShowsIt) {
    EXPECT_FALSE(bar->autoButton->IsOn());
    bar->autoButton->button->Press();
    Frame(STEP);
    EXPECT_TRUE(controller->IsAuto());
    EXPECT_TRUE(bar->autoButton->IsOn());
    EXPECT_EQ(engine::PreferenceStore::GetInt(StorySceneController::AUTO_DIALOGUE_KEY), 1);
    StoryControlKeys::InjectPress(StoryControlKeys::Key::Auto);
    Frame(STEP);
    EXPECT_FALSE(controller->IsAuto()) << "the A key flips it back";
    EXPECT_FALSE(bar->autoButton->IsOn());
    EXPECT_EQ(engine::PreferenceStore::GetInt(StorySceneController::AUTO_DIALOGUE_KEY), 0);

    // A stored choice shows when the next scene starts.
    scene = scenes.LoadScene("Test");
    BuildControls();
    controller->SetDialogueAuto(true);
    scene = scenes.LoadScene("Test");
    BuildControls();
    EXPECT_TRUE(bar->autoButton->IsOn());
}

TEST_F(StoryControlBarTest, BackToTheMenuAsksFirstAlsoFromTheBackKey) {
    bar->backMenuButton->Press();
    Answer(false);
    EXPECT_TRUE(scenesLoaded.empty());
    engine::Input::InjectBackKey();
    Frame(STEP);
    ASSERT_NE(Asked(), nullptr) << "the back key with nothing open asks to leave";
    engine::Input::InjectBackKey();
    Frame(STEP);
    Run(1.0f);
    EXPECT_EQ(Asked(), nullptr) << "a second press answers no";
    bar->backMenuButton->Press();
    Answer(true);
    EXPECT_EQ(scenesLoaded, std::vector<std::string> {"MainMenuScene"});
}

TEST_F(StoryControlBarTest, TheSettingsButtonHidesWhileNoPanelIsAssigned) {
    EXPECT_FALSE(bar->settingButton->gameObject()->ActiveSelf());
}

TEST_F(StoryControlBarTest, HoldingCtrlRunsThroughReadLinesOnly) {
    // Lines 1 to 3 were read on an earlier play.
    for (int id = 1; id <= 3; ++id) system.EntryStatuses().MarkDisplayed(1, id);
    system.StartConversation("Read");
    Frame(STEP);
    StoryControlKeys::InjectSkipHeld(true);
    Run(2.0f);
    EXPECT_EQ(EntryShown(), 4) << "stops at the first unread line";
    StoryControlKeys::InjectSkipHeld(false);
    panel->ContinueConversation();
    Frame(STEP);
    panel->ContinueConversation();
    Frame(STEP);
    ASSERT_TRUE(panel->IsShowingResponses());
    system.ChooseResponse(0);
    Frame(STEP);
    // The whole conversation again: everything is read now but the menu stops the run.
    system.StartConversation("Read");
    StoryControlKeys::InjectSkipHeld(true);
    Run(2.0f);
    EXPECT_TRUE(panel->IsShowingResponses());
    EXPECT_EQ(EntryShown(), 5);
}

TEST_F(StoryControlBarTest, KeysWaitWhileAnOverlayIsOpenButTheHelpKeyClosesHelp) {
    StoryControlKeys::InjectPress(StoryControlKeys::Key::Help);
    Frame(STEP);
    Run(1.0f);
    ASSERT_TRUE(keys->helpOverlay->IsTopOverlay());
    StoryControlKeys::InjectPress(StoryControlKeys::Key::Auto);
    StoryControlKeys::InjectPress(StoryControlKeys::Key::Log);
    Frame(STEP);
    EXPECT_FALSE(controller->IsAuto());
    EXPECT_TRUE(keys->helpOverlay->IsTopOverlay()) << "the log did not open over the help";
    StoryControlKeys::InjectPress(StoryControlKeys::Key::Help);
    Frame(STEP);
    Run(1.0f);
    EXPECT_EQ(ui->OverlayCount(), 0u);
    StoryControlKeys::InjectPress(StoryControlKeys::Key::Log);
    Frame(STEP);
    EXPECT_TRUE(keys->logOverlay->IsTopOverlay());
}

TEST_F(StoryControlBarTest, TheStoryMenuSlidesInByItsWidthAndBack) {
    auto* rect = dynamic_cast<engine::RectTransform*>(menu->transform());
    const float rest = rect->AnchoredPosition().x;
    EXPECT_FALSE(menu->IsShow());
    EXPECT_FLOAT_EQ(menu->SlideDistance(), rect->GetRect().width);
    bar->storyMenuButton->Press();
    Run(menu->slideDuration + STEP);
    EXPECT_TRUE(menu->IsShow());
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, menu->SlideDistance());
    engine::GameObject* list = scene->Find("Story Controls/StoryMenu/StoryMenuButtons");
    ASSERT_NE(list, nullptr) << "other features add their buttons here";
    EXPECT_NE(scene->Find("Story Controls/StoryMenu/StoryMenuButtons/LogButton"), nullptr);
    bar->storyMenuButton->Press();
    Run(menu->slideDuration + STEP);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, rest);

    // A tap beside the open menu, or the back key, closes it before anything else.
    intro->ForceEnd(); // the intro's backdrop is over the screen until it ends
    menu->Show();
    Frame(STEP);
    Tap(menu->dismissButton->gameObject());
    EXPECT_FALSE(menu->IsShow());
    menu->Show();
    engine::Input::InjectBackKey();
    Frame(STEP);
    EXPECT_FALSE(menu->IsShow());
    EXPECT_EQ(Asked(), nullptr);
}

} // namespace
