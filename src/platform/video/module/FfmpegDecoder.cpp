// The video module: clips decoded with FFmpeg's libraries. It is a library of its own, loaded on
// first use, so that a start of the program that shows no clip pays nothing for them.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <cstdio>
#include <cstring>

#include "platform/video/VideoDecoder.h"

namespace {

using platform::video::VideoFrame;

// Feeds packets of one stream to a codec and turns the pictures that come out into RGBA. Open must
// succeed before any other method is called, since they use the format and the codec unchecked.
class FfmpegDecoder final : public platform::video::VideoDecoder {
public:
    // The free functions accept null, so a decoder whose Open failed halfway is released the same
    // way.
    ~FfmpegDecoder() override {
        sws_freeContext(scaler);
        av_frame_free(&picture);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }

    bool Open(const char* file, std::string& error) {
        if (avformat_open_input(&format, file, nullptr, nullptr) < 0)
            return Fail(error, "cannot open the clip");
        if (avformat_find_stream_info(format, nullptr) < 0)
            return Fail(error, "cannot read the clip's streams");
        const AVCodec* decoder = nullptr;
        stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
        if (stream < 0 || !decoder)
            return Fail(error, "the clip has no picture stream");
        codec = avcodec_alloc_context3(decoder);
        if (!codec || avcodec_parameters_to_context(codec, format->streams[stream]->codecpar) < 0 ||
            avcodec_open2(codec, decoder, nullptr) < 0)
            return Fail(error, "cannot open the clip's decoder");
        // At the limit of 4096 by 4096, one RGBA picture takes 67,108,864 bytes.
        if (codec->width <= 0 || codec->height <= 0 || codec->width > 4096 || codec->height > 4096)
            return Fail(error, "the clip's pictures have no usable size");
        picture = av_frame_alloc();
        packet = av_packet_alloc();
        // Seconds per timestamp unit: a base of 1/25 gives 0.04, so timestamp 50 is 2 seconds.
        timeBase = av_q2d(format->streams[stream]->time_base);
        return picture && packet;
    }

    int width() const override { return codec->width; }
    int height() const override { return codec->height; }
    double duration() const override {
        // The container counts in millionths of a second, so 2,500,000 is 2.5. An unknown duration
        // is a negative marker and gives 0.
        return format->duration > 0 ? static_cast<double>(format->duration) / AV_TIME_BASE : 0;
    }

    bool Next(VideoFrame& frame) override {
        for (;;) {
            // Asks for a picture before reading on, because one packet may yield several pictures
            // or none yet.
            const int got = avcodec_receive_frame(codec, picture);
            if (got == 0)
                return Convert(frame);
            if (got != AVERROR(EAGAIN))
                return false;  // the end, or a damaged stream
            // At the end no more input can come, so a codec that still asks for some must not keep
            // the loop going.
            if (draining)
                return false;
            if (av_read_frame(format, packet) < 0) {
                draining = true;
                // The null packet tells the codec that the input is over. It then gives out the
                // pictures it was still holding back, which would otherwise be lost.
                avcodec_send_packet(codec, nullptr);
                continue;
            }
            // Packets of other streams, such as sound, are read and dropped.
            if (packet->stream_index == stream)
                avcodec_send_packet(codec, packet);
            av_packet_unref(packet);
        }
    }

    bool Rewind() override {
        draining = false;
        if (av_seek_frame(format, stream, 0, AVSEEK_FLAG_BACKWARD) < 0)
            return false;
        // Without the flush a codec that has reached its end would keep reporting it, and pictures
        // from before the seek could still come out.
        avcodec_flush_buffers(codec);
        return true;
    }

private:
    static bool Fail(std::string& error, const char* why) {
        error = why;
        return false;
    }

    bool Convert(VideoFrame& frame) {
        const int w = picture->width, h = picture->height;
        // Returns the same scaler while size and format hold, and replaces it when the stream
        // changes either.
        scaler = sws_getCachedContext(scaler, w, h, static_cast<AVPixelFormat>(picture->format), w, h, AV_PIX_FMT_RGBA,
                                      SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler)
            return false;
        frame.width = w;
        frame.height = h;
        // The cast comes first so that the product is computed in the wider type. A 1920 by 1080
        // picture needs 8,294,400 bytes.
        frame.rgba.resize(static_cast<std::size_t>(w) * h * 4);
        std::uint8_t* planes[4] = {frame.rgba.data(), nullptr, nullptr, nullptr};
        // RGBA is packed in one plane, and its rows follow each other without padding, 7680 bytes
        // each at a width of 1920.
        int strides[4] = {w * 4, 0, 0, 0};
        sws_scale(scaler, picture->data, picture->linesize, 0, h, planes, strides);
        const std::int64_t pts = picture->best_effort_timestamp != AV_NOPTS_VALUE ? picture->best_effort_timestamp : 0;
        const std::int64_t start =
            format->streams[stream]->start_time != AV_NOPTS_VALUE ? format->streams[stream]->start_time : 0;
        // Times count from the stream's own start: with a base of 1/90000, a start of 9000 and a
        // timestamp of 12600, the picture is due at 0.04 seconds.
        frame.time = static_cast<double>(pts - start) * timeBase;
        av_frame_unref(picture);
        return true;
    }

    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVFrame* picture = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;
    int stream = -1;
    double timeBase = 0;
    bool draining = false;
};

}  // namespace

// C linkage keeps the name unmangled and the visibility exports it, so the loader finds it by
// kVideoModuleEntry; the two names must stay equal. On success the caller owns the decoder.
extern "C" __attribute__((visibility("default"))) platform::video::VideoDecoder* gorpy_video_open(
    const char* file, char* error, std::size_t errorSize) {
    av_log_set_level(AV_LOG_QUIET);
    auto decoder = std::make_unique<FfmpegDecoder>();
    std::string why;
    if (!decoder->Open(file, why)) {
        // Cuts a longer reason to the caller's buffer and still terminates it.
        std::snprintf(error, errorSize, "%s", why.c_str());
        return nullptr;
    }
    return decoder.release();
}
