/*
 * Checks the platform services as a headless run sees them: the social kit's start and its pausing
 * of the game, and the opening of web pages. Instead of reaching a real platform, the tests read
 * what PlatformServices recorded, such as its activation count and the addresses it was asked to
 * open.
 */
#include <gtest/gtest.h>

#include "app/GameScenes.h"
#include "app/platform/PlatformServices.h"
#include "app/platform/SocialSDKManager.h"
#include "app/start/StartScene.h"
#include "app/trialend/TrialEndSceneBehaviour.h"
#include "engine/app/CommandLine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/support/GameWorld.h"
#include "support/LogCapture.h"

namespace {

struct PlatformServicesTest : GameWorld {
    void SetUp() override {
        GameWorld::SetUp();
        RegisterGameScenes(scenes, engine::EngineOptions {});
    }
};

TEST_F(PlatformServicesTest, TheSocialKitStartsOnceAndPausesTheGameWhileItHidesIt) {
    scenes.LoadScene(StartScene::SCENE_NAME);
    Frame();
    PlatformServices* platform = PlatformServices::Instance();
    ASSERT_NE(platform, nullptr);
    EXPECT_TRUE(platform->socialKitInitialised);
    EXPECT_EQ(platform->AppActivations(), 1);
    // Loading the start scene a second time stands for a later start: the count goes from 1 to 2.
    scenes.LoadScene(StartScene::SCENE_NAME);
    Frame();
    EXPECT_EQ(platform->AppActivations(), 2) << "a later start only reports an activation";

    auto* kit = scenes.FindObjectOfType<SocialSDKManager>();
    ASSERT_NE(kit, nullptr);
    // The argument tells whether the game is visible: false stops game time at scale 0, true
    // brings it back to 1. The scale is global, so the second call also keeps later tests from
    // starting paused.
    kit->OnHideGame(false);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    kit->OnHideGame(true);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(PlatformServicesTest, TheTrialEndOpensTheProductsPagesWhichAHeadlessRunOnlyLogs) {
    testing_support::LogCapture log;
    scenes.LoadScene(TrialEndSceneBehaviour::SCENE_NAME);
    Frame();
    auto* screen = scenes.FindObjectOfType<TrialEndSceneBehaviour>();
    ASSERT_NE(screen, nullptr);
    screen->OpenSocialPage();
    screen->OpenPhotoPage();
    PlatformServices* platform = PlatformServices::Instance();
    ASSERT_NE(platform, nullptr);
    // Both addresses are recorded in the order of the calls, although no browser opens.
    EXPECT_EQ(platform->OpenedAddresses(),
              (std::vector<std::string>{platform->socialPageAddress, platform->photoPageAddress}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                             "Would open " + platform->socialPageAddress + " in the browser (no browser in a headless run)."));
}

} // namespace
