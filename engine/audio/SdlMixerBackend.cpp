#include "engine/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {

namespace {

int BytesPerSample(Uint16 format) { return SDL_AUDIO_BITSIZE(format) / 8; }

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
        problem = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlMixerBackend> backend(new SdlMixerBackend());
    Uint16 format = 0;
    Mix_QuerySpec(&backend->frequency_, &format, &backend->outputChannels_);
    backend->bytesPerSample_ = std::max(1, BytesPerSample(format));
    backend->channels_ = Mix_AllocateChannels(-1);
    return backend;
}

SdlMixerBackend::~SdlMixerBackend() {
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
    Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, 1);
    if (!chunk) {
        problem = Mix_GetError();
        return nullptr;
    }
    int frameBytes = bytesPerSample_ * std::max(1, outputChannels_);
    lengthSeconds = frequency_ > 0 ? static_cast<float>(chunk->alen) / static_cast<float>(frameBytes * frequency_)
                                   : 0.0f;
    // Mix_FreeChunk halts any channel still playing the chunk, so a clip freed while
    // heard simply goes quiet.
    return std::shared_ptr<void>(chunk, [](void* samples) { Mix_FreeChunk(static_cast<Mix_Chunk*>(samples)); });
}

int SdlMixerBackend::AllocateChannels(int count) {
    if (count > channels_) channels_ = Mix_AllocateChannels(count);
    return channels_;
}

bool SdlMixerBackend::Play(int channel, const AudioClip& clip, bool loop, float gain) {
    auto* chunk = static_cast<Mix_Chunk*>(clip.Samples().get());
    if (!Valid(channel) || !chunk) return false;
    Mix_Volume(channel, MixerVolume(gain));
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
