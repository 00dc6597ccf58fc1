/*
 * Plays clips through SDL2_mixer. Open brings up the device and stores the format it really got;
 * both load paths then end in a chunk already converted to that format, which Adopt wraps in a
 * shared pointer and measures. Play takes the chunk back out of the clip and starts it on a
 * numbered channel. Linear gains become the mixer's integer volumes on the way, and channel
 * numbers are checked against the stored count before they reach the mixer.
 */
#include "engine/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/PcmSound.h"

namespace engine {

namespace {

int BytesPerSample(Uint16 format) { return SDL_AUDIO_BITSIZE(format) / 8; }

// Emits the lowest byte first whatever the host's byte order: 0x1234 in 2 bytes becomes 34 12.
void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A 16-bit PCM WAV file of the samples.
std::vector<std::uint8_t> WavBytes(const PcmSound& sound) {
    auto dataBytes = static_cast<std::uint32_t>(sound.samples.size() * sizeof(std::int16_t));
    auto channels = static_cast<std::uint32_t>(sound.channels);
    auto rate = static_cast<std::uint32_t>(sound.rate);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own 8-byte preamble, hence 36 rather than the full 44 header
    // bytes.
    PutLittleEndian(out, 36 + dataBytes, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 1, 2); // integer PCM
    PutLittleEndian(out, channels, 2);
    PutLittleEndian(out, rate, 4);
    // Bytes per second, then bytes per frame; 44100 Hz stereo gives 176400 and 4.
    PutLittleEndian(out, rate * channels * 2, 4);
    PutLittleEndian(out, channels * 2, 2);
    PutLittleEndian(out, 16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    PutLittleEndian(out, dataBytes, 4);
    for (std::int16_t sample : sound.samples) PutLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
    return out;
}

// Rounds to the mixer's 0..128 scale, so 0.5 gives 64 and a gain below about 0.004 becomes silent.
int MixerVolume(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(std::string& problem) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        problem = SDL_GetError();
        return nullptr;
    }
    // Decoders for OGG are loaded on demand; WAV needs none. A missing OGG decoder only
    // means OGG files fail to load later.
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(FREQUENCY, MIX_DEFAULT_FORMAT, 2, CHUNK_SIZE) != 0) {
        // The message is copied before the shutdown calls, which could replace it. Everything
        // started so far is undone, since no backend exists whose destructor would do it.
        problem = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The constructor is private, so make_unique cannot reach it.
    std::unique_ptr<SdlMixerBackend> backend(new SdlMixerBackend());
    Uint16 format = 0;
    // The device may differ from the request; Adopt needs the actual values to turn bytes into
    // seconds.
    Mix_QuerySpec(&backend->frequency_, &format, &backend->outputChannels_);
    backend->bytesPerSample_ = std::max(1, BytesPerSample(format));
    // An argument of -1 only asks for the current count.
    backend->channels_ = Mix_AllocateChannels(-1);
    return backend;
}

SdlMixerBackend::~SdlMixerBackend() {
    // Shuts down in reverse order of Open, after halting every channel.
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<void> SdlMixerBackend::LoadSamples(const std::filesystem::path& file, float& lengthSeconds,
                                                   std::string& problem) {
    SDL_RWops* stream = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!stream) {
        problem = SDL_GetError();
        return nullptr;
    }
    // The 1 hands the stream to the mixer, which closes it even when loading fails.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, 1);
    if (!chunk) {
        problem = Mix_GetError();
        return nullptr;
    }
    return Adopt(chunk, lengthSeconds);
}

std::shared_ptr<void> SdlMixerBackend::LoadPcm(const PcmSound& sound, float& lengthSeconds, std::string& problem) {
    if (sound.rate <= 0 || sound.channels <= 0 || sound.samples.empty()) {
        problem = "no samples";
        return nullptr;
    }
    // Wrapped as a WAV in memory, so the mixer converts rate and channels as it does for files.
    std::vector<std::uint8_t> wav = WavBytes(sound);
    // The stream reads straight from `wav` without copying it, so the vector must outlive the
    // load. The resulting chunk has its own buffer, so `wav` may go afterwards.
    SDL_RWops* stream = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    Mix_Chunk* chunk = stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;
    if (!chunk) {
        problem = Mix_GetError();
        return nullptr;
    }
    return Adopt(chunk, lengthSeconds);
}

std::shared_ptr<void> SdlMixerBackend::Adopt(Mix_Chunk* chunk, float& lengthSeconds) const {
    int frameBytes = bytesPerSample_ * std::max(1, outputChannels_);
    // The chunk's size is in the device's format: 176400 bytes at 44100 Hz, stereo, 2 bytes per
    // sample, make 1 second.
    lengthSeconds = frequency_ > 0 ? static_cast<float>(chunk->alen) / static_cast<float>(frameBytes * frequency_)
                                   : 0.0f;
    // Mix_FreeChunk halts any channel still playing the chunk, so a clip freed while
    // heard simply goes quiet.
    return std::shared_ptr<void>(chunk, [](void* samples) { Mix_FreeChunk(static_cast<Mix_Chunk*>(samples)); });
}

int SdlMixerBackend::AllocateChannels(int count) {
    // Only ever grows, because asking the mixer for fewer channels would stop those above the new
    // count.
    if (count > channels_) channels_ = Mix_AllocateChannels(count);
    return channels_;
}

bool SdlMixerBackend::Play(int channel, const AudioClip& clip, bool loop, float gain) {
    auto* chunk = static_cast<Mix_Chunk*>(clip.Samples().get());
    if (!Valid(channel) || !chunk) return false;
    // Volume belongs to the channel and outlasts a clip, so it is set first; otherwise the new
    // sound could begin at the previous one's level.
    Mix_Volume(channel, MixerVolume(gain));
    // The mixer counts repeats after the first pass: -1 is endless, 0 plays once.
    return Mix_PlayChannel(channel, chunk, loop ? -1 : 0) == channel;
}

void SdlMixerBackend::Stop(int channel) {
    if (Valid(channel)) Mix_HaltChannel(channel);
}

void SdlMixerBackend::SetGain(int channel, float gain) {
    if (Valid(channel)) Mix_Volume(channel, MixerVolume(gain));
}

bool SdlMixerBackend::IsPlaying(int channel) const { return Valid(channel) && Mix_Playing(channel) != 0; }

} // namespace engine
