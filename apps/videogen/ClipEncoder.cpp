/*
 * Turns composed pictures and an optional sound into one encoded file through FFmpeg. Open must
 * succeed first, then WriteFrame runs once per picture in time order, then Finish. Each WriteFrame
 * also encodes the sound that falls within the frame's time, and both kinds of data leave through
 * Encode, which shares one packet between them. Two running counters, frames_ and soundWritten_,
 * supply the timestamps; Open does not reset them, so each clip takes a new encoder.
 */
#include "ClipEncoder.h"

#include <algorithm>

#include "Picture.h"
#include "SoundTrack.h"

using engine::ffmpeg::ErrorText;

// The output file and its muxer, closed (and the file handle with it) in that order.
struct ClipEncoder::Output {
    // Null until Open allocates it, and the destructor accepts that state.
    AVFormatContext* context = nullptr;
    ~Output() {
        if (!context) return;
        // Formats flagged AVFMT_NOFILE do their own input and output, so there is no handle of
        // ours to close. Closing must precede the free, which discards the pointer to the handle.
        if (context->pb && !(context->oformat->flags & AVFMT_NOFILE)) avio_closep(&context->pb);
        avformat_free_context(context);
    }
};

ClipEncoder::ClipEncoder() = default;
// Defined here because unique_ptr needs the complete Output to delete it, and the header only
// declares that type.
ClipEncoder::~ClipEncoder() = default;

// The steps build on each other: the container exists before its streams, and both streams exist
// before the header is written, since the header describes them.
bool ClipEncoder::Open(const std::filesystem::path& file, int width, int height, int fps, int quality,
                       const SoundTrack* sound, std::string& problem) {
    output_ = std::make_unique<Output>();
    int result = avformat_alloc_output_context2(&output_->context, nullptr, nullptr, file.string().c_str());
    if (result < 0 || !output_->context) {
        problem = "no container for " + file.filename().string();
        return false;
    }
    // No library versions or dates in the file: the same recipe makes the same bytes.
    output_->context->flags |= AVFMT_FLAG_BITEXACT;
    packet_.reset(av_packet_alloc());
    // A sound with no samples counts as no sound: audio_ then stays null, and WriteSoundUntil and
    // Finish skip the audio work.
    sound_ = sound && sound->Frames() > 0 ? sound : nullptr;
    if (!packet_ || !OpenPicture(width, height, fps, quality, problem)) return false;
    if (sound_ && !OpenSound(problem)) return false;
    if ((result = avio_open(&output_->context->pb, file.string().c_str(), AVIO_FLAG_WRITE)) < 0) {
        problem = ErrorText(result);
        return false;
    }
    // The index goes before the pictures, so a player reads the clip's length and
    // layout first (and a cut-short copy still opens and plays what it holds).
    AVDictionary* options = nullptr;
    av_dict_set(&options, "movflags", "+faststart", 0);
    result = avformat_write_header(output_->context, &options);
    // FFmpeg leaves options it did not use in the dictionary, so it is freed whether or not the
    // header was written.
    av_dict_free(&options);
    if (result < 0) {
        problem = ErrorText(result);
        return false;
    }
    return true;
}

bool ClipEncoder::OpenPicture(int width, int height, int fps, int quality, std::string& problem) {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    picture_.reset(codec ? avcodec_alloc_context3(codec) : nullptr);
    pictureStream_ = avformat_new_stream(output_->context, nullptr);
    if (!picture_ || !pictureStream_) {
        problem = "no MPEG-4 encoder";
        return false;
    }
    AVCodecContext& c = *picture_;
    c.width = width;
    c.height = height;
    // One tick per picture, so a frame's timestamp is simply its number.
    c.time_base = {1, fps};
    c.framerate = {fps, 1};
    c.pix_fmt = AV_PIX_FMT_YUV420P;
    c.gop_size = fps; // a key frame every second
    // Without B-frames no picture depends on a later one, so packets come out in display order.
    c.max_b_frames = 0;
    c.flags |= AV_CODEC_FLAG_QSCALE | AV_CODEC_FLAG_BITEXACT;
    // Fixed-quantiser mode reads the quality in lambda units, hence the factor; it takes effect
    // only with the QSCALE flag above.
    c.global_quality = FF_QP2LAMBDA * quality;
    // Containers such as MP4 store the codec headers once, outside the packets. The flag has to be
    // set before avcodec_open2, and the parameters copied after it, for those headers to reach the
    // stream.
    if (output_->context->oformat->flags & AVFMT_GLOBALHEADER) c.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    int result = avcodec_open2(&c, codec, nullptr);
    if (result >= 0) result = avcodec_parameters_from_context(pictureStream_->codecpar, &c);
    if (result < 0) {
        problem = ErrorText(result);
        return false;
    }
    // Only a request: avformat_write_header may choose another time base, which is why Encode
    // rescales every packet.
    pictureStream_->time_base = c.time_base;
    pictureStream_->avg_frame_rate = c.framerate;
    pictureFrame_.reset(av_frame_alloc());
    pictureFrame_->format = c.pix_fmt;
    pictureFrame_->width = width;
    pictureFrame_->height = height;
    // RGB32 is a native-endian ARGB word, the layout of Picture's pixels. Source and target sizes
    // are equal, so only the colour format changes; frames must have the size given to Open.
    scaler_.reset(sws_getContext(width, height, AV_PIX_FMT_RGB32, width, height, AV_PIX_FMT_YUV420P, SWS_BILINEAR,
                                 nullptr, nullptr, nullptr));
    if ((result = av_frame_get_buffer(pictureFrame_.get(), 0)) < 0 || !scaler_) {
        problem = result < 0 ? ErrorText(result) : "no colour converter";
        return false;
    }
    return true;
}

bool ClipEncoder::OpenSound(std::string& problem) {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
    audio_.reset(codec ? avcodec_alloc_context3(codec) : nullptr);
    audioStream_ = avformat_new_stream(output_->context, nullptr);
    if (!audio_ || !audioStream_) {
        problem = "no AAC encoder";
        return false;
    }
    AVCodecContext& c = *audio_;
    c.sample_fmt = AV_SAMPLE_FMT_FLTP;
    c.sample_rate = sound_->rate;
    av_channel_layout_default(&c.ch_layout, static_cast<int>(sound_->planes.size()));
    // 64 kbit/s for each channel, so stereo gets 128000.
    c.bit_rate = 64000 * static_cast<int>(sound_->planes.size());
    // One tick per sample frame, which lets soundWritten_ serve directly as the timestamp.
    c.time_base = {1, sound_->rate};
    c.flags |= AV_CODEC_FLAG_BITEXACT;
    if (output_->context->oformat->flags & AVFMT_GLOBALHEADER) c.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    int result = avcodec_open2(&c, codec, nullptr);
    if (result >= 0) result = avcodec_parameters_from_context(audioStream_->codecpar, &c);
    if (result < 0) {
        problem = ErrorText(result);
        return false;
    }
    audioStream_->time_base = c.time_base;
    audioFrame_.reset(av_frame_alloc());
    audioFrame_->format = c.sample_fmt;
    // The encoder sets frame_size while opening, so the buffer can only be sized from here on.
    audioFrame_->nb_samples = c.frame_size;
    audioFrame_->sample_rate = c.sample_rate;
    av_channel_layout_copy(&audioFrame_->ch_layout, &c.ch_layout);
    if ((result = av_frame_get_buffer(audioFrame_.get(), 0)) < 0) {
        problem = ErrorText(result);
        return false;
    }
    return true;
}

bool ClipEncoder::WriteFrame(const Picture& frame, std::string& problem) {
    // The encoder may still hold a reference to the previous picture's buffer; this gives the
    // frame a buffer of its own before it is overwritten.
    int result = av_frame_make_writable(pictureFrame_.get());
    if (result < 0) {
        problem = ErrorText(result);
        return false;
    }
    const auto* pixels = reinterpret_cast<const std::uint8_t*>(frame.Pixels());
    // Bytes per row at four bytes a pixel: a 960-pixel row takes 3840.
    int pitch = frame.Width() * 4;
    sws_scale(scaler_.get(), &pixels, &pitch, 0, frame.Height(), pictureFrame_->data, pictureFrame_->linesize);
    pictureFrame_->pts = frames_++;
    if (!Encode(*picture_, *pictureStream_, pictureFrame_.get(), problem)) return false;
    // frames_ already counts this picture, so the sound runs up to the picture's end. At 24 fps
    // and 48000 Hz the first picture asks for about 2000 sample frames; with 1024 per AAC frame,
    // two go out and soundWritten_ becomes 2048.
    return WriteSoundUntil(static_cast<double>(frames_) * av_q2d(picture_->time_base), problem);
}

bool ClipEncoder::WriteSoundUntil(double seconds, std::string& problem) {
    if (!sound_) return true;
    // Capping at the track's length lets callers ask for more time than there is sound.
    auto until = std::min(sound_->Frames(), static_cast<std::size_t>(seconds * sound_->rate));
    auto size = static_cast<std::size_t>(audio_->frame_size);
    while (soundWritten_ < until) {
        if (int result = av_frame_make_writable(audioFrame_.get()); result < 0) {
            problem = ErrorText(result);
            return false;
        }
        // A full encoder frame except at the end of the track, where only the remaining samples
        // are copied. soundWritten_ grows by this count, so it stops exactly at Frames().
        std::size_t count = std::min(size, sound_->Frames() - soundWritten_);
        for (std::size_t c = 0; c < sound_->planes.size(); ++c) {
            auto* plane = reinterpret_cast<float*>(audioFrame_->data[c]);
            std::fill(plane, plane + size, 0.0f); // the last frame is padded with silence
            std::copy_n(sound_->planes[c].data() + soundWritten_, count, plane);
        }
        audioFrame_->pts = static_cast<std::int64_t>(soundWritten_);
        soundWritten_ += count;
        if (!Encode(*audio_, *audioStream_, audioFrame_.get(), problem)) return false;
    }
    return true;
}

// One frame may yield no packet or several, so packets are drained after every send. A failed send
// skips the loop and is reported at the bottom.
bool ClipEncoder::Encode(AVCodecContext& codec, AVStream& stream, const AVFrame* frame, std::string& problem) {
    int result = avcodec_send_frame(&codec, frame);
    while (result >= 0) {
        result = avcodec_receive_packet(&codec, packet_.get());
        // EAGAIN means the encoder wants more input, EOF that a flush is complete; both are normal
        // ends.
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return true;
        if (result < 0) break;
        // Converts codec ticks to the stream's: with a codec base of 1/24 and a stream base of
        // 1/12288, timestamp 3 becomes 3 * 512 = 1536.
        av_packet_rescale_ts(packet_.get(), codec.time_base, stream.time_base);
        packet_->stream_index = stream.index;
        // The muxer takes over the packet's data and leaves packet_ blank, ready for the next
        // receive without an unref.
        result = av_interleaved_write_frame(output_->context, packet_.get());
    }
    problem = ErrorText(result);
    return false;
}

bool ClipEncoder::Finish(std::string& problem) {
    // A billion seconds lies beyond the track's end, so all remaining sound is encoded before
    // either encoder is flushed; an encoder accepts no frames after its flush.
    if (!WriteSoundUntil(1e9, problem) || !Encode(*picture_, *pictureStream_, nullptr, problem)) return false;
    if (audio_ && !Encode(*audio_, *audioStream_, nullptr, problem)) return false;
    // The trailer completes the index, so it has to follow the last packet. The file handle stays
    // open until Output is destroyed.
    if (int result = av_write_trailer(output_->context); result < 0) {
        problem = ErrorText(result);
        return false;
    }
    return true;
}
