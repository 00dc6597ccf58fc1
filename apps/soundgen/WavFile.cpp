/*
 * Packs float samples into a 44-byte RIFF header plus 16-bit data, written to a sibling ".part"
 * file that is renamed over the target at the end. A write error noticed before the rename returns
 * false and leaves an earlier target as it was.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace {

// Least significant byte first, as RIFF wants, whatever the machine's own order: 0x01020304 goes
// out as 04 03 02 01.
void U32(std::ofstream& out, std::uint32_t value) {
    char bytes[4] = {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
                     static_cast<char>(value >> 24)};
    out.write(bytes, 4);
}

void U16(std::ofstream& out, std::uint16_t value) {
    char bytes[2] = {static_cast<char>(value), static_cast<char>(value >> 8)};
    out.write(bytes, 2);
}

} // namespace

bool WavFile::Write(const std::filesystem::path& file, const std::vector<float>& samples, int rate) {
    std::filesystem::path temporary = file;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
        out.write("RIFF", 4);
        // The size leaves out the eight bytes before "WAVE": 100 samples give 36 + 200 = 236.
        U32(out, 36 + dataBytes);
        out.write("WAVE", 4);
        out.write("fmt ", 4);
        U32(out, 16);
        U16(out, 1); // PCM
        U16(out, 1); // mono
        U32(out, static_cast<std::uint32_t>(rate));
        U32(out, static_cast<std::uint32_t>(rate) * 2);
        U16(out, 2);
        U16(out, 16);
        out.write("data", 4);
        U32(out, dataBytes);
        for (float sample : samples) {
            // Clamping first keeps the cast in range: 1.5 is stored as 32767, -1.0 as -32767.
            auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
            U16(out, static_cast<std::uint16_t>(value));
        }
        if (!out) return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    return !error;
}
