#pragma once

#include <filesystem>
#include <vector>

// Writes mono samples in [-1, 1] as a 16-bit PCM WAV file.
class WavFile {
public:
    static bool Write(const std::filesystem::path& file, const std::vector<float>& samples, int rate);
};
