/*
 * Shakes one character at a named strength. The level is checked first, then the character is
 * found through the speaker or the controller, and Vibrate is called on it.
 */
#include "story/commands/SequencerCommandCharacterVibrate.h"

#include "engine/core/Format.h"
#include "story/cameras/CharacterVibrateType.h"
#include "story/characters/StoryCharacterRuntimeObject.h"
#include "story/commands/StoryCommandNames.h"
#include "story/controller/StorySceneController.h"

void SequencerCommandCharacterVibrate::Start() {
    const std::string level = GetParameter(0, StoryCommandNames::DEFAULT_LEVEL);
    const std::string idText = GetParameter(1, "-1");
    const std::optional<int> value = ParseShakeLevel(level, false);
    if (!value) {
        WarnIfDebug(Sequencer("SequencerCommandCharacterVibrate(characterID[{1}], vibrateLevel[{2}]) input not valid",
                              idText, level));
        // The early return needs its own Finish, because the one at the end is not reached.
        Finish();
        return;
    }
    const int characterID = GetParameterAsInt(1, -1);
    StoryCharacterRuntimeObject* character = nullptr;
    // -1 means no id was given, so CharacterVibrate(SMALL) shakes the speaker's character and
    // CharacterVibrate(SMALL, 12) looks up character 12.
    if (characterID == -1) {
        character = SpeakerCharacter();
    } else if (StorySceneController* controller = Controller()) {
        character = controller->GetStoryCharacter(characterID);
    }
    // Null covers several cases: no speaker character, no running scene controller, or an id the
    // controller does not find.
    if (!character) {
        WarnIfDebug(Sequencer("SequencerCommandCharacterVibrate(vibrateLevel[{1}], characterID[{2}]) input not valid",
                              level, idText));
    } else {
        character->Vibrate(CharacterVibrateType::Get(static_cast<CharacterVibrateType::Level>(*value)));
    }
    Finish();
}
