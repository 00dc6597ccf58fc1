#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/IAudioBackend.h"

namespace engine {

// A backend without a device, for headless runs and tests: it keeps the state of every
// channel, advances play positions in Update (one-shots end after their clip's length)
// and records what would be heard, stamped with its own clock (the sum of the Update
// times), so a test can read gains over time.
//
// Decoding only reads the file's header: a WAV gives its length, any other readable
// file (OGG) an unknown length; a one-shot of unknown length ends at the next Update.
class NullAudioBackend final : public IAudioBackend {
public:
    enum class Kind { Play, Stop, Gain, End };

    struct Record {
        double time = 0.0;
        Kind kind = Kind::Play;
        int channel = -1;
        std::string clip;
        float gain = 0.0f;
        bool loop = false;
    };

    struct Channel {
        std::string clip; // empty when nothing was played on it
        float length = 0.0f;
        bool loop = false;
        bool playing = false;
        float position = 0.0f; // seconds into the current play-through
        float gain = 0.0f;
    };

    explicit NullAudioBackend(int channels = 0);

    const char* Name() const override { return "null"; }
    std::shared_ptr<void> LoadSamples(const std::filesystem::path& file, float& lengthSeconds,
                                      std::string& problem) override;
    std::shared_ptr<void> LoadPcm(const PcmSound& sound, float& lengthSeconds, std::string& problem) override;
    int AllocateChannels(int count) override;
    int ChannelCount() const override { return static_cast<int>(channels_.size()); }
    bool Play(int channel, const AudioClip& clip, bool loop, float gain) override;
    void Stop(int channel) override;
    void SetGain(int channel, float gain) override;
    bool IsPlaying(int channel) const override;
    void Update(float realSeconds) override;

    double Now() const { return now_; }
    const std::vector<Record>& Records() const { return records_; }
    void ClearRecords() { records_.clear(); }
    const Channel& ChannelState(int channel) const;

    // Channels now sounding `clip` (by name).
    int PlayingCount(std::string_view clip) const;
    // The loudest gain at which `clip` sounds now; 0 when it does not sound.
    float Gain(std::string_view clip) const;
    // Everything sounding now at a gain above 0, as "name@gain" texts in channel order
    // (for messages).
    std::string Describe() const;

    // The length a WAV file's header gives (0 when it is not a readable WAV).
    static float WavLength(const std::filesystem::path& file);

private:
    bool Valid(int channel) const { return channel >= 0 && channel < ChannelCount(); }
    void Add(Kind kind, int channel, float gain);

    std::vector<Channel> channels_;
    std::vector<Record> records_;
    double now_ = 0.0;
};

} // namespace engine
