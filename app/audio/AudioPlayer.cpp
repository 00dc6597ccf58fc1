/*
 * Passes clips on to AudioManager, music with a fade time of 0.
 */
#include "app/audio/AudioPlayer.h"

#include "app/audio/AudioManager.h"

void AudioPlayer::PlayMusic(const engine::AudioClip* clip) { AudioManager::PlayMusic(clip, 0.0f); }

void AudioPlayer::PlaySFX(const engine::AudioClip* clip) { AudioManager::PlaySFX(clip); }
