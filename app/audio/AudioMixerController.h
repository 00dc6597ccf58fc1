#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Slider;
}

// The volume panel: slider 0 sets the music volume, slider 1 the effects volume (further
// sliders are ignored). A slider's value is a linear volume: the mixer parameter gets it
// in decibels, as 20 × ln(value) (the natural logarithm: 0.5 gives -13.86 dB, 0 gives
// minus infinity, which the mixer takes as silence), and the preference store keeps the
// linear value under the key of the same name as the parameter.
//
// Subscribes to its sliders while enabled. The sliders and the mixer are configured
// fields; it owns neither.
class AudioMixerController : public engine::Component {
public:
    static constexpr const char* MUSIC_VOLUME = "MUSIC_VOLUME";
    static constexpr const char* SFX_VOLUME = "SFX_VOLUME";

    // Configured fields.
    engine::AudioMixerPtr audioMixer;
    std::vector<engine::Slider*> audioSliders;

    // Sets the mixer parameter `mixerGroupKey` from a linear volume and stores it.
    void SetVolume(const std::string& mixerGroupKey, float volume);

    // The game's volume formula: 20 × ln(volume).
    static float ToDecibels(float volume);
    // The stored linear volume of `key`, 1 when none is stored. A stored value outside
    // 0..1 (or not a number) would play up to the mixer's +20 dB: it is logged, clamped
    // (1 for a text) and stored again.
    static float StoredVolume(const char* key);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Bind(engine::Slider* slider, const char* key);

    std::vector<engine::Connection> sliderConnections_;
};
