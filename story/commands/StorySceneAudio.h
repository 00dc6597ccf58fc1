#pragma once

#include <functional>

namespace engine {
class AudioClip;
}

// Where the story's music and sound commands send their clips. The app installs the
// game's audio (AudioManager) at start; the story layer does not know it. Tests install
// their own to see what was played. Without one installed, a call logs a warning.
class StorySceneAudio {
public:
    using ClipPlayer = std::function<void(const engine::AudioClip* clip, float fadeSeconds)>;
    using SoundPlayer = std::function<void(const engine::AudioClip* clip)>;
    using MusicStopper = std::function<void(float fadeSeconds)>;

    static void Install(ClipPlayer playMusic, SoundPlayer playSFX, MusicStopper stopMusic);

    static void PlayMusic(const engine::AudioClip* clip, float fadeSeconds);
    static void PlaySFX(const engine::AudioClip* clip);
    static void StopMusic(float fadeSeconds);
};
