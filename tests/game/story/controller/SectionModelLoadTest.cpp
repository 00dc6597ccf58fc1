/*
 * Checks that a section's content is fetched by address through the asset system and turned into
 * scene objects, and that a failed load is signalled and logged. The fixture registers the story
 * content types, counts the controller's ready and failed signals, and alternates frames with
 * asset updates because a requested model arrives later than the request. The chapter id has to be
 * set before the scene is built. A separate test loads chapter nodes synchronously and follows the
 * link from one section to the next.
 */
#include <gtest/gtest.h>

#include "content/ChapterNodeModel.h"
#include "content/story/StoryContentTypes.h"
#include "story/controller/ChapterNodeAssetType.h"
#include "engine/assets/Assets.h"
#include "game/story/controller/StorySceneWorld.h"
#include "story/presenters/StoryCGBehaviour.h"
#include "support/LogCapture.h"

using testing_support::LogCapture;

namespace {

// The section's model comes from the shipped content through the asset catalog.
struct SectionModelLoadTest : StorySceneWorld {
    void SetUp() override {
        StorySceneWorld::SetUp();
        StoryContentTypes::Register(engine::Assets::System());
    }

    int ready = 0;
    int failed = 0;
    std::vector<engine::Connection> connections;

    // The handlers capture this fixture, so they are dropped before the world goes; the chapter id
    // is reached through a static call and is reset so it does not carry over.
    void TearDown() override {
        connections.clear();
        StorySceneController::SetCurrentChapterID(std::nullopt);
        StorySceneWorld::TearDown();
    }
    // Subscribing after Build is early enough, because the result does not arrive in the frame
    // that asks for it.
    void BuildAndLoad() {
        Build();
        connections.push_back(controller->OnModelReady.Subscribe([this] { ++ready; }));
        connections.push_back(controller->OnModelFailed.Subscribe([this] { ++failed; }));
        for (int i = 0; i < 3; ++i) {
            Frame();
            engine::Assets::Update();
        }
    }
};

TEST_F(SectionModelLoadTest, TheSectionModelLoadsByItsAddressOnALaterFrameAndIsBuilt) {
    StorySceneController::SetCurrentChapterID(ChapterID(1, 1));
    Build();
    connections.push_back(controller->OnModelReady.Subscribe([this] { ++ready; }));
    EXPECT_FALSE(controller->IsModelReady()) << "never in the frame that asked";
    engine::Assets::Update();
    Frame();
    engine::Assets::Update();
    ASSERT_EQ(ready, 1);
    ASSERT_NE(StorySceneController::CurrentStorySceneModel(), nullptr);
    EXPECT_EQ(StorySceneController::CurrentStorySceneModel()->ChapterID(), ChapterID(1, 1));
    // The section's starting conversation replaces the general one, while characters, CGs and the
    // like from both models add up.
    EXPECT_EQ(starter->StartConversation(), "CP01_SE01") << "the section overrides the general model";
    EXPECT_NE(controller->GetCG("CG_CP01_01"), nullptr);
    EXPECT_NE(controller->GetCG("CG_A"), nullptr) << "the general content stays";
}

TEST_F(SectionModelLoadTest, AModelThatCannotLoadIsReportedInsteadOfLeavingTheSceneWaiting) {
    StorySceneController::SetCurrentChapterID(ChapterID(9, 9));
    LogCapture log;
    BuildAndLoad();
    EXPECT_EQ(ready, 0);
    // Three rounds of updates ran, so a count of one also shows that the failure is not raised
    // again.
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "The story scene model Assets/ScriptableObjects/Story/StorySceneModels/"
                             "StorySceneModels_CP09_SE09.asset could not be loaded, so this section cannot be played; "
                             "going back to the menu."));
}

} // namespace

namespace {

TEST(ChapterNodeAssetTypeTest, ASectionsNodeLoadsByItsAddressFromTheRoutesNodeList) {
    ChapterNodeAssetType::Register(engine::Assets::System());
    auto first = engine::Assets::LoadNow<ChapterNodeModel>(ChapterNodeModel::Address(ChapterID(1, 1)));
    ASSERT_NE(first.Get(), nullptr);
    ASSERT_EQ(first->EndingInfos().size(), 1u);
    EXPECT_EQ(first->EndingInfos()[0].EndingConversation(), "CP01_SE01");
    EXPECT_EQ(first->EndingInfos()[0].NextChapter(), ChapterID(1, 2));
    ASSERT_EQ(first->ChildNodes().size(), 1u);
    EXPECT_EQ(first->ChildNodes()[0]->ChapterID(), ChapterID(1, 2));
    auto second = engine::Assets::LoadNow<ChapterNodeModel>(ChapterNodeModel::Address(ChapterID(1, 2)));
    ASSERT_NE(second.Get(), nullptr);
    EXPECT_EQ(second->ChapterID(), ChapterID(1, 2));
}

} // namespace
