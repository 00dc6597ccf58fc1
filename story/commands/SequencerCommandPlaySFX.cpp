/*
 * Finds a sound clip by name and plays it through the scene audio. An empty name warns and
 * finishes early.
 */
#include "story/commands/SequencerCommandPlaySFX.h"

#include "engine/core/Format.h"
#include "story/commands/StoryCommandNames.h"
#include "story/context/StorySceneAudio.h"
#include "story/controller/StorySceneController.h"

void SequencerCommandPlaySFX::Start() {
    const std::string name = GetParameter(0);
    GetParameterAsFloat(1, 0.0f); // read for the designers' form PlaySFX(clip, delay); not used
    if (name.empty()) {
        WarnIfDebug(Sequencer("PlaySFX(string audioClip) name '{1}' is invalid.", name));
        Finish();
        return;
    }
    // When no clip is found nothing plays, and the command still finishes below.
    if (engine::AudioClipPtr loaded = FindAudioClip(name)) {
        Audio().PlaySFX(loaded.get());
    }
    Finish();
}
