/*
 * Finds an AudioController once and keeps a weak reference to it, so that later calls can skip the
 * search. The play and stop calls go through Require, which asks GetAudioController and logs the
 * operation's name when nothing is found; otherwise the clip or its name and the fade time are
 * passed on unchanged. The reference is the one piece of shared state and does not keep the
 * controller alive.
 */
#include "app/audio/AudioManager.h"

#include "app/audio/AudioController.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

engine::WeakRef<AudioController> AudioManager::audioController;

AudioController* AudioManager::GetAudioController() {
    if (AudioController* cached = audioController.Get()) return cached;
    // Emptied before the search, so that a failed search leaves nothing cached and the next call
    // looks again.
    audioController = nullptr;
    engine::SceneManager* scenes = engine::SceneManager::Instance();
    if (!scenes) return nullptr;
    for (AudioController* found : scenes->FindObjectsOfType<AudioController>()) {
        // The active check belongs to the search alone.
        if (found->IsActiveAndEnabled()) {
            audioController = found;
            return found;
        }
    }
    return nullptr;
}

AudioController* AudioManager::Require(const char* operation) {
    AudioController* controller = GetAudioController();
    if (!controller) {
        engine::Log::Warning(engine::Format("AudioManager.{0}: no active AudioController in the loaded scenes", operation));
    }
    return controller;
}

void AudioManager::PlayMusic(const engine::AudioClip* clip, float fadeDuration) {
    if (AudioController* controller = Require("PlayMusic")) controller->PlayMusic(clip, fadeDuration);
}

void AudioManager::PlayMusic(const std::string& audioClipName, float fadeDuration) {
    if (AudioController* controller = Require("PlayMusic")) controller->PlayMusic(audioClipName, fadeDuration);
}

void AudioManager::PlaySFX(const engine::AudioClip* clip) {
    if (AudioController* controller = Require("PlaySFX")) controller->PlaySFX(clip);
}

void AudioManager::PlaySFX(const std::string& audioClipName) {
    if (AudioController* controller = Require("PlaySFX")) controller->PlaySFX(audioClipName);
}

void AudioManager::StopMusic(float fadeDuration) {
    if (AudioController* controller = Require("StopMusic")) controller->StopMusic(fadeDuration);
}
