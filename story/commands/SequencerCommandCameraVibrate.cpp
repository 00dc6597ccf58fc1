#include "story/commands/SequencerCommandCameraVibrate.h"

#include <cctype>
#include "engine/core/Format.h"
#include "story/cameras/CharacterVibrateType.h"
#include "story/characters/StoryCharacterRuntimeObject.h"
#include "story/commands/StoryCommandNames.h"
#include "story/controller/StorySceneController.h"

namespace {

bool EqualsDefault(const std::string& text, bool anyCase) {
    const std::string_view word = StoryCommandNames::DEFAULT_LEVEL;
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = anyCase ? static_cast<char>(std::toupper(static_cast<unsigned char>(text[i]))) : text[i];
        if (c != word[i]) return false;
    }
    return true;
}

} // namespace

void SequencerCommandCameraVibrate::Start() {
    const std::string level = GetParameter(0, "MEDIUM");
    std::optional<int> value = ParseEnum(level, StoryCommandNames::SHAKE_LEVEL, true);
    if (!value && EqualsDefault(level, true)) value = static_cast<int>(CharacterVibrateType::Level::MEDIUM);
    if (!value) {
        WarnIfDebug(Sequencer("CameraVibrate(vibrateLevel[{1}]) input not valid", level));
    } else if (StorySceneController* controller = Controller()) {
        controller->CameraVibrate(CharacterVibrateType::Get(static_cast<CharacterVibrateType::Level>(*value)));
    }
    Finish();
}
