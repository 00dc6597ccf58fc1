/*
 * Asks the scene's character camera to zoom out, or just finishes when there is no controller or
 * camera.
 */
#include "story/commands/SequencerCommandCameraCharacterZoomOut.h"

#include "engine/core/Format.h"
#include "story/characters/StoryCharacterRuntimeObject.h"
#include "story/commands/StoryCommandNames.h"
#include "story/controller/StorySceneController.h"
#include "story/stage/CharacterCamera.h"

void SequencerCommandCameraCharacterZoomOut::Start() {
    if (StorySceneController* controller = Controller()) {
        // The duration sits at index 1: (12, 0.5) passes 0.5, while (0.5) alone passes -1.
        if (controller->characterCamera) controller->characterCamera->ZoomOut(GetParameterAsFloat(1, -1.0f));
    }
    Finish();
}
