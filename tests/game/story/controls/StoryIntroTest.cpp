#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dialogue/text/Localization.h"
#include "dialogue/text/TextTable.h"
#include "engine/render/Canvas.h"
#include "engine/ui/RichText.h"
#include "game/story/controls/StoryControlsWorld.h"
#include "support/LogCapture.h"

using testing_support::LogCapture;

namespace {

struct StoryIntroTest : StoryControlsWorld {
    int introEnds = 0;
    engine::Connection introEnded;

    std::shared_ptr<dialogue::TextTable> table = std::make_shared<dialogue::TextTable>();

    // The scene plays chapter 2-1 with `title` in its titles table.
    void BuildIntroScene(const std::string& title) {
        dialogue::Localization::SetLanguage("en");
        context.chapterTitlesTextTable = table;
        StoryBuilder story;
        story.AddConversation(1, "Start");
        story.Entry(1, 1, 2, "Hello.");
        story.Link(1, 0, 1);
        system.LoadDatabase(story.database);
        BuildControls();
        // Chosen after the first frame, so no section model is asked for.
        context.chapterID = ChapterID(2, 1);
        SetTitle(title);
        introEnded = StorySceneFlowController::OnIntroEnded().Subscribe([this](StorySceneFlowController*) { ++introEnds; });
    }
    void SetTitle(const std::string& title) {
        table->SetFieldText("CP02_SE01", "en", title);
        intro->sectionText->SetText("section before");
        intro->titleText->SetText("title before");
    }
    void TearDown() override {
        dialogue::Localization::SetLanguage("");
        StoryControlsWorld::TearDown();
    }
};

struct StoryIntroTitleCase {
    const char* name;
    const char* title;
    const char* section;
    const char* shownTitle;
    const char* warning;
};

TEST_F(StoryIntroTest, TheTitleIsSplitAtItsSemicolonOrLeftWithAWarning) {
    const StoryIntroTitleCase cases[] = {
        {"two parts", "Chapter 2-1;Reunion", "Chapter 2-1", "Reunion", nullptr},
        {"no semicolon", "Chapter 2-1 Reunion", "section before", "title before",
         "Chapter CP02_SE01 title has incorrect seperator, check -> Chapter 2-1 Reunion"},
        {"two semicolons", "Chapter 2-1;Reunion;Again", "section before", "title before",
         "Chapter CP02_SE01 title has incorrect seperator, check -> Chapter 2-1;Reunion;Again"},
        {"empty", "", "section before", "title before",
         "Chapter CP02_SE01 title is empty, check StoryChapterTitle textTable if title exists."},
    };
    BuildIntroScene("");
    for (const StoryIntroTitleCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetTitle(c.title);
        LogCapture captured;
        intro->StartIntro();
        EXPECT_EQ(intro->sectionText->GetText(), c.section);
        EXPECT_EQ(intro->titleText->GetText(), c.shownTitle);
        if (c.warning) EXPECT_TRUE(captured.Contains(engine::LogLevel::Warning, c.warning));
        else EXPECT_TRUE(captured.Texts(engine::LogLevel::Warning).empty());
    }
}

TEST_F(StoryIntroTest, TheBannerEndsTheIntroOnceAndStartsTheConversation) {
    BuildIntroScene("Chapter 2-1;Reunion");
    intro->StartIntro();
    EXPECT_TRUE(intro->canvas->Enabled());
    EXPECT_FALSE(system.IsConversationActive());
    const float bannerSeconds = intro->slideDuration * 1.5f + intro->stayDuration;
    Run(bannerSeconds - STEP);
    EXPECT_FALSE(intro->IsEnded()) << "the backdrop is still fading";
    Run(intro->slideDuration);
    EXPECT_TRUE(intro->IsEnded());
    EXPECT_FALSE(intro->canvas->Enabled());
    EXPECT_TRUE(system.IsConversationActive());
    Run(StoryIntroBehaviour::FORCE_END_SECONDS);
    EXPECT_EQ(introEnds, 1) << "the forced end comes after the banner's and does nothing";
}

TEST_F(StoryIntroTest, ALongBannerIsCutShortFiveSecondsAfterItBegan) {
    BuildIntroScene("Chapter 2-1;Reunion");
    intro->stayDuration = 30.0f;
    intro->StartIntro();
    Run(StoryIntroBehaviour::FORCE_END_SECONDS - STEP);
    EXPECT_FALSE(intro->IsEnded());
    Run(STEP);
    EXPECT_TRUE(intro->IsEnded());
    EXPECT_EQ(introEnds, 1);
    Run(40.0f);
    EXPECT_EQ(introEnds, 1);
}

} // namespace
