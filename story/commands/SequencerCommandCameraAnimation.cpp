#include "story/commands/SequencerCommandCameraAnimation.h"

#include <cctype>

#include "engine/core/Format.h"
#include "story/characters/StoryCharacterRuntimeObject.h"
#include "story/commands/StoryCommandNames.h"
#include "story/controller/StorySceneController.h"

namespace {

bool EqualsNone(const std::string& text) {
    if (text.size() != 4) return false;
    for (std::size_t i = 0; i < 4; ++i) {
        if (std::toupper(static_cast<unsigned char>(text[i])) != "NONE"[i]) return false;
    }
    return true;
}

} // namespace

void SequencerCommandCameraAnimation::Start() {
    const std::string track = GetParameter(0, "NONE");
    std::optional<int> value;
    if (!EqualsNone(track)) value = ParseEnum(track, StoryCommandNames::ANIMATION_TRACK, true);
    if (EqualsNone(track)) {
        WarnIfDebug(Sequencer("CameraAnimation(animationTrack[{1}]) input is missing", track));
    } else if (!value) {
        WarnIfDebug(Sequencer("CameraAnimation(animationTrack[{1}]) input is invalid", track));
    } else if (StorySceneController* controller = Controller()) {
        controller->CameraAnimation(static_cast<StorySceneCamera::AnimationTrack>(*value));
    }
    Finish();
}
