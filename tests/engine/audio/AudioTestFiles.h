/*
 * Gives audio tests real input on disk: a generated WAV and a temporary directory that is removed
 * with everything in it when its owner goes out of scope.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace audio_tests {

// A mono 16-bit WAV of `seconds` of a quiet square wave.
inline void WriteWav(const std::filesystem::path& file, float seconds, int rate = 22050) {
    // A fraction of a frame is dropped. Half a second at 22050 Hz is 11025 frames, or 22050 bytes
    // of samples.
    std::uint32_t frames = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
    std::uint32_t dataBytes = frames * 2;
    auto u32 = [](std::ofstream& out, std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& out, std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size leaves out the first eight bytes, so it is the other 36 header bytes plus the
    // samples.
    u32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(out, 16);
    u16(out, 1);
    u16(out, 1);
    u32(out, static_cast<std::uint32_t>(rate));
    u32(out, static_cast<std::uint32_t>(rate) * 2);
    u16(out, 2);
    u16(out, 16);
    out.write("data", 4);
    u32(out, dataBytes);
    // The sign flips every 50 frames, giving a 100-frame period: 220.5 Hz at the default rate.
    for (std::uint32_t i = 0; i < frames; ++i) u16(out, (i / 50) % 2 ? 1000 : static_cast<std::uint16_t>(-1000));
}

struct TempDir {
    std::filesystem::path path;
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "audio-test-XXXXXX").string();
        // mkdtemp writes the chosen name into the pattern itself, so the path is taken only
        // afterwards.
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        path = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(path, ignored);
    }
};

} // namespace audio_tests
