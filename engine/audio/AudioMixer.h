#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"

namespace engine {

// A tree of named groups (a "Master" group at the root) whose volumes are set in
// decibels, some of them exposed as named float parameters ("MUSIC_VOLUME") that game
// code sets without knowing the groups. Decibels are the usual amplitude decibels:
// gain = 10^(dB / 20). Volumes are clamped to [MIN_DECIBELS, MAX_DECIBELS]; the minimum
// (and minus infinity, and NaN) is silence, a gain of exactly 0. A source's final gain
// (its volume times its group's gain) is capped at 1, so boosts above 0 dB only make up
// for quieter sources.
//
// Made with Create and shared: a source's group pointer keeps its mixer alive. Changing
// a volume updates every playing voice at once through the audio system.
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    static constexpr float MIN_DECIBELS = -80.0f;
    static constexpr float MAX_DECIBELS = 20.0f;
    static constexpr const char* MASTER = "Master";

    static std::shared_ptr<AudioMixer> Create(std::string name);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    const std::string& Name() const { return name_; }

    // Adds a group under `parent` (a group name); returns the existing group when the
    // name is taken, null (logged) when the parent is unknown.
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string name, std::string_view parent = MASTER);
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name);
    std::shared_ptr<AudioMixerGroup> Master() { return FindGroup(MASTER); }

    // Exposes the volume of `group` as the parameter `parameter`. False (logged) when the
    // group is unknown.
    bool ExposeVolume(std::string parameter, std::string_view group);
    bool HasParameter(std::string_view parameter) const;

    // Sets an exposed parameter in decibels (clamped as above). False, with a warning,
    // when no parameter has that name.
    bool SetFloat(std::string_view parameter, float decibels);
    // The parameter's current value in decibels; false when no parameter has that name.
    bool GetFloat(std::string_view parameter, float& decibels) const;
    // Sets a group's own volume in decibels.
    void SetGroupVolume(AudioMixerGroup& group, float decibels);

    // The clamp applied to every volume.
    static float ClampDecibels(float decibels);
    // 10^(dB/20) after clamping; 0 at the minimum.
    static float DecibelsToGain(float decibels);
    // The inverse; a gain of 0 or less gives MIN_DECIBELS.
    static float GainToDecibels(float gain);

private:
    explicit AudioMixer(std::string name);

    std::string name_;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::map<std::string, AudioMixerGroup*, std::less<>> parameters_;
};

using AudioMixerPtr = std::shared_ptr<AudioMixer>;

} // namespace engine
