/*
 * Maps a filter name to a post-process effect and starts it on the controller's visual camera,
 * finishing in every case.
 */
#include "story/commands/SequencerCommandCameraFilter.h"

#include "engine/core/Format.h"
#include "story/characters/StoryCharacterRuntimeObject.h"
#include "story/commands/StoryCommandNames.h"
#include "story/controller/StorySceneController.h"

void SequencerCommandCameraFilter::Start() {
    const std::string name = GetParameter(0);
    if (name.empty()) {
        // Only an empty name is reported here; a name that ParseEnum does not know leaves the
        // current effect untouched without a message from this method.
        ErrorIfDebug(Sequencer("CameraFilter(filterName[{1}])", name));
    } else if (std::optional<int> effect = ParseEnum(name, StoryCommandNames::POST_PROCESS_EFFECT, true)) {
        if (StorySceneController* controller = Controller()) {
            if (controller->storyVisualCamera) {
                controller->storyVisualCamera->StartPostProcessEffect(static_cast<PostProcessEffect>(*effect));
            }
        }
    }
    Finish();
}
