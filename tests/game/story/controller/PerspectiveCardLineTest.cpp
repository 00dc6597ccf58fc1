/*
 * Plays one line of the shipped story that also starts the perspective card, to check that the
 * card, which is shorter, does not end the line early. Setup loads the dialogue database and the
 * scene model from the content directory, builds the scene and waits for its model. The test plays
 * the line twice, first without auto-advance and then with it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/story/StoryContentTypes.h"
#include "engine/assets/Assets.h"
#include "game/story/controller/StorySceneWorld.h"
#include "story/presenters/StoryPerspectiveChangeBehaviour.h"
#include "tools/CSVDialogueDatabaseImporter.h"
#include "dialogue/sequencer/SubtitleTiming.h"
#include "ui/dialogue/UIDialoguePanelPrefab.h"
#include "ui/dialogue/UISubtitlePanel.h"

namespace {

// Section 1-2 as shipped (its story, cast and places), played from its line 42: a long
// narration line that also plays the perspective card of the stranger.
struct PerspectiveCardLineTest : StorySceneWorld {
    static constexpr int CARD_LINE = 42;
    UISubtitlePanel* subtitles = nullptr;

    void SetUp() override {
        StorySceneWorld::SetUp();
        const char* content = std::getenv("GAME_CONTENT_DIR");
        // The skip leaves SetUp() at once and the test body does not run, but TearDown() still
        // does.
        if (!content) GTEST_SKIP() << "GAME_CONTENT_DIR is not set";
        // The content types must be registered before the scene model can be loaded.
        StoryContentTypes::Register(engine::Assets::System());
        CSVDialogueDatabaseImporter importer;
        dialogue::DialogueDatabase database;
        const std::filesystem::path csv = std::filesystem::path(content) / "story" / "StoryDatabase.csv";
        ASSERT_TRUE(importer.ImportCSV(database, csv.string())) << csv;
        system.LoadDatabase(std::move(database));
        auto shipped = engine::Assets::LoadNow<StorySceneModel>(StoryScene::GENERAL_MODEL_ADDRESS);
        ASSERT_NE(shipped.Get(), nullptr);
        // Replaces the model made by the base setup, so it has to happen before Build().
        general = std::const_pointer_cast<StorySceneModel>(shipped.Shared());
        context.chapterID = ChapterID(1, 2);
        Build();
        // Loading and the scene advance in separate updates, so a few rounds of both are run
        // before the model is expected to be ready.
        for (int i = 0; i < 3; ++i) {
            engine::Assets::Update();
            Frame();
        }
        ASSERT_TRUE(controller->IsModelReady());
        subtitles = Find<UISubtitlePanel>();
        ASSERT_NE(subtitles, nullptr);
    }
    void TearDown() override {
        // The chapter id is static and would otherwise carry over into later tests.
        StorySceneController::SetCurrentChapterID(std::nullopt);
        StorySceneWorld::TearDown();
    }
    int ShownEntry() const {
        const auto* state = system.CurrentConversationState();
        // -1 means that no conversation is running.
        return state ? state->subtitle.EntryID() : -1;
    }
};

// The card is shorter than the time the line takes to type; it must not cut the line.
TEST_F(PerspectiveCardLineTest, TheCardNeverEndsItsLineBeforeTheLineHasTypedOut) {
    EndIntroNow();
    ASSERT_TRUE(system.ResumeConversation("CP01_SE02", CARD_LINE));
    auto* card = Find<StoryPerspectiveChangeBehaviour>();
    Run(card->ClipLength() + 1.5f, 1.0f / 60.0f);
    EXPECT_FALSE(card->IsPlaying()) << "the card has played";
    EXPECT_EQ(ShownEntry(), CARD_LINE) << "without auto, the line waits for the player";
    EXPECT_FALSE(subtitles->IsTyping());

    // With auto-advance the line moves on by itself, but only once it shows whole.
    system.StopConversation();
    controller->SetDialogueAutoForSession(true);
    EndIntroNow();
    ASSERT_TRUE(system.ResumeConversation("CP01_SE02", CARD_LINE));
    // Time to type the line: its visible characters divided by the typing speed. At 20 characters
    // per second, for example, 100 characters would take 5 s.
    const float typingSeconds = static_cast<float>(dialogue::SubtitleTiming::VisibleCharacterCount(
                                    system.CurrentConversationState()->subtitle.formattedText)) /
                                UIDialoguePanelPrefab::CHARACTERS_PER_SECOND;
    ASSERT_GT(typingSeconds, card->ClipLength()) << "the case needs a line longer than the card";
    float seconds = 0.0f;
    // The 10 s limit ends the loop if the line never moves on, and the entry check below then
    // fails.
    while (ShownEntry() == CARD_LINE && seconds < 10.0f) {
        Frame(1.0f / 60.0f);
        seconds += 1.0f / 60.0f;
    }
    EXPECT_EQ(ShownEntry(), CARD_LINE + 1);
    // One frame of tolerance, because time is counted here in whole frames.
    EXPECT_GE(seconds + 1.0f / 60.0f, typingSeconds) << "the narration was cut mid-typing";
    controller->SetDialogueAutoForSession(false);
}

} // namespace
