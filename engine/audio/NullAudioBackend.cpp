/*
 * Simulates playback as plain bookkeeping: a Play call fills a channel's state, SetGain and Stop
 * alter it, and Update moves positions forward and ends one-shots. Audible changes go through Add,
 * which stamps them with the simulated clock, so time stands still until Update is called. Loading
 * yields only a placeholder object and a length; that length reaches a channel through the clip
 * and decides when a one-shot ends. Calls on channels outside the allocated range are ignored or
 * answer with an empty result.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/PcmSound.h"
#include "engine/core/Format.h"

namespace engine {

namespace {

constexpr int MAX_CHANNELS = 512;

std::uint32_t ReadU32(const unsigned char* bytes) {
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

} // namespace

NullAudioBackend::NullAudioBackend(int channels) { AllocateChannels(channels); }

// Walks the RIFF chunks until "data" and divides its byte count by the byte rate from "fmt ":
// 88200 bytes at 176400 bytes per second give 0.5 s. A "data" chunk met before a usable "fmt "
// gives 0.
float NullAudioBackend::WavLength(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[12];
    if (!in.read(reinterpret_cast<char*>(header), 12) || std::memcmp(header, "RIFF", 4) != 0 ||
        std::memcmp(header + 8, "WAVE", 4) != 0) {
        return 0.0f;
    }
    std::uint32_t byteRate = 0;
    unsigned char chunk[8];
    while (in.read(reinterpret_cast<char*>(chunk), 8)) {
        std::uint32_t size = ReadU32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            unsigned char format[16];
            if (!in.read(reinterpret_cast<char*>(format), 16)) return 0.0f;
            byteRate = ReadU32(format + 8);
            // Skips what a longer format chunk holds beyond the 16 bytes read, plus the pad byte
            // that follows an odd-sized chunk: size 18 skips 2, size 19 skips 4.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            return byteRate > 0 ? static_cast<float>(size) / static_cast<float>(byteRate) : 0.0f;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return 0.0f;
}

std::shared_ptr<void> NullAudioBackend::LoadSamples(const std::filesystem::path& file, float& lengthSeconds,
                                                    std::string& problem) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problem = "cannot open " + file.string();
        return nullptr;
    }
    // A readable file that is not a WAV still loads, with length 0.
    lengthSeconds = WavLength(file);
    // Nothing to decode; a token marks the clip as loaded.
    return std::make_shared<char>(0);
}

std::shared_ptr<void> NullAudioBackend::LoadPcm(const PcmSound& sound, float& lengthSeconds, std::string& problem) {
    if (sound.rate <= 0 || sound.channels <= 0 || sound.samples.empty()) {
        problem = "no samples";
        return nullptr;
    }
    lengthSeconds = sound.Seconds();
    return std::make_shared<char>(0);
}

int NullAudioBackend::AllocateChannels(int count) {
    // Requests above the cap are cut to it, and the list never shrinks, so existing channels keep
    // their state. Growing may move the storage, which invalidates references obtained from
    // ChannelState.
    count = std::min(count, MAX_CHANNELS);
    if (count > ChannelCount()) channels_.resize(static_cast<std::size_t>(count));
    return ChannelCount();
}

bool NullAudioBackend::Play(int channel, const AudioClip& clip, bool loop, float gain) {
    if (!Valid(channel)) return false;
    Channel& state = channels_[static_cast<std::size_t>(channel)];
    // Replaces the whole state, so a clip cut off here leaves no Stop or End record, only the new
    // Play.
    state = Channel{clip.Name(), clip.Length(), loop, true, 0.0f, std::clamp(gain, 0.0f, 1.0f)};
    Add(Kind::Play, channel, state.gain);
    return true;
}

void NullAudioBackend::Stop(int channel) {
    if (!Valid(channel) || !channels_[static_cast<std::size_t>(channel)].playing) return;
    channels_[static_cast<std::size_t>(channel)].playing = false;
    Add(Kind::Stop, channel, channels_[static_cast<std::size_t>(channel)].gain);
}

void NullAudioBackend::SetGain(int channel, float gain) {
    if (!Valid(channel)) return;
    Channel& state = channels_[static_cast<std::size_t>(channel)];
    gain = std::clamp(gain, 0.0f, 1.0f);
    // Compared after clamping, so pushing the same gain every frame adds no records; 1.5 on a
    // channel already at 1 changes nothing.
    if (gain == state.gain) return;
    state.gain = gain;
    if (state.playing) Add(Kind::Gain, channel, gain);
}

bool NullAudioBackend::IsPlaying(int channel) const {
    return Valid(channel) && channels_[static_cast<std::size_t>(channel)].playing;
}

void NullAudioBackend::Update(float realSeconds) {
    // The clock moves before the channels do, so an End record carries the time at the end of this
    // step, not the exact moment the clip ran out. Negative times count as 0.
    now_ += std::max(0.0f, realSeconds);
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        Channel& state = channels_[i];
        if (!state.playing) continue;
        state.position += std::max(0.0f, realSeconds);
        if (state.loop) {
            // Keeps the remainder so loops do not drift: length 2, position 1.5 and a step of 1
            // give 0.5. A length of 0 is left out because fmod by zero yields NaN.
            if (state.length > 0.0f) state.position = std::fmod(state.position, state.length);
        } else if (state.position >= state.length) {
            state.playing = false;
            Add(Kind::End, static_cast<int>(i), state.gain);
        }
    }
}

const NullAudioBackend::Channel& NullAudioBackend::ChannelState(int channel) const {
    static const Channel none;
    return Valid(channel) ? channels_[static_cast<std::size_t>(channel)] : none;
}

int NullAudioBackend::PlayingCount(std::string_view clip) const {
    return static_cast<int>(std::count_if(channels_.begin(), channels_.end(), [clip](const Channel& state) {
        return state.playing && state.clip == clip;
    }));
}

float NullAudioBackend::Gain(std::string_view clip) const {
    float gain = 0.0f;
    for (const Channel& state : channels_) {
        if (state.playing && state.clip == clip) gain = std::max(gain, state.gain);
    }
    return gain;
}

std::string NullAudioBackend::Describe() const {
    std::string text;
    for (const Channel& state : channels_) {
        if (!state.playing || state.gain <= 0.0f) continue;
        if (!text.empty()) text += ", ";
        text += Format("{0}@{1}", state.clip, state.gain);
    }
    return text.empty() ? "silence" : text;
}

// Takes clip name and loop flag from the channel's current state, so Play must fill the state
// before calling this. The channel must already be validated.
void NullAudioBackend::Add(Kind kind, int channel, float gain) {
    const Channel& state = channels_[static_cast<std::size_t>(channel)];
    records_.push_back({now_, kind, channel, state.clip, gain, state.loop});
}

} // namespace engine
