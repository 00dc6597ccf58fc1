#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/StoryBuilder.h"
#include "engine/storage/PreferenceStore.h"
#include "game/story/controller/StorySceneWorld.h"
#include "ui/dialogue/ReadingSettings.h"

using engine::PreferenceStore;

namespace {

// Auto-advance on in the real story scene: how long Mia's lines stay on screen under
// the player's reading settings. The first line's text is the test's.
struct StoryAutoAdvanceDelayTest : StorySceneWorld {
    void SetUp() override {
        StorySceneWorld::SetUp();
        PreferenceStore::DeleteAll();
    }
    void TearDown() override {
        PreferenceStore::DeleteAll();
        StorySceneWorld::TearDown();
    }

    void BuildStory(const std::string& firstLine) {
        StoryBuilder story;
        story.AddConversation(1, "Talk");
        story.Entry(1, 1, 2, firstLine);
        story.Entry(1, 2, 2, "Second.");
        story.Entry(1, 3, 2, "Third.");
        story.Link(1, 0, 1);
        story.Link(1, 1, 2);
        story.Link(1, 2, 3);
        system.LoadDatabase(story.database);
        Build();
        controller->SetDialogueAuto(true);
    }

    // Seconds of frames until the line of `entryID` gives way (20 when it never does).
    float SecondsOnScreen(int entryID) {
        float seconds = 0.0f;
        while (StorySceneDialogueEvent::LastConversationSubtitleID() == entryID && seconds < 20.0f) {
            Frame(STEP);
            seconds += STEP;
        }
        return seconds;
    }
};

} // namespace

TEST_F(StoryAutoAdvanceDelayTest, TheLineMovesOnTheChosenDelayAfterItCountsAsRead) {
    struct Case {
        int textSpeed;
        float delay;
        float expectedSeconds; // when the line counts as read (never before 2 s) plus the delay
    };
    // 36 characters: 1.2 s at 30 per second, 3.6 s at 10.
    BuildStory("The night shift starts at nine now.");
    const std::vector<Case> cases {
        {30, 0.0f, 2.0f},
        {30, 1.5f, 3.5f},
        {30, 5.0f, 7.0f},
        {10, 1.0f, 4.6f},
        {ReadingSettings::INSTANT_TEXT_SPEED, 0.5f, 2.5f},
    };
    for (const Case& c : cases) {
        ReadingSettings::SetTextSpeed(c.textSpeed);
        ReadingSettings::SetAutoAdvanceDelay(c.delay);
        ASSERT_TRUE(system.StartConversation("Talk"));
        EXPECT_NEAR(SecondsOnScreen(1), c.expectedSeconds, 0.2f) << c.textSpeed << " per second, delay " << c.delay;
    }
}

TEST_F(StoryAutoAdvanceDelayTest, ADelayChosenWhileALineShowsCountsFromTheNextLine) {
    BuildStory("Hello.");
    ASSERT_TRUE(system.StartConversation("Talk"));
    ReadingSettings::SetAutoAdvanceDelay(3.0f);
    EXPECT_NEAR(SecondsOnScreen(1), 2.0f, 0.2f) << "the line showing keeps the continue it was given";
    EXPECT_NEAR(SecondsOnScreen(2), 5.0f, 0.2f) << "the next line waits the new delay";
}
