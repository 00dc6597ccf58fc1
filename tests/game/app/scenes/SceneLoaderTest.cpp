/*
 * Tests changing scenes through SceneLoader, with and without the loading screen, along with the
 * transitions and the texts that go with it. The app root built in the first scene carries the
 * loader, the loading screen and the transitions, and it moves on to the next scene with them.
 * Without the screen a load runs the leave transition and then switches; with it, the switch also
 * waits for Continue. Only one load can run at a time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/localisation/LocalizationAssets.h"
#include "app/scenes/AppRootPrefab.h"
#include "app/scenes/LoadingSceneBehaviour.h"
#include "app/scenes/MainApp.h"
#include "app/scenes/SceneLoader.h"
#include "app/scenes/SceneTransitionBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/RichText.h"
#include "game/support/GameWorld.h"
#include "support/LogCapture.h"

namespace {

// Two plain scenes, "First" (which brings the app root, as the game's first scene does)
// and "Second", with real time stepped with the frames.
struct SceneLoaderTest : GameWorld {
    // Neither pointer is owned here. Both stay usable after a change to "Second", because the app
    // root they belong to is kept.
    SceneLoader* loader = nullptr;
    LoadingSceneBehaviour* screen = nullptr;

    void SetUp() override {
        GameWorld::SetUp();
        // Called for its effect, not its result: the shipped texts are in place before the app
        // root builds its loading screen.
        LocalizationAssets::UITextTable();
        scenes.RegisterScene("First", [](engine::Scene& scene) {
            engine::GameObject* root = scene.CreateGameObject("MainApp");
            AppRootPrefab::Build(*root);
        });
        // This scene brings no app root of its own, so a loader found after the change must be the
        // one from "First".
        scenes.RegisterScene("Second", [](engine::Scene& scene) { scene.CreateGameObject("Second Marker"); });
        scenes.LoadScene("First");
        Frame();
        loader = SceneLoader::Instance();
        screen = SceneLoader::LoadingScreen();
        // A fatal failure in SetUp makes the framework skip the test body, so the tests can use
        // these pointers without checking them again.
        ASSERT_NE(loader, nullptr);
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(SceneLoader::Transitions(), nullptr);
    }

    void Run(float seconds, float dt = DT) {
        // The small margin keeps rounding in the sum from adding a frame at the end. With a dt of
        // 0.5, a run of one second takes two frames, at 0 and 0.5.
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt) Frame(dt);
    }
    bool OnSecond() const { return scenes.ActiveScene() && scenes.ActiveScene()->Name() == "Second"; }
};

TEST_F(SceneLoaderTest, WithTheLoadingScreenTheSceneWaitsForContinueHoweverLong) {
    testing_support::LogCapture log;
    SceneLoader::LoadSceneAsync("Second", true);
    // Far longer than this tiny scene needs to load, so what holds the change back is the missing
    // Continue and not the loading.
    Run(30.0f);
    EXPECT_FALSE(OnSecond()) << "never before the player presses continue";
    EXPECT_TRUE(screen->IsLoadingDone());
    screen->Continue();
    Run(1.0f);
    EXPECT_TRUE(OnSecond());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Second loaded."));
    EXPECT_NE(scenes.PersistentScene()->Find("MainApp"), nullptr) << "the root with the loader is kept";
}

TEST_F(SceneLoaderTest, WithoutItTheSceneLoadsAfterTheLeaveTransition) {
    SceneLoader::LoadSceneAsync("Second", false);
    Frame();
    EXPECT_FALSE(OnSecond()) << "the curtain closes first";
    Run(1.0f);
    EXPECT_TRUE(OnSecond());
    EXPECT_FALSE(screen->IsLoadingDone()) << "the loading screen was never shown";
}

TEST_F(SceneLoaderTest, TransitionsHoldForTheirLongerDurationInRealTimeWithOrWithoutAnimator) {
    for (bool withAnimator : {true, false}) {
        // A copy, so changing the animator and the durations leaves the shared transition as it
        // was for the second round.
        SceneTransitionBehaviour::TransitionInfo info = SceneLoader::Transitions()->leaveSceneTransition;
        if (!withAnimator) info.animator = nullptr;
        info.animationDuration = 0.5f;
        // The longer of the two durations counts. With 0.5 and 2.0 seconds, the routine must still
        // run after 1.9 seconds and be over after 2.2.
        info.minTransitionDuration = 2.0f;
        engine::RoutineHandle running = loader->StartRoutine(SceneTransitionBehaviour::PlayTransition(info));
        // Game time stands still from here while Run goes on stepping real time, so a routine that
        // waited on game time would not end.
        engine::Time::SetTimeScale(0.0f); // a paused game still changes scenes
        Run(1.9f);
        EXPECT_TRUE(running.Running()) << withAnimator;
        Run(0.3f);
        EXPECT_FALSE(running.Running()) << withAnimator;
        // The scale is global and would otherwise keep the next round and later tests paused.
        engine::Time::SetTimeScale(1.0f);
    }
}

TEST_F(SceneLoaderTest, TheLoadingTextCountsItsDotsOnEveryLoadAndTheContinueStopsTheBlink) {
    // The second round starts with whatever dot count the first one left behind.
    for (int load = 0; load < 2; ++load) {
        screen->StartLoading();
        std::vector<std::string> shown;
        for (int i = 0; i < 5; ++i) {
            // Each text is read before the wait, so five samples one dot interval apart cover the
            // cycle of four and its first repeat.
            shown.push_back(screen->loadingText->GetText());
            Run(LoadingSceneBehaviour::DOT_SECONDS);
        }
        const std::string base = "Loading";
        ASSERT_EQ(shown.size(), 5u);
        // The same four texts in turn, whatever the dot count was when this load began.
        EXPECT_EQ(shown[4], shown[0]) << "four texts, then again";
        std::vector<std::string> all(shown.begin(), shown.begin() + 4);
        // Sorting removes the dependence on the starting point: a cycle that begins with "Loading.
        // ." is as good as one that begins with "Loading". A shorter text sorts before the longer
        // ones it is a prefix of, which gives the order expected below.
        std::sort(all.begin(), all.end());
        EXPECT_EQ(all, (std::vector<std::string>{base, base + ".", base + ". .", base + ". . ."})) << "load " << load;
        screen->ReadyToContinue();
        EXPECT_EQ(screen->loadingText->GetText(), "Tap to continue");
        Run(0.25f);
        // Taken in the middle of the blink, away from full opacity. Finding the same value a
        // second after Continue shows that the blink stopped and did not jump back to 1.
        const float alpha = screen->loadingText->Alpha();
        EXPECT_LT(alpha, 1.0f) << "blinking";
        screen->Continue();
        Run(1.0f);
        EXPECT_FLOAT_EQ(screen->loadingText->Alpha(), alpha) << "left where it was";
        screen->LoadingComplete();
    }
}

TEST_F(SceneLoaderTest, TheFirstLoadShowsTheInProgressTextWithOneDot) {
    screen->StartLoading();
    EXPECT_EQ(screen->loadingText->GetText(), "Loading.");
}

TEST_F(SceneLoaderTest, ASecondAppRootIsDestroyedAtOnce) {
    engine::GameObject* second = scenes.ActiveScene()->CreateGameObject("MainApp");
    second->AddComponent<MainApp>();
    // Checked before any frame is stepped: adding the second component already switches its object
    // off, and the next frame removes it.
    EXPECT_FALSE(second->ActiveSelf()) << "switched off at once";
    Frame();
    EXPECT_EQ(scenes.FindObjectsOfType<MainApp>(true).size(), 1u);
}

TEST_F(SceneLoaderTest, ALoadWhileOneRunsIsRefusedAndAnUnknownSceneStaysPut) {
    testing_support::LogCapture log;
    SceneLoader::LoadSceneAsync("Second", false);
    // The refusal must leave the running load alone, so "Second" still has to arrive afterwards.
    SceneLoader::LoadSceneAsync("First", false);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "A scene load is running already; First is not loaded."));
    Run(1.0f);
    EXPECT_TRUE(OnSecond());
    // The first load has ended by now, so this request is accepted and fails on the unknown name
    // instead of being refused as a second load.
    SceneLoader::LoadSceneAsync("Nowhere", false);
    Run(1.0f);
    EXPECT_TRUE(OnSecond());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "The scene Nowhere is not in this build; staying where we are."));
}

} // namespace
