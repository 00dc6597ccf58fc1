/*
 * Runs the game's own scenes without a window and checks the services they share: the UI manager,
 * the dialog controller and the localisation. The story tests wait for the first line of the
 * conversation, then act through the entry points a player or a script would use, namely the back
 * key, a language change, Continue and a Lua call. The dialogue system and the controllers are
 * reached through global instances, so a scene is loaded before a test relies on them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/GameSceneServices.h"
#include "app/GameScenes.h"
#include "app/localisation/LocalizationController.h"
#include "app/showcase/DialoguePanelDemo.h"
#include "app/showcase/UIShowcase.h"
#include "app/start/StartScene.h"
#include "dialogue/DialogueManager.h"
#include "dialogue/flow/ConversationState.h"
#include "dialogue/lua/LuaEnvironment.h"
#include "dialogue/lua/VariableStore.h"
#include "dialogue/text/Localization.h"
#include "engine/app/CommandLine.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PreferenceStore.h"
#include "game/support/GameWorld.h"
#include "records/PlayerPersistentData.h"
#include "story/StoryScene.h"
#include "support/LogCapture.h"
#include "story/controller/StorySceneController.h"
#include "ui/UIController.h"
#include "ui/UIDialogController.h"
#include "ui/UIDialog_Notice.h"
#include "ui/UIManager.h"

namespace {

// The game's own scenes, registered as the game registers them (CP01_SE01 chosen for the
// story) and loaded in a headless world on a fresh data folder, in English.
struct GameSceneServicesTest : GameWorld {
    void SetUp() override {
        GameWorld::SetUp();
        engine::EngineOptions options;
        // The flag has to be set before the scenes are registered, since the options are handed
        // over there. It fixes the section, and with it the first line the story test expects.
        options.gameFlags["--chapter"] = "CP01_SE01";
        RegisterGameScenes(scenes, options);
    }

    engine::Scene* Load(const char* name) {
        engine::Scene* scene = scenes.LoadScene(name);
        // A few frames let the new scene's components start before a test looks at them.
        Frames(3);
        return scene;
    }
    // Frames (with the content loads they wait on) until the story shows a line.
    const dialogue::ConversationState* FirstLine() {
        dialogue::DialogueSystem& system = dialogue::DialogueManager::Instance();
        // Ends as soon as a conversation is active and gives up after 100 frames, so a story that
        // does not start cannot hang the test. Callers must check the result for null.
        for (int i = 0; i < 100 && !system.IsConversationActive(); ++i) {
            engine::Assets::Update();
            Frame();
        }
        return system.CurrentConversationState();
    }
    void PressBack() {
        // The key is injected ahead of the frame that handles it. The six frames after it give a
        // closing dialog time to leave the overlay count.
        engine::Input::InjectBackKey();
        Frame();
        Frames(6);
    }
};

TEST_F(GameSceneServicesTest, EverySceneHasTheAppsServices) {
    // Captures from before the first load, so the check at the end covers errors from all four
    // scenes.
    testing_support::LogCapture log;
    for (const char* name : {StartScene::SCENE_NAME, StoryScene::SCENE_NAME, UIShowcase::SCENE_NAME,
                             DialoguePanelDemo::SCENE_NAME}) {
        engine::Scene* scene = Load(name);
        ASSERT_NE(scene, nullptr) << name;
        const GameSceneServices::Services services = GameSceneServices::Find(*scene);
        EXPECT_NE(services.ui, nullptr) << name;
        EXPECT_NE(services.dialogs, nullptr) << name;
        EXPECT_NE(services.localization, nullptr) << name;
        // The global instances must be the very objects found for the scene just loaded. One still
        // pointing at the previous scene's services would fail here.
        EXPECT_EQ(UIManager::Instance(), services.ui) << name;
        EXPECT_EQ(UIDialogController::Instance(), services.dialogs) << name;
    }
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty()) << log.Texts(engine::LogLevel::Error).front();
}

TEST_F(GameSceneServicesTest, TheStorySceneTakesTheBackKeyANoticeAndALanguageChange) {
    engine::Scene* scene = Load(StoryScene::SCENE_NAME);
    ASSERT_NE(scene, nullptr);
    const dialogue::ConversationState* line = FirstLine();
    ASSERT_NE(line, nullptr) << "the section's first line shows";
    // This exact text depends on both the chosen section and English being in force, so a failure
    // can come from either.
    EXPECT_EQ(line->subtitle.formattedText, "Evening. Highway 9, mile marker 112.");
    ASSERT_NE(StorySceneController::Instance(), nullptr);

    // A notice opens over the story and the back key closes it; with nothing open the
    // key reports an empty back.
    UIDialog_Notice* notice = UIDialogController::SpawnDialogNotice(true);
    ASSERT_NE(notice, nullptr);
    notice->SetDialogText("A notice over the story.");
    Frames(6);
    EXPECT_TRUE(notice->gameObject()->ActiveInHierarchy());
    EXPECT_EQ(UIManager::Instance()->OverlayCount(), 1u);
    int emptyBacks = 0;
    engine::Connection empty = UIController::OnEmptyBack().Subscribe([&] { ++emptyBacks; });
    PressBack();
    EXPECT_EQ(UIManager::Instance()->OverlayCount(), 0u);
    // The press that closes the notice is used up by it and does not also count as an empty back.
    // Only the second press, with no overlay left, raises the event.
    EXPECT_EQ(emptyBacks, 0);
    PressBack();
    EXPECT_EQ(emptyBacks, 1);

    // The player changes the language: fixed texts and the story's next line follow.
    int changes = 0;
    engine::Connection changed = LocalizationController::OnLanguageChanged().Subscribe([&] { ++changes; });
    LocalizationController::SetLanguage("zh-TW");
    // No frame is stepped in between, so the event is raised within SetLanguage itself, and once
    // for one change.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(UIManager::GetLocalizedText("UI_DIALOG_CONFIRM"), "確定");
    // The line on screen was prepared in English, so the story is moved on to one prepared after
    // the change.
    dialogue::DialogueManager::Instance().Continue();
    Frame();
    // The state is fetched again, because the earlier pointer belongs to the line before Continue.
    line = dialogue::DialogueManager::Instance().CurrentConversationState();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->subtitle.speakerInfo.name, "旁白");
    // A result of 0 from rfind with start position 0 means that the text begins with this phrase;
    // the rest of the line is left open.
    EXPECT_EQ(line->subtitle.formattedText.rfind("在荒野與荒野之間", 0), 0u) << line->subtitle.formattedText;
}

// The shipped display-name table is wired into the story: a script switches Ye's shown
// name, and the switched name follows a later language change.
TEST_F(GameSceneServicesTest, SetDisplayNameShowsTheShippedNameInTheLanguageInForce) {
    ASSERT_NE(Load(StoryScene::SCENE_NAME), nullptr);
    ASSERT_NE(FirstLine(), nullptr);
    dialogue::DialogueSystem& system = dialogue::DialogueManager::Instance();
    // A reference to the live store, so the reads below see what the scripts change.
    const dialogue::VariableStore& variables = system.Lua().Variables();
    // The first argument is the actor id and the second picks the name: for actor 5, number 1
    // gives "Stranger" and number 2 gives "Ye".
    ASSERT_TRUE(system.Lua().RunScript("SetDisplayName(5, 1)"));
    EXPECT_EQ(variables.ActorDisplayName(5, "en"), "Stranger");
    ASSERT_TRUE(system.Lua().RunScript("SetDisplayName(5, 2)"));
    EXPECT_EQ(variables.ActorDisplayName(5, "en"), "Ye");
    // No script runs after this change. The choice of name 2 therefore has to be remembered, and
    // its text looked up again in the new language.
    LocalizationController::SetLanguage("zh-TW");
    EXPECT_EQ(variables.ActorDisplayName(5, "zh-TW"), "阿葉") << "read again in the new language";
}

} // namespace
