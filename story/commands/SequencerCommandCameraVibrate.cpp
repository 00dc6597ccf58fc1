/*
 * Converts a shake level name into a vibration setting and hands it to the scene controller.
 */
#include "story/commands/SequencerCommandCameraVibrate.h"

#include "engine/core/Format.h"
#include "story/cameras/CharacterVibrateType.h"
#include "story/characters/StoryCharacterRuntimeObject.h"
#include "story/commands/StoryCommandNames.h"
#include "story/controller/StorySceneController.h"

void SequencerCommandCameraVibrate::Start() {
    const std::string level = GetParameter(0, "MEDIUM");
    // The level is matched in any case here, whereas CharacterVibrate passes false and needs exact
    // spelling. An unknown level warns and shakes nothing.
    const std::optional<int> value = ParseShakeLevel(level, true);
    if (!value) {
        WarnIfDebug(Sequencer("CameraVibrate(vibrateLevel[{1}]) input not valid", level));
    } else if (StorySceneController* controller = Controller()) {
        controller->CameraVibrate(CharacterVibrateType::Get(static_cast<CharacterVibrateType::Level>(*value)));
    }
    Finish();
}
