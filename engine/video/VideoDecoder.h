#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/video/FFmpegHandles.h"

namespace engine {

// The picture track of one open video file, decoded in order on the calling thread.
// It keeps two frames: the current one (the latest whose time has come) and the next
// one, decoded ahead to learn its time. AdvanceTo moves the current frame on to a
// playback time, decoding and dropping every frame passed over without converting it;
// ConvertCurrent turns the current frame into 32-bit ARGB pixels (the engine's texture
// format). Owns every FFmpeg object it uses; move-only through unique_ptr.
class VideoDecoder {
public:
    // Null, with the reason in `problem`, when the file cannot be opened or has no
    // decodable picture.
    static std::unique_ptr<VideoDecoder> Open(const std::filesystem::path& file, std::string& problem);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Frames per second (the stream's average).
    double FrameRate() const { return frameRate_; }
    // Seconds from the first frame to the end of the last one.
    double Length() const { return length_; }

    // Makes the last frame due at `seconds` current (frame times count from the first
    // frame). Returns true when the current frame changed. Errors end the stream.
    bool AdvanceTo(double seconds);
    // 0-based number of the current frame in the stream; -1 before the first.
    long CurrentIndex() const { return currentIndex_; }
    double CurrentTime() const { return currentTime_; }
    // No frame is left after the current one.
    bool Finished() const { return finished_ && !hasNext_; }
    // Frames decoded and passed over unseen, since Open.
    long DroppedFrames() const { return dropped_; }
    // Back to before the first frame (the next AdvanceTo shows it again). False when the
    // file cannot seek; the decoder is then finished.
    bool Rewind();
    // Writes the current frame into Width() x Height() ARGB8888 pixels. False when
    // there is no current frame.
    bool ConvertCurrent(std::uint8_t* pixels, int pitch);

private:
    VideoDecoder() = default;
    // Decodes the next frame into next_; false at the end of the stream.
    bool DecodeNext();
    double SecondsOf(const AVFrame& frame) const;

    ffmpeg::InputPtr input_;
    ffmpeg::CodecPtr codec_;
    ffmpeg::PacketPtr packet_;
    ffmpeg::FramePtr current_;
    ffmpeg::FramePtr next_;
    ffmpeg::ScalerPtr scaler_;
    int stream_ = -1;
    int width_ = 0;
    int height_ = 0;
    double frameRate_ = 0.0;
    double length_ = 0.0;
    double startSeconds_ = 0.0;
    long currentIndex_ = -1;
    double currentTime_ = 0.0;
    long nextIndex_ = 0;
    long dropped_ = 0;
    bool hasNext_ = false;
    bool draining_ = false;
    bool finished_ = false;
};

} // namespace engine
