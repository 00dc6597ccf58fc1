#include "story/characters/DialogueActorController.h"

#include <cstdlib>

#include "dialogue/DialogueManager.h"
#include "dialogue/database/Actor.h"
#include "dialogue/text/TextTable.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

std::string DialogueActorController::DisplayNameField(const std::string& actorName, int displayNameID) {
    const long long magnitude = std::llabs(static_cast<long long>(displayNameID));
    std::string digits = std::to_string(magnitude);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return actorName + "_" + (displayNameID < 0 ? "-" : "") + digits;
}

void DialogueActorController::SetDisplayName(int actorID, int displayNameID) {
    dialogue::DialogueSystem& system = dialogueSystem ? *dialogueSystem : dialogue::DialogueManager::Instance();
    const dialogue::Actor* actor = system.MasterDatabase().GetActor(actorID);
    if (!actor) {
        engine::Log::Warning(engine::Format("SetDisplayName failed, cannot find actor id: {0}", actorID));
        return;
    }
    const std::string actorName = actor->Name();
    const std::string field = DisplayNameField(actorName, displayNameID);
    engine::Log::Info("Text table field id: " + field);
    const std::string text = displayNameTextTable ? displayNameTextTable->GetFieldText(field) : field;
    if (!displayNameTextTable) engine::Log::Warning("SetDisplayName has no display name text table; using " + field);
    system.Lua().Variables().SetActorField(actorName, dialogue::Actor::DISPLAY_NAME_FIELD, text);
    engine::Log::Info("Set display name to " + text);
}
