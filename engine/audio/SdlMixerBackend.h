#pragma once

#include <memory>

#include "engine/audio/IAudioBackend.h"

struct Mix_Chunk;

namespace engine {

// The real sound device through SDL2_mixer. Every voice is a mixer channel playing a
// decoded chunk; music too (the mixer's single music stream cannot cross-fade two
// pieces). Open() initialises SDL's audio subsystem and the mixer and Close (the
// destructor) shuts both down again; samples decoded by it stay valid to free after
// that. One instance at a time.
class SdlMixerBackend final : public IAudioBackend {
public:
    static constexpr int FREQUENCY = 44100;
    static constexpr int CHUNK_SIZE = 1024;

    // Null (with the reason logged by the caller from `problem`) when no device opens.
    static std::unique_ptr<SdlMixerBackend> Open(std::string& problem);
    ~SdlMixerBackend() override;

    const char* Name() const override { return "SDL2_mixer"; }
    std::shared_ptr<void> LoadSamples(const std::filesystem::path& file, float& lengthSeconds,
                                      std::string& problem) override;
    std::shared_ptr<void> LoadPcm(const PcmSound& sound, float& lengthSeconds, std::string& problem) override;
    int AllocateChannels(int count) override;
    int ChannelCount() const override { return channels_; }
    bool Play(int channel, const AudioClip& clip, bool loop, float gain) override;
    void Stop(int channel) override;
    void SetGain(int channel, float gain) override;
    bool IsPlaying(int channel) const override;

    // The device's format, as the mixer reports it.
    int Frequency() const { return frequency_; }
    int OutputChannels() const { return outputChannels_; }

private:
    SdlMixerBackend() = default;
    bool Valid(int channel) const { return channel >= 0 && channel < channels_; }
    // Owns a decoded chunk as clip samples; `lengthSeconds` from its size.
    std::shared_ptr<void> Adopt(Mix_Chunk* chunk, float& lengthSeconds) const;

    int channels_ = 0;
    int frequency_ = 0;
    int outputChannels_ = 0;
    int bytesPerSample_ = 2;
};

} // namespace engine
