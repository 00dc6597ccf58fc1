/*
 * Looks up an actor's display name for the current language and writes it, or the bare language
 * code, to the game's log.
 */
#include "tools/designer/DebugActorLocalizedName.h"

#include <string>

#include "dialogue/DialogueManager.h"
#include "dialogue/text/Localization.h"
#include "engine/core/Log.h"

void DebugActorLocalizedName::LogActorName() {
    const dialogue::Actor* actor = dialogue::DialogueManager::MasterDatabase().GetActor(characterID);
    if (!actor) {
        engine::Log::Warning("Actor name : the master database has no actor " + std::to_string(characterID) + ".");
        return;
    }
    // The language code is part of the field's name: "en" looks up "Display Name en".
    engine::Log::Info("Actor name : " + actor->LookupValue("Display Name " + dialogue::Localization::Language()));
}

void DebugActorLocalizedName::LogLanguage() { engine::Log::Info(dialogue::Localization::Language()); }
