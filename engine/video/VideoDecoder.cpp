/*
 * Decodes the video stream of a file in order and hands out the frame due at a given time.
 * DecodeNext pulls frames out of FFmpeg into next_, AdvanceTo moves them into current_ once they
 * are due, and ConvertCurrent scales current_ into the caller's pixels. hasNext_ marks a frame
 * decoded but not yet due, which stays in next_ between calls. Time only moves forward; going back
 * takes Rewind, which resets both frames and the counters that number them.
 */
#include "engine/video/VideoDecoder.h"

namespace engine {

namespace {

// A stamp of 180000 in a 1/90000 time base gives 2.0 seconds.
double Seconds(std::int64_t value, AVRational base) { return static_cast<double>(value) * av_q2d(base); }

// The stream's length; the container's when the stream does not say.
double StreamLength(const AVFormatContext& input, const AVStream& stream) {
    // An unknown duration is AV_NOPTS_VALUE, which is negative, so this test rejects it along with
    // zero.
    if (stream.duration > 0) return Seconds(stream.duration, stream.time_base);
    if (input.duration > 0) return static_cast<double>(input.duration) / AV_TIME_BASE;
    return 0.0;
}

} // namespace

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::filesystem::path& file, std::string& problem) {
    std::unique_ptr<VideoDecoder> decoder(new VideoDecoder());
    decoder->input_ = ffmpeg::OpenInput(file, problem);
    if (!decoder->input_) return nullptr;
    decoder->codec_ = ffmpeg::OpenDecoder(*decoder->input_, AVMEDIA_TYPE_VIDEO, decoder->stream_, problem);
    if (!decoder->codec_) return nullptr;
    const AVStream& stream = *decoder->input_->streams[decoder->stream_];
    decoder->width_ = decoder->codec_->width;
    decoder->height_ = decoder->codec_->height;
    if (decoder->width_ <= 0 || decoder->height_ <= 0) {
        problem = "the picture has no size";
        return nullptr;
    }
    AVRational rate = av_guess_frame_rate(decoder->input_.get(), const_cast<AVStream*>(&stream), nullptr);
    // The fallback keeps the rate above zero, which SecondsOf relies on when it divides by it.
    decoder->frameRate_ = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 25.0;
    decoder->length_ = StreamLength(*decoder->input_, stream);
    // Some streams do not start at stamp 0; SecondsOf subtracts this so that frame times count
    // from the stream's start.
    decoder->startSeconds_ = stream.start_time != AV_NOPTS_VALUE ? Seconds(stream.start_time, stream.time_base) : 0.0;
    decoder->packet_.reset(av_packet_alloc());
    decoder->current_.reset(av_frame_alloc());
    decoder->next_.reset(av_frame_alloc());
    if (!decoder->packet_ || !decoder->current_ || !decoder->next_) {
        problem = "out of memory";
        return nullptr;
    }
    return decoder;
}

double VideoDecoder::SecondsOf(const AVFrame& frame) const {
    std::int64_t stamp = frame.best_effort_timestamp;
    // Without stamps frames follow each other at the frame rate.
    if (stamp == AV_NOPTS_VALUE) return static_cast<double>(nextIndex_) / frameRate_;
    return Seconds(stamp, input_->streams[stream_]->time_base) - startSeconds_;
}

bool VideoDecoder::DecodeNext() {
    while (!finished_) {
        // Asks for a frame before feeding more data, because one packet may yield several frames
        // or none. EAGAIN means the decoder needs another packet.
        int result = avcodec_receive_frame(codec_.get(), next_.get());
        if (result == 0) return true;
        if (result != AVERROR(EAGAIN) || draining_) {
            finished_ = true; // the end, or a broken stream: either way nothing more to show
            return false;
        }
        result = av_read_frame(input_.get(), packet_.get());
        if (result < 0) {
            draining_ = true; // end of file: flush the frames the decoder still holds
            avcodec_send_packet(codec_.get(), nullptr);
            continue;
        }
        // Packets of other streams, such as sound, are dropped here; each packet read is
        // unreferenced before the next read.
        if (packet_->stream_index == stream_) avcodec_send_packet(codec_.get(), packet_.get());
        av_packet_unref(packet_.get());
    }
    return false;
}

bool VideoDecoder::AdvanceTo(double seconds) {
    // A hair of slack so a frame due exactly now is not missed to rounding.
    constexpr double slack = 1e-6;
    bool changed = false;
    while (true) {
        if (!hasNext_) {
            if (!DecodeNext()) break;
            hasNext_ = true;
        }
        double time = SecondsOf(*next_);
        // The first frame is taken whatever its time, so there is a picture from the start. With
        // frames every 0.04 s and frame 0 current, AdvanceTo(0.1) takes 0.04 and 0.08, counts one
        // drop, and leaves 0.12 waiting in next_.
        if (currentIndex_ >= 0 && time > seconds + slack) break;
        if (changed) ++dropped_; // overtaken before it was ever shown
        av_frame_unref(current_.get());
        av_frame_move_ref(current_.get(), next_.get());
        currentIndex_ = nextIndex_++;
        currentTime_ = time;
        hasNext_ = false;
        changed = true;
    }
    return changed;
}

bool VideoDecoder::Rewind() {
    const AVStream& stream = *input_->streams[stream_];
    std::int64_t start = stream.start_time != AV_NOPTS_VALUE ? stream.start_time : 0;
    bool sought = av_seek_frame(input_.get(), stream_, start, AVSEEK_FLAG_BACKWARD) >= 0;
    // The decoder still holds frames from the old position, or is in its drained state after the
    // end of the file; without the flush it would not decode correctly from the new one.
    avcodec_flush_buffers(codec_.get());
    av_frame_unref(current_.get());
    av_frame_unref(next_.get());
    currentIndex_ = -1;
    currentTime_ = 0.0;
    nextIndex_ = 0;
    hasNext_ = false;
    draining_ = false;
    finished_ = !sought;
    return sought;
}

bool VideoDecoder::ConvertCurrent(std::uint8_t* pixels, int pitch) {
    if (currentIndex_ < 0 || !current_->data[0]) return false;
    // sws_getCachedContext reuses the old context if the sizes and format still match, and
    // otherwise frees it and makes a new one. Ownership therefore has to be released first, or the
    // old context would be freed twice. The output keeps the size read in Open even if a later
    // frame differs.
    scaler_.reset(sws_getCachedContext(scaler_.release(), current_->width, current_->height,
                                       static_cast<AVPixelFormat>(current_->format), width_, height_, AV_PIX_FMT_RGB32,
                                       SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler_) return false;
    // RGB32 is ARGB in native-endian 32-bit words: SDL's ARGB8888, the textures' format.
    std::uint8_t* planes[4] = {pixels, nullptr, nullptr, nullptr};
    int pitches[4] = {pitch, 0, 0, 0};
    sws_scale(scaler_.get(), current_->data, current_->linesize, 0, current_->height, planes, pitches);
    return true;
}

} // namespace engine
