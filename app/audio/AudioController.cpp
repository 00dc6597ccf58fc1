/*
 * Plays music by swapping two sources through one index, and effects through a third source. Build
 * fills in the mixer and the sources, and Start then writes the stored volumes to the mixer. The
 * overloads that take a name load the clip first and finish in the overloads that take a clip.
 * PlayMusic and StopMusic both start their fades before they flip activeAudioSource, because the
 * current and the next source are worked out from it.
 */
#include "app/audio/AudioController.h"

#include <algorithm>
#include <exception>

#include "app/audio/AudioManager.h"
#include "app/audio/AudioMixerController.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTweens.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/storage/PreferenceStore.h"
#include "ui/buttons/UIButtonController.h"

namespace {

// The extension is looked for anywhere in the name and by exact case: "Theme" becomes "Theme.mp3"
// and "Theme.mp3" stays, but "Theme.MP3" becomes "Theme.MP3.mp3".
std::string WithExtension(const std::string& name, const char* extension) {
    return name.find(extension) == std::string::npos ? name + extension : name;
}

} // namespace

AudioController* AudioController::Build(engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject* root = scene.CreateGameObject("AudioController", parent);
    auto mixer = engine::AudioMixer::Create("GameAudioMixer");
    mixer->AddGroup("Music");
    mixer->AddGroup("SFX");
    mixer->ExposeVolume(AudioMixerController::MUSIC_VOLUME, "Music");
    mixer->ExposeVolume(AudioMixerController::SFX_VOLUME, "SFX");

    auto* controller = root->AddComponent<AudioController>();
    controller->audioMixer = mixer;
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* object = scene.CreateGameObject(engine::Format("Music{0}", i + 1), root->transform());
        auto* source = object->AddComponent<engine::AudioSource>();
        source->SetLoop(true);
        // Silence is the resting state of a music source: the first piece fades in from 0, and
        // PlayMusic does not count a source at volume 0 as playing.
        source->SetVolume(0.0f);
        source->SetOutputAudioMixerGroup(mixer->FindGroup("Music"));
        controller->musicAudioSource[static_cast<std::size_t>(i)] = source;
    }
    auto* effects = scene.CreateGameObject("SFX", root->transform())->AddComponent<engine::AudioSource>();
    effects->SetOutputAudioMixerGroup(mixer->FindGroup("SFX"));
    controller->sfxAudioSource = effects;
    return controller;
}

void AudioController::Awake() {
    // The click player set below captures no controller; each click goes through AudioManager.
    musicFadeTweens = {};
    // Button clicks of the UI layer sound through the game's audio from now on.
    UIButtonController::SetSFXPlayer([](const engine::AudioClip* clip) { AudioManager::PlaySFX(clip); });
}

void AudioController::Start() {
    if (!audioMixer) {
        engine::Log::Warning("AudioController has no audio mixer; the stored volumes are not applied");
        return;
    }
    for (const char* key : {AudioMixerController::MUSIC_VOLUME, AudioMixerController::SFX_VOLUME}) {
        // The stored values are linear slider positions while the mixer parameter is in decibels,
        // hence the conversion.
        audioMixer->SetFloat(key, AudioMixerController::ToDecibels(AudioMixerController::StoredVolume(key)));
    }
}

// The fades act on the music sources and the load callbacks capture this controller, so both are
// ended here.
void AudioController::OnDestroy() {
    KillFade(0);
    KillFade(1);
    loads_.clear();
}

bool AudioController::HasMusicSources() const {
    if (musicAudioSource[0] && musicAudioSource[1]) return true;
    engine::Log::Error("AudioController needs two music sources");
    return false;
}

// An empty slot is accepted and the slot is empty afterwards, so repeated calls do no harm.
void AudioController::KillFade(int index) {
    engine::TweenPtr& tween = musicFadeTweens[static_cast<std::size_t>(index)];
    if (tween) tween->Kill();
    tween = nullptr;
}

void AudioController::PlayMusic(const engine::AudioClip* clip, float fadeDuration) {
    if (!HasMusicSources()) return;
    if (!clip) {
        engine::Log::Warning("AudioController.PlayMusic: no clip given");
        return;
    }
    engine::AudioSource* current = CurrentMusicSource();
    engine::AudioSource* next = NextMusicSource();
    if (current->Clip() == clip && current->Volume() != 0.0f) return;

    // Both fades go, since one still running from an earlier change would pull at the same volumes
    // as the new pair.
    KillFade(0);
    KillFade(1);
    next->SetClip(clip);
    next->Play();
    // Each tween sits in the slot of the source it moves. With activeAudioSource 0, source 1 fades
    // out in slot 1 and source 0 fades in in slot 0; the flip to 1 then makes source 0 the current
    // one.
    musicFadeTweens[static_cast<std::size_t>(1 - activeAudioSource)] = engine::Tweens::Fade(*current, 0.0f, fadeDuration);
    musicFadeTweens[static_cast<std::size_t>(activeAudioSource)] = engine::Tweens::Fade(*next, 1.0f, fadeDuration);
    activeAudioSource = 1 - activeAudioSource;
}

void AudioController::StopMusic(float fadeOutDuration) {
    if (!HasMusicSources()) return;
    int current = 1 - activeAudioSource;
    // Only the current source's fade is replaced; a fade-out still running on the other source is
    // left to finish.
    KillFade(current);
    musicFadeTweens[static_cast<std::size_t>(current)] =
        engine::Tweens::Fade(*CurrentMusicSource(), 0.0f, std::max(0.0f, fadeOutDuration));
    activeAudioSource = 1 - activeAudioSource;
}

void AudioController::PlaySFX(const engine::AudioClip* clip) {
    if (!sfxAudioSource) {
        engine::Log::Error("AudioController has no effects source");
        return;
    }
    sfxAudioSource->PlayOneShot(clip);
}

void AudioController::LoadClip(const std::string& address, std::function<void(engine::AudioClip*)> onLoaded) {
    // Finished loads are dropped here, never from inside their own callback; the sources
    // keep the clips they play.
    std::erase_if(loads_, [](const engine::AssetHandle<engine::AudioClip>& handle) { return handle.IsDone(); });
    // A load that throws as it starts is logged and leaves no handle behind; its callback is not
    // kept, and the music goes on as it was.
    try {
        loads_.push_back(engine::AudioSystem::LoadClipAsync(address, std::move(onLoaded)));
    } catch (const std::exception& error) {
        engine::Log::Warning(error.what());
    }
}

void AudioController::PlayMusic(const std::string& audioClipName, float fadeDuration) {
    LoadClip(BGM_ADDRESS + WithExtension(audioClipName, BGM_EXTENSION),
             [this, fadeDuration](engine::AudioClip* clip) {
                 // The cross-fade begins only now, so the old piece plays on during the load, and
                 // a null clip leaves it untouched.
                 if (clip) PlayMusic(clip, fadeDuration);
             });
}

void AudioController::PlaySFX(const std::string& audioClipName) {
    LoadClip(SFX_ADDRESS + WithExtension(audioClipName, SFX_EXTENSION), [this](engine::AudioClip* clip) {
        if (clip) PlaySFX(clip);
    });
}
