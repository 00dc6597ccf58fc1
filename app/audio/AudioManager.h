#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"

class AudioController;

// The static door to the game's one AudioController: every call goes to the cached
// controller, or, when none is cached or it is gone, to the first active one found in
// the loaded scenes. With no controller at all a call logs a warning and does nothing.
class AudioManager {
public:
    static AudioController* GetAudioController();

    static void PlayMusic(const engine::AudioClip* clip, float fadeDuration);
    static void PlayMusic(const std::string& audioClipName, float fadeDuration);
    static void PlaySFX(const engine::AudioClip* clip);
    static void PlaySFX(const std::string& audioClipName);
    static void StopMusic(float fadeDuration);

private:
    static AudioController* Require(const char* operation);

    static engine::WeakRef<AudioController> audioController;
};
