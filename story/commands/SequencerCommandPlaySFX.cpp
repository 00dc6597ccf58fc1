#include "story/commands/SequencerCommandPlaySFX.h"

#include "engine/core/Format.h"
#include "story/characters/StoryCharacterRuntimeObject.h"
#include "story/commands/StoryCommandNames.h"
#include "story/commands/StorySceneAudio.h"
#include "story/controller/StorySceneController.h"

void SequencerCommandPlaySFX::Start() {
    const std::string name = GetParameter(0);
    GetParameterAsFloat(1, 0.0f); // read for the designers' form PlaySFX(clip, delay); not used
    if (name.empty()) {
        WarnIfDebug(Sequencer("PlaySFX(string audioClip) name '{1}' is invalid.", name));
        Finish();
        return;
    }
    const StorySceneController* controller = Controller();
    const StoryAudioClip* clip = controller ? controller->GetAudioClip(name) : nullptr;
    engine::AudioClipPtr loaded = clip ? clip->Get() : nullptr;
    if (!loaded) {
        WarnAlways(engine::Format("PlaySFX({0}) failed, cannot find audio clip.", name));
    } else {
        StorySceneAudio::PlaySFX(loaded.get());
    }
    Finish();
}
