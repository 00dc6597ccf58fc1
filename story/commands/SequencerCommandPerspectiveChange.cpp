/*
 * Starts the perspective change for a character on the scene controller, choosing the animation
 * type from the id.
 */
#include "story/commands/SequencerCommandPerspectiveChange.h"

#include "engine/core/Format.h"
#include "story/characters/StoryCharacterRuntimeObject.h"
#include "story/commands/StoryCommandNames.h"
#include "story/controller/StorySceneController.h"

void SequencerCommandPerspectiveChange::Start() {
    const int characterID = GetParameterAsInt(0, -1);
    // -1 marks a missing id and is reported as an error without playing anything.
    if (characterID == -1) {
        ErrorIfDebug(Sequencer("PerspectiveChange(id[{1}])", GetParameter(0)));
    } else if (StorySceneController* controller = Controller()) {
        // The id goes along in both variants: 3 plays Player, 12 plays NPC.
        controller->PerspectiveChange(characterID, characterID == PLAYER_CHARACTER_ID
                                                       ? StoryPerspectiveChangeBehaviour::AnimationType::Player
                                                       : StoryPerspectiveChangeBehaviour::AnimationType::NPC);
    }
    Finish();
}
