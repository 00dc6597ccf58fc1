/*
 * Runs Lua scripts through the dialogue system to check the actor functions that ActorLuaFunctions
 * registers. The functions can be called while the component is enabled; once it is disabled, a
 * script using them fails and changes nothing.
 */
#include <gtest/gtest.h>

#include "game/story/controller/StorySceneWorld.h"
#include "story/characters/DialogueActorController.h"
#include "story/commands/ActorLuaFunctions.h"
#include "support/LogCapture.h"

namespace {

struct ActorLuaFunctionsTest : StorySceneWorld {
    ActorLuaFunctions* functions = nullptr;

    void SetUp() override {
        StorySceneWorld::SetUp();
        Build();
        engine::GameObject* object = scene->CreateGameObject("Lua Functions");
        // Inactive while its fields are set, so that the component has its dialogue system and
        // controller by the time it is enabled.
        object->SetActive(false);
        functions = object->AddComponent<ActorLuaFunctions>();
        functions->dialogueSystem = &system;
        functions->storySceneController = controller;
        object->SetActive(true);
    }
};

TEST_F(ActorLuaFunctionsTest, ScriptsChangeOutfitsWhileEnabledOnly) {
    EXPECT_TRUE(system.Lua().RunScript("SetCharacterOutlook(\"casual\", 5.9)"));
    EXPECT_EQ(controller->GetStoryCharacter(5)->CurrentOutlook(), "casual") << "the id is truncated to 5";

    functions->SetEnabled(false);
    EXPECT_FALSE(system.Lua().RunScript("SetCharacterOutlook(\"main\", 5)")) << "unregistered by name";
    EXPECT_EQ(controller->GetStoryCharacter(5)->CurrentOutlook(), "casual");
    EXPECT_FALSE(system.Lua().RunScript("SetDisplayName(5, 2)"));
}

TEST_F(ActorLuaFunctionsTest, SetDisplayNameWithoutAnActorControllerOnlyWarns) {
    testing_support::LogCapture log;
    // The script still succeeds: a missing actor controller is reported as a warning and not as a
    // Lua error.
    EXPECT_TRUE(system.Lua().RunScript("SetDisplayName(5, 2)"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "SetDisplayName has no actor controller; the name stays."));
}

} // namespace
