/*
 * Forwards the story's static music and sound calls to three callables kept in one process-wide
 * holder. Install replaces all three together, and each call tests its own callable, so a missing
 * one costs a warning and the command still goes on.
 */
#include "story/commands/StorySceneAudio.h"

#include "engine/core/Log.h"

namespace {

struct Players {
    StorySceneAudio::ClipPlayer playMusic;
    StorySceneAudio::SoundPlayer playSFX;
    StorySceneAudio::MusicStopper stopMusic;
};

// Built on first use, so Install does not depend on the order in which static objects are set up.
Players& Installed() {
    static Players players;
    return players;
}

void NoAudio() { engine::Log::Warning("The story has no audio installed; the music or sound is not played."); }

} // namespace

void StorySceneAudio::Install(ClipPlayer playMusic, SoundPlayer playSFX, MusicStopper stopMusic) {
    Installed() = Players {std::move(playMusic), std::move(playSFX), std::move(stopMusic)};
}

void StorySceneAudio::PlayMusic(const engine::AudioClip* clip, float fadeSeconds) {
    if (Installed().playMusic) Installed().playMusic(clip, fadeSeconds);
    else NoAudio();
}

void StorySceneAudio::PlaySFX(const engine::AudioClip* clip) {
    if (Installed().playSFX) Installed().playSFX(clip);
    else NoAudio();
}

void StorySceneAudio::StopMusic(float fadeSeconds) {
    if (Installed().stopMusic) Installed().stopMusic(fadeSeconds);
    else NoAudio();
}
