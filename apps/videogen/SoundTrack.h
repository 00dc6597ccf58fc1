#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The clip's sound: a WAV file (16-bit, mono or stereo) read whole as float samples,
// one plane per channel (what the AAC encoder takes), cut to the clip's length and
// faded out over its last seconds.
struct SoundTrack {
    int rate = 0;
    std::vector<std::vector<float>> planes;

    static std::optional<SoundTrack> Load(const std::filesystem::path& file, double seconds, double fadeOut,
                                          std::string& problem);
    std::size_t Frames() const { return planes.empty() ? 0 : planes[0].size(); }
};
