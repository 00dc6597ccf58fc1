#include "story/commands/SequencerCommandCharacterTalk.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "story/characters/StoryCharacterRuntimeObject.h"
#include "story/commands/StoryCommandNames.h"
#include "story/controller/StorySceneController.h"

void SequencerCommandCharacterTalk::Start() {
    const bool talk = GetParameterAsBool(0, false);
    if (StoryCharacterRuntimeObject* character = SpeakerCharacter()) {
        character->SetTalking(talk);
    } else if (Speaker()) {
        // A line without a speaker object (narration) has no mouth to move; only a speaker
        // object without a character is a content problem.
        WarnIfDebug(Sequencer("CharacterTalk(talkStatus[{1}]) StoryCharacterRuntimeObject component wasn't found, the "
                              "speaker actor gameobject is probably missing a StoryCharacterRuntimeObject component.",
                              GetParameter(0)));
    }
    Finish();
}
