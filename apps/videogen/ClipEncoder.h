#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/video/FFmpegHandles.h"

class Picture;
struct SoundTrack;

// Writes a clip: MPEG-4 part 2 pictures (FFmpeg's own encoder, in every build) and,
// when given a sound, AAC, in the container the file name's extension picks (.mp4).
// Frames go in one at a time at the fixed frame rate; the sound is interleaved with
// them as their times pass. Finish flushes both encoders and closes the file; a clip
// not finished is left incomplete. Owns every FFmpeg object it makes.
class ClipEncoder {
public:
    ClipEncoder();
    ~ClipEncoder();
    ClipEncoder(const ClipEncoder&) = delete;
    ClipEncoder& operator=(const ClipEncoder&) = delete;

    // False with the reason in `problem`. `sound` may be null; it must outlive the encoder.
    bool Open(const std::filesystem::path& file, int width, int height, int fps, int quality, const SoundTrack* sound,
              std::string& problem);
    bool WriteFrame(const Picture& frame, std::string& problem);
    bool Finish(std::string& problem);

private:
    struct Output;

    bool OpenPicture(int width, int height, int fps, int quality, std::string& problem);
    bool OpenSound(std::string& problem);
    // Encodes sound up to `seconds` into the clip (all of it at the end).
    bool WriteSoundUntil(double seconds, std::string& problem);
    // Sends a frame (null: flush) and writes every packet the encoder gives back.
    bool Encode(AVCodecContext& codec, AVStream& stream, const AVFrame* frame, std::string& problem);

    std::unique_ptr<Output> output_;
    engine::ffmpeg::CodecPtr picture_;
    engine::ffmpeg::CodecPtr audio_;
    engine::ffmpeg::FramePtr pictureFrame_;
    engine::ffmpeg::FramePtr audioFrame_;
    engine::ffmpeg::PacketPtr packet_;
    engine::ffmpeg::ScalerPtr scaler_;
    AVStream* pictureStream_ = nullptr;
    AVStream* audioStream_ = nullptr;
    const SoundTrack* sound_ = nullptr;
    std::size_t soundWritten_ = 0; // sample frames of the sound already encoded
    std::int64_t frames_ = 0;
};
