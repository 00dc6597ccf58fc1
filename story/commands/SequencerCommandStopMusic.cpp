/*
 * Stops the music with the first parameter as given, or 0, without rounding.
 */
#include "story/commands/SequencerCommandStopMusic.h"

#include "engine/core/Format.h"
#include "story/commands/StoryCommandNames.h"
#include "story/context/StorySceneAudio.h"

void SequencerCommandStopMusic::Start() {
    Audio().StopMusic(GetParameterAsFloat(0, 0.0f));
    Finish();
}
