/*
 * Renames actors by writing two fields into the dialogue variables: the text to show, and the
 * number it was chosen by. SetDisplayName writes both. RefreshDisplayNames later rebuilds the text
 * from the stored number alone, so it needs no memory of its own and also works on numbers that
 * came from a loaded state. The events that trigger it are connected only while the component is
 * enabled.
 */
#include "story/characters/DialogueActorController.h"

#include <cstdlib>

#include "dialogue/DialogueManager.h"
#include "dialogue/database/Actor.h"
#include "dialogue/lua/VariableStore.h"
#include "dialogue/text/Localization.h"
#include "dialogue/text/TextTable.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

// The sign is put in front after padding and does not count as a digit: 7 gives "_07", -3 gives
// "_-03" and 123 gives "_123". Widening to long long first lets even the smallest int have a
// magnitude.
std::string DialogueActorController::DisplayNameField(const std::string& actorName, int displayNameID) {
    const long long magnitude = std::llabs(static_cast<long long>(displayNameID));
    std::string digits = std::to_string(magnitude);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return actorName + "_" + (displayNameID < 0 ? "-" : "") + digits;
}

dialogue::DialogueSystem& DialogueActorController::System() const {
    return dialogueSystem ? *dialogueSystem : dialogue::DialogueManager::Instance();
}

std::string DialogueActorController::DisplayNameText(const std::string& field) const {
    return displayNameTextTable ? displayNameTextTable->GetFieldText(field) : field;
}

// The conversation event is taken from the runtime in use at this moment, so a runtime assigned
// later is not listened to until the component is enabled again.
void DialogueActorController::OnEnable() {
    languageConnection = dialogue::Localization::OnLanguageChanged().Subscribe([this] { RefreshDisplayNames(); });
    conversationConnection =
        System().OnConversationStart().Subscribe([this](const dialogue::Conversation&) { RefreshDisplayNames(); });
}

// Both handlers capture this component, so they must be disconnected before it goes away.
void DialogueActorController::OnDisable() {
    languageConnection.Disconnect();
    conversationConnection.Disconnect();
}

void DialogueActorController::RefreshDisplayNames() {
    dialogue::VariableStore& variables = System().Lua().Variables();
    for (const dialogue::VariableStore::ActorRecord& actor : variables.Actors()) {
        const dialogue::VariableStore::ActorField* chosen = actor.Find(DISPLAY_NAME_ID_FIELD);
        // Actors without a stored number were never switched and keep the name they have.
        if (!chosen || !chosen->value.IsNumber()) continue;
        const std::string field = DisplayNameField(actor.name, static_cast<int>(chosen->value.AsNumber()));
        variables.SetActorField(actor.name, dialogue::Actor::DISPLAY_NAME_FIELD, DisplayNameText(field));
    }
}

void DialogueActorController::SetDisplayName(int actorID, int displayNameID) {
    dialogue::DialogueSystem& system = System();
    // The actor is looked up by id in the database, but its fields are stored under its name. An
    // unknown id changes nothing.
    const dialogue::Actor* actor = system.MasterDatabase().GetActor(actorID);
    if (!actor) {
        engine::Log::Warning(engine::Format("SetDisplayName failed, cannot find actor id: {0}", actorID));
        return;
    }
    const std::string actorName = actor->Name();
    const std::string field = DisplayNameField(actorName, displayNameID);
    engine::Log::Info("Text table field id: " + field);
    const std::string text = DisplayNameText(field);
    if (!displayNameTextTable) engine::Log::Warning("SetDisplayName has no display name text table; using " + field);
    system.Lua().Variables().SetActorField(actorName, dialogue::Actor::DISPLAY_NAME_FIELD, text);
    // Without this number a refresh would skip the actor, and the name would stay in the language
    // it was set in.
    system.Lua().Variables().SetActorField(actorName, DISPLAY_NAME_ID_FIELD, displayNameID);
    engine::Log::Info("Set display name to " + text);
}
