/*
 * Opens FFmpeg inputs and decoders and turns failures into readable text. OpenInput comes first,
 * and its context is then passed to OpenDecoder. Both return null after filling `problem`, and
 * leave `problem` untouched on success.
 */
#include "engine/video/FFmpegHandles.h"

namespace engine::ffmpeg {

std::string ErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

InputPtr OpenInput(const std::filesystem::path& file, std::string& problem) {
    AVFormatContext* raw = nullptr;
    if (int result = avformat_open_input(&raw, file.string().c_str(), nullptr, nullptr); result < 0) {
        problem = ErrorText(result); // FFmpeg has freed the context itself
        return nullptr;
    }
    // Ownership starts only once the open has succeeded; from here an early return closes the
    // file.
    InputPtr input(raw);
    if (int result = avformat_find_stream_info(input.get(), nullptr); result < 0) {
        problem = ErrorText(result);
        return nullptr;
    }
    return input;
}

CodecPtr OpenDecoder(AVFormatContext& input, AVMediaType type, int& streamIndex, std::string& problem) {
    const AVCodec* codec = nullptr;
    streamIndex = av_find_best_stream(&input, type, -1, -1, &codec, 0);
    if (streamIndex < 0) {
        problem = std::string("no ") + av_get_media_type_string(type) + " stream";
        return nullptr;
    }
    if (!codec) {
        problem = "no decoder for its codec";
        return nullptr;
    }
    CodecPtr context(avcodec_alloc_context3(codec));
    if (!context) {
        problem = "out of memory";
        return nullptr;
    }
    // The stream's parameters must be in the context before avcodec_open2, since many decoders
    // need the size or extra data they carry.
    int result = avcodec_parameters_to_context(context.get(), input.streams[streamIndex]->codecpar);
    if (result >= 0) result = avcodec_open2(context.get(), codec, nullptr);
    if (result < 0) {
        problem = ErrorText(result);
        return nullptr;
    }
    return context;
}

} // namespace engine::ffmpeg
