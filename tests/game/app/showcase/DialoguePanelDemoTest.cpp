/*
 * Plays the shipped demo story in its demo scene, from the first line to the response menu, and
 * checks the speaker, the text and which choices can be clicked. The fixture steps the scene
 * manager, input, time and tweens by hand, one tenth of a second per frame, and each Space press
 * is injected and then handled by the frame that follows. Time, input, screen, tweens and the
 * dialogue manager are shared by all tests of the program, so they are cleared around each run.
 */
#include <gtest/gtest.h>

#include "app/showcase/DialoguePanelDemo.h"
#include "dialogue/DialogueManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/tweens/TweenManager.h"
#include "engine/ui/RichText.h"
#include "support/LogCapture.h"
#include "ui/dialogue/DialogueContinueKeys.h"
#include "ui/dialogue/UIDialoguePanel.h"
#include "ui/dialogue/UIResponseButton.h"
#include "ui/dialogue/UIResponseMenuPanel.h"
#include "ui/dialogue/UISubtitlePanel.h"

using namespace engine;

// The demo scene with the shipped demo story, played with Space on the game's runtime.
struct DialoguePanelDemoTest : ::testing::Test {
    SceneManager scenes;
    // The game always runs with audio (its clips load through it); here, silent.
    std::unique_ptr<AudioSystem> audio = std::make_unique<AudioSystem>(std::make_unique<NullAudioBackend>());

    // These are static and may still hold state from an earlier test, such as a running tween or
    // an unhandled key.
    void SetUp() override {
        Time::Reset();
        Input::Reset();
        Screen::Reset();
        TweenManager::KillAll();
        engine::Input::Reset();
    }
    void TearDown() override {
        // The conversation is stopped before its database is replaced by an empty one, so that it
        // is not left running on lines that are gone.
        dialogue::DialogueManager::Instance().StopConversation();
        dialogue::DialogueManager::Instance().LoadDatabase({});
        TweenManager::KillAll();
        engine::Input::Reset();
        Time::Reset();
    }
    // Time goes first because the tween step reads its deltas. Starts run before updates, and
    // destroys and loads come last, so that no object disappears or appears in the middle of an
    // update pass.
    void Frame() {
        Time::BeginFrame(0.1f);
        Input::BeginFrame();
        scenes.RunStarts();
        scenes.RunUpdates();
        TweenManager::Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
        scenes.RunLateUpdates();
        scenes.ProcessDestroys();
        scenes.ProcessLoads();
    }
    void Space() {
        DialogueContinueKeys::InjectPress();
        Frame();
    }
};

TEST_F(DialoguePanelDemoTest, PlaysTheShippedStoryUpToItsMenuWithTheLockedChoiceGreyed) {
    // Created before the scene is registered and loaded, so that messages from loading count too.
    testing_support::LogCapture log;
    RegisterDialoguePanelDemo(scenes);
    Scene* scene = scenes.LoadScene(DialoguePanelDemo::SCENE_NAME);
    ASSERT_NE(scene, nullptr);
    Frame();
    // The streamed front() is evaluated only when the check fails, which means the list has an
    // entry.
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty()) << log.Texts(LogLevel::Error).front();
    EXPECT_TRUE(log.Texts(LogLevel::Warning).empty()) << log.Texts(LogLevel::Warning).front();

    std::vector<UIDialoguePanel*> panels = scene->FindObjectsOfType<UIDialoguePanel>();
    ASSERT_EQ(panels.size(), 1u);
    UISubtitlePanel* subtitle = panels[0]->subtitlePanel;
    ASSERT_TRUE(dialogue::DialogueManager::IsConversationActive());
    EXPECT_EQ(subtitle->speakerNameText->GetText(), "Mia");
    EXPECT_EQ(subtitle->CurrentSubtitle().formattedText,
              "There you are! I kept the <b>best</b> seat by the lake for you.");

    // Stops at the first frame with a menu, so no press goes into the menu itself; four presses
    // are the upper limit.
    for (int i = 0; i < 4 && !panels[0]->IsShowingResponses(); ++i) Space();
    ASSERT_TRUE(panels[0]->IsShowingResponses());
    std::vector<UIResponseButton*> buttons = panels[0]->responseMenu->ActiveButtons();
    // The locked choice is counted as well: it stays in the menu as the third button and merely
    // refuses clicks.
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_TRUE(buttons[0]->IsClickable());
    EXPECT_TRUE(buttons[1]->IsClickable());
    EXPECT_EQ(buttons[2]->Text(), "Take her hand");
    EXPECT_FALSE(buttons[2]->IsClickable());
}
