#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Decoded sound in memory: interleaved signed 16-bit samples (one per channel per
// frame) at `rate` frames per second. What a video's audio track decodes to before the
// audio system turns it into a clip (AudioSystem::CreateClip).
struct PcmSound {
    std::vector<std::int16_t> samples;
    int rate = 0;
    int channels = 0;

    std::size_t FrameCount() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
    float Seconds() const { return rate > 0 ? static_cast<float>(FrameCount()) / static_cast<float>(rate) : 0.0f; }
};

} // namespace engine
