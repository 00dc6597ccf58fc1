#pragma once

#include "engine/core/Component.h"

class DialogueActorController;
class StorySceneController;
namespace dialogue {
class DialogueSystem;
}

// The two Lua functions of the story's dialogue scripts, registered with the dialogue
// runtime's Lua environment while this component is enabled (and removed by name when
// it is disabled):
//   SetDisplayName(actorID, displayNameID)  - the actor's shown name becomes the text-table
//                                             entry actor name + "_" + two-digit number;
//   SetCharacterOutlook(outlookName, actorID) - changes a character's outfit from a script.
// Numbers are truncated to whole numbers. The controllers are scene components, not owned.
class ActorLuaFunctions : public engine::Component {
public:
    static constexpr const char* SET_DISPLAY_NAME = "SetDisplayName";
    static constexpr const char* SET_CHARACTER_OUTLOOK = "SetCharacterOutlook";

    // Settings.
    DialogueActorController* dialogueActorController = nullptr;
    // Null: the active story scene controller.
    StorySceneController* storySceneController = nullptr;
    // The runtime whose Lua gets the functions; null: the game's one runtime.
    dialogue::DialogueSystem* dialogueSystem = nullptr;

    void OnEnable() override;
    void OnDisable() override;

private:
    dialogue::DialogueSystem& System() const;
};
