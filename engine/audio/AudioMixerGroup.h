#pragma once

#include <string>

namespace engine {

class AudioMixer;

// One group of an AudioMixer: a volume in decibels applied to every source whose output
// is this group, on top of its parent group's volume. Owned by its mixer; sources hold
// it through a shared pointer that keeps the mixer alive.
class AudioMixerGroup {
public:
    AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent)
        : mixer_(&mixer), name_(std::move(name)), parent_(parent) {}
    AudioMixerGroup(const AudioMixerGroup&) = delete;
    AudioMixerGroup& operator=(const AudioMixerGroup&) = delete;

    const std::string& Name() const { return name_; }
    AudioMixerGroup* Parent() const { return parent_; }
    AudioMixer& Mixer() const { return *mixer_; }

    // This group's own volume, already clamped to the mixer's range.
    float VolumeDecibels() const { return decibels_; }
    // The linear gain of this group and all its parents together (0 = silent).
    float Gain() const;

private:
    friend class AudioMixer;

    AudioMixer* mixer_;
    std::string name_;
    AudioMixerGroup* parent_;
    float decibels_ = 0.0f;
};

} // namespace engine
