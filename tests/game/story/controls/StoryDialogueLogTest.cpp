#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/story/StoryCharacterUIModel.h"
#include "dialogue/flow/Subtitle.h"
#include "dialogue/text/Localization.h"
#include "engine/core/Format.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "game/story/controls/StoryControlsWorld.h"
#include "ui/UIOverlay.h"

namespace {

// Conversation "Log": one line for each speaker id in `speakers`, in order, the line text
// naming its number ("Line 1", ...). Actors: 5 "Ye" (mapped to a UI model as 50) and 6
// "Kit" (no model), besides the story builder's player 1 and Mia 2.
struct StoryDialogueLogTest : StoryControlsWorld {
    void Play(const std::vector<int>& speakers) {
        StoryBuilder story;
        story.AddActor(5, "Ye", false);
        story.AddActor(6, "Kit", false);
        story.AddActor(998, "Narrator", false);
        story.AddActor(999, "System", false);
        story.AddConversation(1, "Log");
        for (std::size_t i = 0; i < speakers.size(); ++i) {
            const int id = static_cast<int>(i) + 1;
            story.Entry(1, id, speakers[i], "Line " + std::to_string(id));
            story.Link(1, id - 1, id);
        }
        system.LoadDatabase(story.database);
        auto ye = std::make_shared<StoryCharacterUIModel>();
        ye->characterID = 50;
        ye->otherIDs = {5};
        ye->logTextColor = Color32 {0x12, 0x34, 0x56, 0x78};
        BuildControls();
        log->storyCharacterUIModels = {ye};
        log->Start();
        system.StartConversation("Log");
        // A player's entry is a menu of one answer, taken.
        for (int step = 0; step < 100 && system.IsConversationActive(); ++step) {
            if (!system.CurrentResponses().empty()) system.ChooseResponse(0);
            else system.Continue();
        }
        Frame(STEP);
    }
    static std::string Entry(const std::string& name, const std::string& line, const std::string& color) {
        return engine::Format("<color=#{0}>{1}</color><br><color=#FFFFFFFF>{2}</color><br>", color, name, line);
    }
};

TEST_F(StoryDialogueLogTest, LinesOfThePlayerNarratorAndSystemStayOut) {
    Play({0, 1, 5, 998, 2, 999, 6});
    const std::string separator = "<color=#FFFFFF40>---------------------------------------------------------------</color><br>";
    ASSERT_EQ(log->Entries().size(), 3u);
    EXPECT_EQ(log->Entries()[0], Entry("Ye", "Line 3", "12345678")) << "the first entry has no rule, and other ids map too";
    EXPECT_EQ(log->Entries()[1], separator + Entry("Mia", "Line 5", "F2C9DCFF")) << "unmapped: the name colour";
    EXPECT_EQ(log->Entries()[2], separator + Entry("Kit", "Line 7", "F2C9DCFF"));
    EXPECT_EQ(log->GetSpeakerColor(50), (Color32 {0x12, 0x34, 0x56, 0x78}));
}

TEST_F(StoryDialogueLogTest, TheTwentyFirstLineDropsTheFirst) {
    Play(std::vector<int>(21, 2));
    ASSERT_EQ(log->Entries().size(), StoryDialogueLogBehaviour::MAX_ENTRIES);
    EXPECT_NE(log->Entries().front().find("Line 2<"), std::string::npos);
    EXPECT_NE(log->Entries().back().find("Line 21<"), std::string::npos);
    EXPECT_EQ(log->AllText().find("Line 1<"), std::string::npos);
}

TEST_F(StoryDialogueLogTest, TheLogPanelShowsEveryEntryOldestFirstScrolledToTheNewest) {
    Play(std::vector<int>(20, 2));
    UIOverlay* overlay = keys->logOverlay;
    log->ShowLogPanel(overlay);
    Run(1.0f);
    EXPECT_TRUE(overlay->IsTopOverlay());
    EXPECT_EQ(log->allLogText->GetText(), log->AllText());
    EXPECT_LT(log->AllText().find("Line 1<"), log->AllText().find("Line 20<"));
    EXPECT_NEAR(log->scrollRect->NormalizedPosition().y, 0.0f, 1e-3f) << "the newest line, at the bottom, shows";

    StoryControlKeys::InjectWheel(2.0f);
    Frame(STEP);
    EXPECT_GT(log->scrollRect->NormalizedPosition().y, 0.01f) << "the wheel scrolls back to older lines";
}

} // namespace
