#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/flow/Subtitle.h"
#include "engine/ui/RichText.h"
#include "game/story/controls/StoryControlsWorld.h"

namespace {

// Conversation "Talk": four lines of Mia, a menu of two answers, then two more lines; the
// first answer's line and the last line have sequences of their own.
struct SkipDialogueTest : StoryControlsWorld {
    std::vector<std::string> sequencesPlayed;
    engine::Connection lines;

    void SetUp() override {
        StoryControlsWorld::SetUp();
        StoryBuilder story;
        story.AddConversation(1, "Talk");
        story.Entry(1, 1, 2, "One.");
        story.Entry(1, 2, 2, "Two.").SetSequence("Delay(30)");
        story.Entry(1, 3, 2, "Three.");
        story.Entry(1, 4, 2, "Choose.");
        story.Entry(1, 5, 1, "Left.");
        story.Entry(1, 6, 1, "Right.");
        story.Entry(1, 7, 2, "After.");
        story.Entry(1, 8, 2, "The end.").SetSequence("Delay(30)");
        story.Link(1, 0, 1);
        story.Link(1, 1, 2);
        story.Link(1, 2, 3);
        story.Link(1, 3, 4);
        story.Link(1, 4, 5);
        story.Link(1, 4, 6);
        story.Link(1, 5, 7);
        story.Link(1, 6, 7);
        story.Link(1, 7, 8);
        system.LoadDatabase(story.database);
        BuildControls();
        lines = system.OnConversationLine().Subscribe([this](dialogue::Subtitle& line) {
            sequencesPlayed.push_back(line.sequence);
        });
        system.StartConversation("Talk");
        Frame(STEP);
    }

    std::string ShownLine() const { return panel->subtitlePanel->subtitleText->GetText(); }
    int EntryShown() const {
        const dialogue::ConversationState* state = system.CurrentConversationState();
        return state && state->Entry() ? state->Entry()->id : -1;
    }
};

TEST_F(SkipDialogueTest, OnlyTheFirstSkipOfAStorySceneAsks) {
    EXPECT_EQ(engine::PreferenceStore::GetInt(UIStorySceneControlBar::PLAYER_PREFS_KEY_SKIP_DIALOGUE, -1), 0);
    bar->skipButton->Press();
    ASSERT_NE(Asked(), nullptr) << "the first skip asks";
    EXPECT_EQ(EntryShown(), 1) << "nothing is skipped before the answer";
    Answer(true);
    EXPECT_EQ(EntryShown(), 4) << "stopped at the menu";
    EXPECT_EQ(engine::PreferenceStore::GetInt(UIStorySceneControlBar::PLAYER_PREFS_KEY_SKIP_DIALOGUE), 1);

    system.ChooseResponse(0);
    Frame(STEP);
    bar->skipButton->Press();
    EXPECT_EQ(Asked(), nullptr) << "a second skip in the same scene goes at once";
    Run(0.5f);
    EXPECT_FALSE(system.IsConversationActive());

    // Leaving and coming back: the new scene asks again.
    scene = scenes.LoadScene("Test");
    BuildControls();
    system.StartConversation("Talk");
    Frame(STEP);
    bar->skipButton->Press();
    EXPECT_NE(Asked(), nullptr);
}

TEST_F(SkipDialogueTest, ACancelledQuestionSkipsNothingAndAsksAgain) {
    bar->skipButton->Press();
    Answer(false);
    EXPECT_EQ(EntryShown(), 1);
    EXPECT_FALSE(skip->skip);
    bar->skipButton->Press();
    EXPECT_NE(Asked(), nullptr);
}

TEST_F(SkipDialogueTest, SkippedLinesPassWithoutTheirCommandsAndTheMenuShowsItsLineAgain) {
    controller->SkipDialogueToResponse();
    Run(0.5f);
    EXPECT_EQ(EntryShown(), 4);
    EXPECT_FALSE(skip->skip) << "the menu clears the skip";
    ASSERT_GE(sequencesPlayed.size(), 4u);
    for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(sequencesPlayed[i], SkipDialogue::SKIP_SEQUENCE) << i;
    Frame(STEP);
    EXPECT_TRUE(panel->IsShowingResponses());
    EXPECT_EQ(ShownLine(), "Choose.");

    // After the choice, lines play as written again.
    system.ChooseResponse(0);
    Frame(STEP);
    EXPECT_NE(sequencesPlayed.back(), SkipDialogue::SKIP_SEQUENCE);
    EXPECT_EQ(EntryShown(), 5);
}

TEST_F(SkipDialogueTest, ASkipWithNoFurtherMenuRunsToTheConversationsEnd) {
    std::vector<std::string> finished;
    engine::Connection finish = StorySceneDialogueEvent::OnConversationFinish().Subscribe(
        [&](StorySceneDialogueEvent*, const ConversationFinishEventArgs& args) { finished.push_back(args.conversationTitle); });
    controller->SkipDialogueToResponse();
    Run(0.5f);
    system.ChooseResponse(1);
    Frame(STEP);
    controller->SkipDialogueToResponse();
    Run(0.5f);
    EXPECT_FALSE(system.IsConversationActive());
    EXPECT_EQ(finished, std::vector<std::string> {"Talk"}) << "ended at its last line, so the ending follows";
    EXPECT_EQ(sequencesPlayed.back(), SkipDialogue::SKIP_SEQUENCE) << "the last line's own wait was not run";
    EXPECT_FALSE(skip->skip) << "a later conversation is not skipped";
}

TEST_F(SkipDialogueTest, SkippingAtAMenuDoesNothing) {
    controller->SkipDialogueToResponse();
    Run(0.5f);
    engine::PreferenceStore::SetInt(UIStorySceneControlBar::PLAYER_PREFS_KEY_SKIP_DIALOGUE, 1);
    bar->skipButton->Press();
    EXPECT_FALSE(skip->skip);
    system.ChooseResponse(0);
    Frame(STEP);
    EXPECT_EQ(EntryShown(), 5) << "the line after the choice shows";
}

} // namespace
