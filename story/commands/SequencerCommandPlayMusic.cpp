/*
 * Finds a music clip by name and hands it to the scene audio with a fade time.
 */
#include "story/commands/SequencerCommandPlayMusic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "story/commands/StoryCommandNames.h"
#include "story/context/StorySceneAudio.h"
#include "story/controller/StorySceneController.h"

void SequencerCommandPlayMusic::Start() {
    const std::string name = GetParameter(0);
    // Clamping comes before rounding: -3 gives 0, 0.4 gives 0, and 2.5 gives 2 in the default
    // rounding mode.
    const float fade = std::nearbyint(std::max(0.0f, GetParameterAsFloat(1, 0.0f)));
    if (name.empty()) {
        WarnIfDebug(Sequencer("PlayMusic(string audioClip) name '{1}' is invalid.", name));
        Finish();
        return;
    }
    if (engine::AudioClipPtr loaded = FindAudioClip(name)) {
        Audio().PlayMusic(loaded.get(), fade);
    }
    Finish();
}
