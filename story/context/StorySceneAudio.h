#pragma once

#include <functional>
#include <string>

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

    StorySceneAudio() = default;
    StorySceneAudio(ClipPlayer music, SoundPlayer sound, MusicStopper stop)
        : playMusic(std::move(music)), playSFX(std::move(sound)), stopMusic(std::move(stop)) {}

    ClipPlayer playMusic;
    SoundPlayer playSFX;
    MusicStopper stopMusic;

    void PlayMusic(const engine::AudioClip* clip, float fadeSeconds) const;
    void PlaySFX(const engine::AudioClip* clip) const;
    void StopMusic(float fadeSeconds) const;
    // The name of the clip the story last started as music; empty once stopped (what a
    // section continued later plays again).
    const std::string& PlayingMusic() const { return playingMusic_; }

private:
    // Bookkeeping of what was asked for, kept beside the players the calls go to.
    mutable std::string playingMusic_;
};
