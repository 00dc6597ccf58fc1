#include "story/commands/SequencerCommandStopMusic.h"

#include "engine/core/Format.h"
#include "story/characters/StoryCharacterRuntimeObject.h"
#include "story/commands/StoryCommandNames.h"
#include "story/commands/StorySceneAudio.h"
#include "story/controller/StorySceneController.h"

void SequencerCommandStopMusic::Start() {
    StorySceneAudio::StopMusic(GetParameterAsFloat(0, 0.0f));
    Finish();
}
