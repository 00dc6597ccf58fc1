#include "story/commands/SequencerCommandCharacterVibrate.h"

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

void SequencerCommandCharacterVibrate::Start() {
    const std::string level = GetParameter(0, StoryCommandNames::DEFAULT_LEVEL);
    const std::string idText = GetParameter(1, "-1");
    std::optional<int> value = ParseEnum(level, StoryCommandNames::SHAKE_LEVEL, false);
    if (!value && EqualsDefault(level, false)) value = static_cast<int>(CharacterVibrateType::Level::MEDIUM);
    if (!value) {
        WarnIfDebug(Sequencer("SequencerCommandCharacterVibrate(characterID[{1}], vibrateLevel[{2}]) input not valid",
                              idText, level));
        Finish();
        return;
    }
    const int characterID = GetParameterAsInt(1, -1);
    StoryCharacterRuntimeObject* character = nullptr;
    if (characterID == -1) {
        character = SpeakerCharacter();
    } else if (StorySceneController* controller = StorySceneController::Instance()) {
        character = controller->GetStoryCharacter(characterID);
    }
    if (!character) {
        WarnIfDebug(Sequencer("SequencerCommandCharacterVibrate(vibrateLevel[{1}], characterID[{2}]) input not valid",
                              level, idText));
    } else {
        character->Vibrate(CharacterVibrateType::Get(static_cast<CharacterVibrateType::Level>(*value)));
    }
    Finish();
}
