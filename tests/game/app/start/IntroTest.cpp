/*
 * Checks how the intro video hands over to the start screen, using the scenes the game itself
 * registers. SetUp loads the start scene and steps one frame before it looks up the two behaviours
 * the tests drive. From there the tests move time on with Run and read the start screen's canvas,
 * the start text and the skip button's alpha.
 */
#include <gtest/gtest.h>

#include "app/GameScenes.h"
#include "app/start/PVSceneBehaviour.h"
#include "app/start/StartScene.h"
#include "app/start/StartScreenBehaviour.h"
#include "engine/app/CommandLine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RichText.h"
#include "engine/video/VideoPlayer.h"
#include "game/support/GameWorld.h"

namespace {

// The start scene as the game builds it, with real time stepped with the frames.
struct IntroTest : GameWorld {
    PVSceneBehaviour* intro = nullptr;
    StartScreenBehaviour* screen = nullptr;

    void SetUp() override {
        GameWorld::SetUp();
        RegisterGameScenes(scenes, engine::EngineOptions {});
        scenes.LoadScene(StartScene::SCENE_NAME);
        Frame();
        intro = scenes.FindObjectOfType<PVSceneBehaviour>();
        screen = scenes.FindObjectOfType<StartScreenBehaviour>();
        ASSERT_NE(intro, nullptr);
        ASSERT_NE(screen, nullptr);
    }
    void Run(float seconds) {
        // Steps whole frames until their sum reaches the asked time, so it can run over by up to
        // about one frame.
        for (float t = 0.0f; t < seconds; t += DT) Frame();
    }
    bool StartScreenShown() const { return screen->startScreenCanvas->Enabled(); }
};

TEST_F(IntroTest, TheVideoPlaysFirstAndItsEndShowsTheStartScreen) {
    EXPECT_TRUE(intro->videoPlayer->IsPlaying());
    EXPECT_FALSE(StartScreenShown());
    // The extra half second leaves frames after the clip's last one in which the end is noticed
    // and the canvas switched on.
    Run(static_cast<float>(intro->videoPlayer->Length()) + 0.5f);
    EXPECT_TRUE(intro->IsEnd());
    EXPECT_TRUE(StartScreenShown());
}

TEST_F(IntroTest, SkippingAndThenTheEndStartTheStartScreenOnce) {
    intro->Skip();
    Run(0.5f);
    ASSERT_TRUE(StartScreenShown());
    ASSERT_TRUE(screen->startText->gameObject()->ActiveSelf());
    // A second start would switch the start text off again at once.
    intro->Skip();
    EXPECT_TRUE(screen->startText->gameObject()->ActiveSelf());
    Run(8.0f); // past the clip's end
    EXPECT_TRUE(screen->startText->gameObject()->ActiveSelf());
    EXPECT_FALSE(intro->videoPlayer->IsPlaying());
}

TEST_F(IntroTest, TapsOnTheVideoRestartTheSkipButtonsFadeWithoutStacking) {
    intro->ShowSkipButton();
    Run(0.4f);
    EXPECT_NEAR(intro->skipButtonCanvasGroup->Alpha(), 0.8f, 1e-4f);
    Run(1.5f);
    intro->ShowSkipButton(); // completes the running fade first, then starts over
    Run(0.4f);
    EXPECT_NEAR(intro->skipButtonCanvasGroup->Alpha(), 0.8f, 1e-4f);
    Run(2.0f);
    // This is 2.4 s after the second tap but 4.3 s after the first. The wide tolerance accepts a
    // full alpha of 1.0 and rejects the 0 that a first fade still running would have reached.
    EXPECT_NEAR(intro->skipButtonCanvasGroup->Alpha(), 0.8f, 0.31f) << "still held, not faded by an old sequence";
    Run(1.0f);
    EXPECT_NEAR(intro->skipButtonCanvasGroup->Alpha(), 0.0f, 1e-4f);
}

} // namespace
