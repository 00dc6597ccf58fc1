#include "app/audio/AudioMixerController.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Slider.h"

float AudioMixerController::ToDecibels(float volume) { return 20.0f * std::log(volume); }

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
    std::string name = key;
    sliderConnections_.push_back(
        slider->OnValueChanged().Subscribe([this, name](float value) { SetVolume(name, value); }));
    // Setting the value after subscribing applies the stored volume through the handler
    // (when it differs from the slider's value).
    slider->SetValue(engine::PreferenceStore::HasKey(key) ? engine::PreferenceStore::GetFloat(key, 1.0f) : 1.0f);
}

void AudioMixerController::OnEnable() {
    if (audioSliders.size() > 0) Bind(audioSliders[0], MUSIC_VOLUME);
    if (audioSliders.size() > 1) Bind(audioSliders[1], SFX_VOLUME);
}

void AudioMixerController::OnDisable() { sliderConnections_.clear(); }
