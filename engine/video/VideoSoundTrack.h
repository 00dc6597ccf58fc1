#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/audio/PcmSound.h"

namespace engine {

// Reads the sound track of a video file whole, as 16-bit PCM at the track's own rate
// (mono or stereo; more channels are mixed down to stereo), for the audio system to
// play as a clip. A short intro's track is a few hundred kilobytes, so decoding it
// at open time is simpler than streaming it beside the picture.
class VideoSoundTrack {
public:
    // Nothing when the file has no sound track; an error only stops decoding early
    // (whatever was decoded is kept), so a damaged track never stops the picture.
    static std::optional<PcmSound> Decode(const std::filesystem::path& file);
};

} // namespace engine
