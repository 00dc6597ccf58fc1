/*
 * Passes the story's music and sound calls to the callables held in the object, noting the current
 * music's name on the way.
 */
#include "story/context/StorySceneAudio.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace {

void NoAudio() { engine::Log::Warning("The story has no audio installed; the music or sound is not played."); }

} // namespace

void StorySceneAudio::PlayMusic(const engine::AudioClip* clip, float fadeSeconds) const {
    // Noted before the player is tested, so PlayingMusic answers even with no audio installed; a
    // null clip leaves it empty.
    playingMusic_ = clip ? clip->Name() : std::string();
    if (playMusic) playMusic(clip, fadeSeconds);
    else NoAudio();
}

void StorySceneAudio::PlaySFX(const engine::AudioClip* clip) const {
    if (playSFX) playSFX(clip);
    else NoAudio();
}

void StorySceneAudio::StopMusic(float fadeSeconds) const {
    playingMusic_.clear();
    if (stopMusic) stopMusic(fadeSeconds);
    else NoAudio();
}
