/*
 * Ties volume sliders to the mixer and the preference store. On enabling, Bind subscribes to a
 * slider and then moves it to its stored volume; a later change runs SetVolume, which writes to
 * both places under one key. Disabling drops the connections, and enabling again reads the stored
 * volumes anew.
 */
#include "app/audio/AudioMixerController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Slider.h"

float AudioMixerController::ToDecibels(float volume) { return 20.0f * std::log(volume); }

float AudioMixerController::StoredVolume(const char* key) {
    if (!engine::PreferenceStore::HasKey(key)) return 1.0f;
    const float stored = engine::PreferenceStore::GetFloat(key, std::numeric_limits<float>::quiet_NaN());
    // NaN, the default given to GetFloat above, becomes 1. Since NaN equals nothing, the test
    // below catches it as well: 1.7 turns into 1 and is stored again, 0.4 passes untouched.
    const float volume = std::isnan(stored) ? 1.0f : std::clamp(stored, 0.0f, 1.0f);
    if (volume != stored) {
        engine::Log::Warning(engine::Format("The stored volume {0} is not between 0 and 1; {1} is used instead.", key, volume));
        engine::PreferenceStore::SetFloat(key, volume);
    }
    return volume;
}

void AudioMixerController::SetVolume(const std::string& mixerGroupKey, float volume) {
    if (audioMixer) {
        audioMixer->SetFloat(mixerGroupKey, ToDecibels(volume));
    } else {
        engine::Log::Warning("AudioMixerController has no audio mixer");
    }
    engine::PreferenceStore::SetFloat(mixerGroupKey, volume);
}

void AudioMixerController::Bind(engine::Slider* slider, const char* key) {
    if (!slider) return;
    // The handler captures this copy, so it does not depend on how long `key` stays valid.
    std::string name = key;
    sliderConnections_.push_back(
        slider->OnValueChanged().Subscribe([this, name](float value) { SetVolume(name, value); }));
    // Setting the value after subscribing applies the stored volume through the handler
    // (when it differs from the slider's value).
    slider->SetValue(StoredVolume(key));
}

void AudioMixerController::OnEnable() {
    if (audioSliders.size() > 0) Bind(audioSliders[0], MUSIC_VOLUME);
    if (audioSliders.size() > 1) Bind(audioSliders[1], SFX_VOLUME);
}

void AudioMixerController::OnDisable() { sliderConnections_.clear(); }
