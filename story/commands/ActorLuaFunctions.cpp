/*
 * Exposes two C++ actions to dialogue scripts by registering lambdas in a Lua environment on
 * enable and removing them by name on disable. A script call enters a lambda, which looks up its
 * controller at that moment and forwards the arguments, or logs a warning when there is none.
 */
#include "story/commands/ActorLuaFunctions.h"

#include <string>

#include "dialogue/DialogueManager.h"
#include "engine/core/Log.h"
#include "story/characters/DialogueActorController.h"
#include "story/controller/StorySceneController.h"

dialogue::DialogueSystem& ActorLuaFunctions::System() const {
    return dialogueSystem ? *dialogueSystem : dialogue::DialogueManager::Instance();
}

// Both lambdas capture this, so they must not outlive the component; OnDisable has to remove them
// from the same environment, and dialogueSystem should therefore stay unchanged while enabled.
void ActorLuaFunctions::OnEnable() {
    dialogue::LuaEnvironment& lua = System().Lua();
    lua.RegisterTypedFunction(SET_DISPLAY_NAME, [this](int actorID, int displayNameID) {
        if (dialogueActorController) {
            dialogueActorController->SetDisplayName(actorID, displayNameID);
        } else {
            engine::Log::Warning("SetDisplayName has no actor controller; the name stays.");
        }
    });
    lua.RegisterTypedFunction(SET_CHARACTER_OUTLOOK, [this](std::string outlookName, int actorID) {
        StorySceneController* controller = storySceneController ? storySceneController : StorySceneController::Instance();
        if (controller) {
            controller->SetCharacterOutlook(outlookName, actorID);
        } else {
            engine::Log::Warning("SetCharacterOutlook needs a story scene, and none is running.");
        }
    });
}

void ActorLuaFunctions::OnDisable() {
    dialogue::LuaEnvironment& lua = System().Lua();
    lua.UnregisterFunction(SET_DISPLAY_NAME);
    lua.UnregisterFunction(SET_CHARACTER_OUTLOOK);
}
