/*
 * Reads a WAV file through SDL and splits its interleaved 16-bit samples into one float plane per
 * channel. Length limit and closing fade are applied during the copy, so the encoder can use the
 * planes as they are.
 */
#include "SoundTrack.h"

#include <SDL.h>

#include <algorithm>

std::optional<SoundTrack> SoundTrack::Load(const std::filesystem::path& file, double seconds, double fadeOut,
                                           std::string& problem) {
    SDL_AudioSpec spec{};
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &spec, &bytes, &length)) {
        problem = SDL_GetError();
        return std::nullopt;
    }
    if (spec.format != AUDIO_S16LSB || spec.channels < 1 || spec.channels > 2) {
        SDL_FreeWAV(bytes);
        problem = "only 16-bit mono or stereo WAV files are read";
        return std::nullopt;
    }
    SoundTrack track;
    track.rate = spec.freq;
    std::size_t channels = spec.channels;
    // A sample frame is 2 bytes per channel. A file shorter than the clip keeps its own length.
    std::size_t frames = std::min<std::size_t>(length / (2 * channels), static_cast<std::size_t>(seconds * spec.freq));
    const auto* samples = reinterpret_cast<const Sint16*>(bytes);
    track.planes.assign(channels, std::vector<float>(frames));
    auto fadeFrames = static_cast<std::size_t>(std::max(0.0, fadeOut) * spec.freq);
    for (std::size_t i = 0; i < frames; ++i) {
        std::size_t left = frames - i;
        // With four fade frames the last four gains are 1, 0.75, 0.5 and 0.25.
        float gain = left < fadeFrames ? static_cast<float>(left) / static_cast<float>(fadeFrames) : 1.0f;
        // Dividing by 32768 maps samples into -1 up to just below 1.
        for (std::size_t c = 0; c < channels; ++c) track.planes[c][i] = samples[i * channels + c] / 32768.0f * gain;
    }
    SDL_FreeWAV(bytes);
    return track;
}
