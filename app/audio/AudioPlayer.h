#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

// Music and effect playback for events bound in scene content (a button's click, an
// animation cue): PlayMusic starts a piece without a fade.
class AudioPlayer : public engine::Component {
public:
    void PlayMusic(const engine::AudioClip* clip);
    void PlaySFX(const engine::AudioClip* clip);
};
