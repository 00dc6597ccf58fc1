#pragma once

#include <filesystem>
#include <memory>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace engine::ffmpeg {

// Owning pointers for FFmpeg's objects, each freed by the call FFmpeg pairs with its
// allocation, so no early return leaks one.
struct InputCloser {
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
struct CodecFreer {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct FrameFreer {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketFreer {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct ScalerFreer {
    void operator()(SwsContext* context) const { sws_freeContext(context); }
};
struct ResamplerFreer {
    void operator()(SwrContext* context) const { swr_free(&context); }
};

using InputPtr = std::unique_ptr<AVFormatContext, InputCloser>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecFreer>;
using FramePtr = std::unique_ptr<AVFrame, FrameFreer>;
using PacketPtr = std::unique_ptr<AVPacket, PacketFreer>;
using ScalerPtr = std::unique_ptr<SwsContext, ScalerFreer>;
using ResamplerPtr = std::unique_ptr<SwrContext, ResamplerFreer>;

// FFmpeg's text for an error code ("Invalid data found when processing input").
std::string ErrorText(int code);

// Opens a media file and reads its stream headers; null with the reason in `problem`.
InputPtr OpenInput(const std::filesystem::path& file, std::string& problem);
// Opens a decoder for the best stream of `type` in `input`; `streamIndex` receives the
// stream. Null with the reason in `problem` (no such stream, no decoder for its codec).
CodecPtr OpenDecoder(AVFormatContext& input, AVMediaType type, int& streamIndex, std::string& problem);

} // namespace engine::ffmpeg
