/*
 * Reads a character id and two optional numbers and passes them to the scene's character camera,
 * finishing without a zoom when the id, controller or camera is missing.
 */
#include "story/commands/SequencerCommandCameraCharacterZoomIn.h"

#include "engine/core/Format.h"
#include "story/characters/StoryCharacterRuntimeObject.h"
#include "story/commands/StoryCommandNames.h"
#include "story/controller/StorySceneController.h"
#include "story/stage/CharacterCamera.h"

void SequencerCommandCameraCharacterZoomIn::Start() {
    const int characterID = GetParameterAsInt(0, -1);
    if (characterID == -1) {
        WarnIfDebug(Sequencer("CameraCharacterZoomIn(characterID[{1}]) character id no valid", GetParameter(0)));
    } else if (StorySceneController* controller = Controller()) {
        if (controller->characterCamera) {
            // Omitted values go through as -1: CameraCharacterZoomIn(12, 0.5) calls
            // ZoomInCharacter(12, 0.5, -1).
            controller->characterCamera->ZoomInCharacter(characterID, GetParameterAsFloat(1, -1.0f),
                                                         GetParameterAsFloat(2, -1.0f));
        }
    }
    Finish();
}
