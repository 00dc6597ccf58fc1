#pragma once

#include <functional>

namespace engine {
class AudioClip;
}

// Where the story's music and sound commands send their clips. The app fills it with the
// game's audio (AudioManager) when it builds the story context; the story layer does not
// know that audio. Tests fill their own to see what was played. A call with nothing
// installed logs a warning.
class StorySceneAudio {
public:
    using ClipPlayer = std::function<void(const engine::AudioClip* clip, float fadeSeconds)>;
    using SoundPlayer = std::function<void(const engine::AudioClip* clip)>;
    using MusicStopper = std::function<void(float fadeSeconds)>;

    ClipPlayer playMusic;
    SoundPlayer playSFX;
    MusicStopper stopMusic;

    void PlayMusic(const engine::AudioClip* clip, float fadeSeconds) const;
    void PlaySFX(const engine::AudioClip* clip) const;
    void StopMusic(float fadeSeconds) const;
};
