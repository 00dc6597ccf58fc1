/*
 * Passes a location id to the scene controller; a missing id counts as 0.
 */
#include "story/commands/SequencerCommandGoToLocation.h"

#include "engine/core/Format.h"
#include "story/characters/StoryCharacterRuntimeObject.h"
#include "story/commands/StoryCommandNames.h"
#include "story/controller/StorySceneController.h"

void SequencerCommandGoToLocation::Start() {
    const int locationID = GetParameterAsInt(0, 0);
    if (locationID < 0) {
        // The warning does not end the command: a negative id is still handed to the controller
        // below.
        WarnIfDebug(Sequencer("GoToLocation(int locationID) id '{1}' wasn't found.", GetParameter(0)));
    }
    if (StorySceneController* controller = Controller()) controller->GoToLocation(locationID);
    Finish();
}
