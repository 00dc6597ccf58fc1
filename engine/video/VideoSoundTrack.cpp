/*
 * Decodes the sound of a media file into one block of interleaved 16-bit samples. Decode opens the
 * input and its audio decoder, sets up a Converter from that decoder, and lets DecodeAll pass each
 * decoded frame to it. The converter has to be open before the first frame, because its resampler
 * and channel count size every append to the shared PcmSound.
 */
#include "engine/video/VideoSoundTrack.h"

#include <algorithm>

#include "engine/video/FFmpegHandles.h"

namespace engine {

namespace {

// Converts every decoded frame to interleaved 16-bit samples and appends them.
class Converter {
public:
    // Input and output use the same sample rate, so only the sample format and the channel layout
    // change. A 6-channel track gives channels_ = 2, a mono one stays at 1.
    bool Open(AVCodecContext& codec) {
        channels_ = std::min(codec.ch_layout.nb_channels, 2);
        if (channels_ <= 0) return false;
        AVChannelLayout out{};
        av_channel_layout_default(&out, channels_);
        SwrContext* raw = nullptr;
        int result = swr_alloc_set_opts2(&raw, &out, AV_SAMPLE_FMT_S16, codec.sample_rate, &codec.ch_layout,
                                         codec.sample_fmt, codec.sample_rate, 0, nullptr);
        // The handle takes the context before the result is checked, so it is freed even when the
        // setup fails.
        resampler_.reset(raw);
        return result >= 0 && swr_init(resampler_.get()) >= 0;
    }
    int Channels() const { return channels_; }

    void Append(const AVFrame& frame, PcmSound& sound) {
        // Counts here are per channel, and the capacity is an upper bound. The buffer grows to fit
        // it and is then cut to what was made: in stereo, a capacity of 1024 adds 2048 values, and
        // 1000 made leaves 2000.
        int capacity = swr_get_out_samples(resampler_.get(), frame.nb_samples);
        if (capacity <= 0) return;
        std::size_t start = sound.samples.size();
        sound.samples.resize(start + static_cast<std::size_t>(capacity * channels_));
        auto* out = reinterpret_cast<std::uint8_t*>(sound.samples.data() + start);
        int made = swr_convert(resampler_.get(), &out, capacity, const_cast<const std::uint8_t**>(frame.extended_data),
                               frame.nb_samples);
        // A failed conversion returns a negative count, taken as 0, so the frame adds nothing and
        // earlier samples stay.
        sound.samples.resize(start + static_cast<std::size_t>(std::max(made, 0) * channels_));
    }

private:
    ffmpeg::ResamplerPtr resampler_;
    int channels_ = 0;
};

// Feeds the track's packets through the decoder until the end (or the first error).
void DecodeAll(AVFormatContext& input, AVCodecContext& codec, int stream, Converter& converter, PcmSound& sound) {
    ffmpeg::PacketPtr packet(av_packet_alloc());
    ffmpeg::FramePtr frame(av_frame_alloc());
    if (!packet || !frame) return;
    bool draining = false;
    while (true) {
        // Frames are taken out until the decoder asks for input, so a packet is sent only when it
        // has room. One packet may give several frames or none.
        int result = avcodec_receive_frame(&codec, frame.get());
        if (result == 0) {
            converter.Append(*frame, sound);
            continue;
        }
        if (result != AVERROR(EAGAIN) || draining) return;
        if (av_read_frame(&input, packet.get()) < 0) {
            // The null packet makes the decoder hand over the frames it still holds; once they are
            // out, the next result other than a frame ends the loop.
            draining = true;
            avcodec_send_packet(&codec, nullptr);
            continue;
        }
        if (packet->stream_index == stream) avcodec_send_packet(&codec, packet.get());
        // The packet is reused, so its data must be released on each round, including for packets
        // of other streams.
        av_packet_unref(packet.get());
    }
}

} // namespace

std::optional<PcmSound> VideoSoundTrack::Decode(const std::filesystem::path& file) {
    std::string problem;
    ffmpeg::InputPtr input = ffmpeg::OpenInput(file, problem);
    if (!input) return std::nullopt;
    int stream = -1;
    ffmpeg::CodecPtr codec = ffmpeg::OpenDecoder(*input, AVMEDIA_TYPE_AUDIO, stream, problem);
    Converter converter;
    if (!codec || !converter.Open(*codec)) return std::nullopt;
    // Only the sound track's packets are wanted.
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        if (static_cast<int>(i) != stream) input->streams[i]->discard = AVDISCARD_ALL;
    }
    PcmSound sound;
    sound.rate = codec->sample_rate;
    sound.channels = converter.Channels();
    DecodeAll(*input, *codec, stream, converter, sound);
    if (sound.samples.empty()) return std::nullopt;
    return sound;
}

} // namespace engine
