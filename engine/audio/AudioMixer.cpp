/*
 * Turns decibel settings into the linear gains that voices are played at. A parameter name leads
 * to a group, the group stores the clamped decibels, and the audio system is then told to
 * recompute its voices, which read the result back through Gain(). Groups live behind unique
 * pointers, so the raw parent and parameter pointers to them stay valid while the list grows.
 * Looking up a group needs a mixer owned by a shared pointer, which Create() provides.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace engine {

float AudioMixerGroup::Gain() const {
    float gain = AudioMixer::DecibelsToGain(decibels_);
    // Gains multiply up to the root: a group at -20 dB (0.1) under a Master at -20 dB gives 0.01.
    // One silent parent makes the whole branch 0.
    return parent_ ? gain * parent_->Gain() : gain;
}

AudioMixer::AudioMixer(std::string name) : name_(std::move(name)) {
    // The root is built directly, not through AddGroup(), because shared_from_this() does not work
    // until a shared pointer owns the mixer.
    groups_.push_back(std::make_unique<AudioMixerGroup>(*this, MASTER, nullptr));
}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
    return std::shared_ptr<AudioMixer>(new AudioMixer(std::move(name)));
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) {
    for (auto& group : groups_) {
        // Aliasing pointer: holding the group holds the mixer.
        if (group->Name() == name) return std::shared_ptr<AudioMixerGroup>(shared_from_this(), group.get());
    }
    return nullptr;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name, std::string_view parent) {
    if (auto existing = FindGroup(name)) return existing;
    std::shared_ptr<AudioMixerGroup> parentGroup = FindGroup(parent);
    if (!parentGroup) {
        Log::Warning(Format("Audio mixer {0}: no group {1} to put group {2} under", name_, parent, name));
        return nullptr;
    }
    groups_.push_back(std::make_unique<AudioMixerGroup>(*this, std::move(name), parentGroup.get()));
    return std::shared_ptr<AudioMixerGroup>(shared_from_this(), groups_.back().get());
}

bool AudioMixer::ExposeVolume(std::string parameter, std::string_view group) {
    std::shared_ptr<AudioMixerGroup> found = FindGroup(group);
    if (!found) {
        Log::Warning(Format("Audio mixer {0}: no group {1} to expose as {2}", name_, group, parameter));
        return false;
    }
    // Exposing a name that is already in use points it at the new group.
    parameters_[std::move(parameter)] = found.get();
    return true;
}

bool AudioMixer::HasParameter(std::string_view parameter) const { return parameters_.contains(parameter); }

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    auto found = parameters_.find(parameter);
    if (found == parameters_.end()) {
        Log::Warning(Format("Audio mixer {0} has no exposed parameter {1}", name_, parameter));
        return false;
    }
    SetGroupVolume(*found->second, decibels);
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
    auto found = parameters_.find(parameter);
    if (found == parameters_.end()) return false;
    decibels = found->second->VolumeDecibels();
    return true;
}

void AudioMixer::SetGroupVolume(AudioMixerGroup& group, float decibels) {
    float clamped = ClampDecibels(decibels);
    if (clamped == group.decibels_) return;
    group.decibels_ = clamped;
    // Refreshes every voice, not just this group's, because groups below it inherit the change.
    if (AudioSystem* audio = AudioSystem::Instance()) audio->RefreshGains();
}

float AudioMixer::ClampDecibels(float decibels) {
    // NaN needs its own test, since std::clamp would hand it back unchanged.
    if (std::isnan(decibels)) return MIN_DECIBELS;
    return std::clamp(decibels, MIN_DECIBELS, MAX_DECIBELS);
}

float AudioMixer::DecibelsToGain(float decibels) {
    float clamped = ClampDecibels(decibels);
    // The minimum is cut to exactly 0; the formula alone would leave 0.0001 at -80 dB.
    return clamped <= MIN_DECIBELS ? 0.0f : std::pow(10.0f, clamped / 20.0f);
}

float AudioMixer::GainToDecibels(float gain) {
    // Written as a negation so that NaN is caught along with 0 and negative gains.
    if (!(gain > 0.0f)) return MIN_DECIBELS;
    return ClampDecibels(20.0f * std::log10(gain));
}

} // namespace engine
