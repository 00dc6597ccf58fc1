#include "story/commands/SequencerCommandPlayMusic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "story/characters/StoryCharacterRuntimeObject.h"
#include "story/commands/StoryCommandNames.h"
#include "story/commands/StorySceneAudio.h"
#include "story/controller/StorySceneController.h"

void SequencerCommandPlayMusic::Start() {
    const std::string name = GetParameter(0);
    const float fade = std::nearbyint(std::max(0.0f, GetParameterAsFloat(1, 0.0f)));
    if (name.empty()) {
        WarnIfDebug(Sequencer("PlayMusic(string audioClip) name '{1}' is invalid.", name));
        Finish();
        return;
    }
    const StorySceneController* controller = Controller();
    const StoryAudioClip* clip = controller ? controller->GetAudioClip(name) : nullptr;
    engine::AudioClipPtr loaded = clip ? clip->Get() : nullptr;
    if (!loaded) {
        WarnAlways(engine::Format("PlayMusic({0}) failed, cannot find audio clip.", name));
    } else {
        StorySceneAudio::PlayMusic(loaded.get(), fade);
    }
    Finish();
}
