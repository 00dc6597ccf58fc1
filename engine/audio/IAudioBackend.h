#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class AudioClip;
struct PcmSound;

// What the audio system needs from a sound device: decoding files into samples and a
// fixed set of numbered channels (voices), each playing one clip at one linear gain.
// Two backends exist: SdlMixerBackend (the real one; it also runs headless with the
// dummy audio driver) and NullAudioBackend (no device; it records what would be heard).
// Main thread only; the audio system owns its backend.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    virtual const char* Name() const = 0;

    // Decodes a sound file (WAV or OGG). Returns the backend's samples, or null with the
    // reason in `problem`; `lengthSeconds` receives the length of one play-through.
    virtual std::shared_ptr<void> LoadSamples(const std::filesystem::path& file, float& lengthSeconds,
                                              std::string& problem) = 0;

    // Takes samples decoded elsewhere (a video's audio track); the same contract as
    // LoadSamples.
    virtual std::shared_ptr<void> LoadPcm(const PcmSound& sound, float& lengthSeconds, std::string& problem) = 0;

    // Makes sure at least `count` channels exist; returns how many there are now.
    virtual int AllocateChannels(int count) = 0;
    virtual int ChannelCount() const = 0;

    // Starts `clip` from its beginning on `channel` (stopping what played there), once or
    // looping forever, at `gain` (0..1). False when it could not start.
    virtual bool Play(int channel, const AudioClip& clip, bool loop, float gain) = 0;
    virtual void Stop(int channel) = 0;
    // The channel's linear gain, 0 (silent) to 1 (full).
    virtual void SetGain(int channel, float gain) = 0;
    // True while the channel is sounding (a one-shot ends by itself).
    virtual bool IsPlaying(int channel) const = 0;

    // Once per frame with the real seconds since the last one.
    virtual void Update(float /*realSeconds*/) {}
};

} // namespace engine
