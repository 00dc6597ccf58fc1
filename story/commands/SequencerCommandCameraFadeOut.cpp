/*
 * Starts a fade-out on the scene controller and finishes as soon as that call returns.
 */
#include "story/commands/SequencerCommandCameraFadeOut.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "story/characters/StoryCharacterRuntimeObject.h"
#include "story/commands/StoryCommandNames.h"
#include "story/controller/StorySceneController.h"

void SequencerCommandCameraFadeOut::Start() {
    // Negative times are raised to 0: -1 gives 0, no parameter gives 0.5.
    const float seconds = std::max(0.0f, GetParameterAsFloat(0, 0.5f));
    if (StorySceneController* controller = Controller()) controller->CameraFadeOut(seconds);
    Finish();
}
