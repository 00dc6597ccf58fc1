/*
 * Turns a track name from the script into an enum value and starts that camera animation on the
 * scene controller. Each path ends in Finish, including those that only warn.
 */
#include "story/commands/SequencerCommandCameraAnimation.h"

#include "engine/core/StringUtil.h"
#include "story/commands/StoryCommandNames.h"
#include "story/controller/StorySceneController.h"

void SequencerCommandCameraAnimation::Start() {
    // A missing parameter becomes NONE, so leaving it out and writing NONE in any case both end in
    // the "missing" warning, while an unknown word gets the "invalid" one.
    const std::string track = GetParameter(0, "NONE");
    const bool none = engine::EqualsIgnoreCase(track, "NONE");
    std::optional<int> value;
    if (!none) value = ParseEnum(track, StoryCommandNames::ANIMATION_TRACK, true);
    if (none) {
        WarnIfDebug(Sequencer("CameraAnimation(animationTrack[{1}]) input is missing", track));
    } else if (!value) {
        WarnIfDebug(Sequencer("CameraAnimation(animationTrack[{1}]) input is invalid", track));
    } else if (StorySceneController* controller = Controller()) {
        controller->CameraAnimation(static_cast<StorySceneCamera::AnimationTrack>(*value));
    }
    Finish();
}
