/*
 * Carries out both look commands: it settles which character is meant, calls the matching setter
 * on the scene controller and logs the change.
 */
#include "story/commands/SequencerCommandSetCharacterLook.h"

#include "dialogue/DialogueManager.h"
#include "dialogue/database/Actor.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "story/characters/StoryCharacterRuntimeObject.h"
#include "story/controller/StorySceneController.h"

// Never calls Finish, so its early returns are harmless only because each caller finishes the
// command afterwards.
void SequencerCommandSetCharacterLook::SetLook(LookKind kind) {
    const std::string word = kind == LookKind::Expression ? "SetCharacterExpression" : "SetCharacterOutlook";
    const std::string name = GetParameter(0);
    int characterID = GetParameterAsInt(1, -1);
    if (characterID == -1) {
        // Without an id and without a speaker there is nobody to change, so it leaves silently; a
        // speaker lacking a character is reported instead.
        if (!Speaker()) return;
        StoryCharacterRuntimeObject* character = SpeakerCharacter();
        if (!character) {
            WarnIfDebug(Sequencer(word + "({1}, {2}), StoryCharacterRuntimeObject component wasn't found, the speaker "
                                         "actor gameobject is probably missing a StoryCharacterRuntimeObject component.",
                                  name, GetParameter(1, "-1")));
            WarnAlways(word + " failed, invalid character id: " + std::to_string(characterID));
            return;
        }
        // From here on the speaker case and the explicit id case run the same way.
        characterID = character->CharacterID();
    }
    StorySceneController* controller = Controller();
    if (!controller) return;
    if (kind == LookKind::Expression) {
        controller->SetCharacterExpression(name, characterID);
    } else {
        controller->SetCharacterOutlook(name, characterID);
    }
    // The character id doubles as the actor id here, only to log a name; without such an actor the
    // number is logged.
    const dialogue::Actor* actor = controller->System().MasterDatabase().GetActor(characterID);
    InfoIfDebug(Sequencer(word + "({1}, {2})", name, actor ? actor->Name() : std::to_string(characterID)));
}
