/*
 * Starts a fade-in on the scene controller and finishes as soon as that call returns.
 */
#include "story/commands/SequencerCommandCameraFadeIn.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "story/characters/StoryCharacterRuntimeObject.h"
#include "story/commands/StoryCommandNames.h"
#include "story/controller/StorySceneController.h"

void SequencerCommandCameraFadeIn::Start() {
    // Negative times are raised to 0: -2 gives 0, no parameter gives 0.5.
    const float seconds = std::max(0.0f, GetParameterAsFloat(0, 0.5f));
    if (StorySceneController* controller = Controller()) controller->CameraFadeIn(seconds);
    Finish();
}
