#include "engine/video/video_file.h"

#include "engine/base/error.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <array>

namespace tillside {
namespace {

template <class T, void (*Free)(T**)>
struct FreeWith {
    void operator()(T* pointer) const { Free(&pointer); }
};
using CodecContext = std::unique_ptr<AVCodecContext, FreeWith<AVCodecContext, avcodec_free_context>>;
using FrameHolder = std::unique_ptr<AVFrame, FreeWith<AVFrame, av_frame_free>>;
using PacketHolder = std::unique_ptr<AVPacket, FreeWith<AVPacket, av_packet_free>>;
struct FreeScaler {
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};
using Scaler = std::unique_ptr<SwsContext, FreeScaler>;

std::string Describe(int code) {
    std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
    av_strerror(code, text.data(), text.size());
    return text.data();
}

// Bitmap pixels are 0xAARRGGBB words, which lie in memory as B, G, R, A.
constexpr AVPixelFormat BitmapFormat = AV_PIX_FMT_BGRA;

} // namespace

struct VideoReader::State {
    AVFormatContext* Format = nullptr;
    CodecContext Codec;
    FrameHolder Frame{av_frame_alloc()};
    PacketHolder Packet{av_packet_alloc()};
    Scaler Convert;
    int Stream = -1;
    double FrameSeconds = 0;
    bool Drained = false;

    ~State() { avformat_close_input(&Format); }
};

std::unique_ptr<VideoReader> VideoReader::Open(const std::string& path, std::string& error) {
    auto state = std::make_unique<State>();
    if (const int code = avformat_open_input(&state->Format, path.c_str(), nullptr, nullptr); code < 0) {
        error = Describe(code);
        return nullptr;
    }
    if (const int code = avformat_find_stream_info(state->Format, nullptr); code < 0) {
        error = Describe(code);
        return nullptr;
    }
    const AVCodec* codec = nullptr;
    state->Stream = av_find_best_stream(state->Format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (state->Stream < 0 || !codec) {
        error = "it holds no video that this build decodes";
        return nullptr;
    }
    const AVStream& stream = *state->Format->streams[state->Stream];
    state->Codec.reset(avcodec_alloc_context3(codec));
    if (const int code = avcodec_parameters_to_context(state->Codec.get(), stream.codecpar); code < 0) {
        error = Describe(code);
        return nullptr;
    }
    if (const int code = avcodec_open2(state->Codec.get(), codec, nullptr); code < 0) {
        error = Describe(code);
        return nullptr;
    }
    const AVCodecContext& context = *state->Codec;
    if (context.width <= 0 || context.height <= 0) {
        error = "its pictures have no size";
        return nullptr;
    }
    const AVRational rate = stream.avg_frame_rate.num > 0 ? stream.avg_frame_rate : stream.r_frame_rate;
    state->FrameSeconds = rate.num > 0 && rate.den > 0 ? av_q2d(av_inv_q(rate)) : 1.0 / 30;
    return std::unique_ptr<VideoReader>(new VideoReader(std::move(state)));
}

VideoReader::VideoReader(std::unique_ptr<State> state) : _state(std::move(state)) {}
VideoReader::~VideoReader() = default;

int VideoReader::GetWidth() const {
    return _state->Codec->width;
}
int VideoReader::GetHeight() const {
    return _state->Codec->height;
}
double VideoReader::GetFrameSeconds() const {
    return _state->FrameSeconds;
}

bool VideoReader::ReadNext(Bitmap& into) {
    State& state = *_state;
    for (;;) {
        const int received = avcodec_receive_frame(state.Codec.get(), state.Frame.get());
        if (received == 0)
            return Receive(into);
        if (received != AVERROR(EAGAIN) || state.Drained)
            return false;
        const int read = av_read_frame(state.Format, state.Packet.get());
        if (read < 0) {
            state.Drained = true;
            avcodec_send_packet(state.Codec.get(), nullptr);
            continue;
        }
        const bool ours = state.Packet->stream_index == state.Stream;
        const int sent = ours ? avcodec_send_packet(state.Codec.get(), state.Packet.get()) : 0;
        av_packet_unref(state.Packet.get());
        if (sent < 0 && sent != AVERROR(EAGAIN))
            return false;
    }
}

bool VideoReader::Receive(Bitmap& into) {
    State& state = *_state;
    const AVFrame& frame = *state.Frame;
    const int width = GetWidth();
    const int height = GetHeight();
    state.Convert.reset(sws_getCachedContext(state.Convert.release(), frame.width, frame.height,
                                             static_cast<AVPixelFormat>(frame.format), width, height, BitmapFormat,
                                             SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!state.Convert)
        return false;
    if (into.GetWidth() != width || into.GetHeight() != height)
        into = Bitmap(width, height);
    std::array<uint8_t*, 4> planes{reinterpret_cast<uint8_t*>(into.Row(0))};
    const std::array<int, 4> pitches{into.GetPitch()};
    sws_scale(state.Convert.get(), frame.data, frame.linesize, 0, frame.height, planes.data(), pitches.data());
    av_frame_unref(state.Frame.get());
    return true;
}

bool VideoReader::Rewind() {
    State& state = *_state;
    if (av_seek_frame(state.Format, state.Stream, 0, AVSEEK_FLAG_BACKWARD) < 0)
        return false;
    avcodec_flush_buffers(state.Codec.get());
    state.Drained = false;
    return true;
}

struct VideoWriter::State {
    AVFormatContext* Format = nullptr;
    CodecContext Codec;
    FrameHolder Frame{av_frame_alloc()};
    PacketHolder Packet{av_packet_alloc()};
    Scaler Convert;
    AVStream* Stream = nullptr;
    int64_t Next = 0;
    bool Open = false;

    ~State() {
        if (Format && Open && !(Format->oformat->flags & AVFMT_NOFILE))
            avio_closep(&Format->pb);
        avformat_free_context(Format);
    }
};

VideoWriter::VideoWriter(const std::string& path, int width, int height, int framesPerSecond)
    : _state(std::make_unique<State>()) {
    State& state = *_state;
    const auto check = [&](int code, std::string_view what) {
        if (code < 0)
            throw Error("Can't write the video {}: {} failed, {}", path, what, Describe(code));
    };
    check(avformat_alloc_output_context2(&state.Format, nullptr, "webm", path.c_str()), "opening");
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_VP9);
    if (!codec)
        throw Error("Can't write the video {}: this build has no VP9 encoder", path);
    state.Stream = avformat_new_stream(state.Format, nullptr);
    state.Codec.reset(avcodec_alloc_context3(codec));
    AVCodecContext& context = *state.Codec;
    context.width = width;
    context.height = height;
    context.pix_fmt = AV_PIX_FMT_YUV420P;
    context.time_base = {1, framesPerSecond};
    context.framerate = {framesPerSecond, 1};
    // A key picture at the start only: the clips are short and loop by rewinding.
    context.gop_size = 1000;
    if (state.Format->oformat->flags & AVFMT_GLOBALHEADER)
        context.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // Constant quality, tuned for flat drawn art rather than for speed.
    av_opt_set(context.priv_data, "crf", "34", 0);
    av_opt_set_int(context.priv_data, "b", 0, 0);
    av_opt_set(context.priv_data, "deadline", "good", 0);
    av_opt_set_int(context.priv_data, "cpu-used", 2, 0);
    check(avcodec_open2(&context, codec, nullptr), "starting the encoder");
    check(avcodec_parameters_from_context(state.Stream->codecpar, &context), "describing the stream");
    state.Stream->time_base = context.time_base;
    state.Stream->avg_frame_rate = context.framerate;
    check(avio_open(&state.Format->pb, path.c_str(), AVIO_FLAG_WRITE), "creating the file");
    state.Open = true;
    check(avformat_write_header(state.Format, nullptr), "writing the header");

    state.Frame->format = context.pix_fmt;
    state.Frame->width = width;
    state.Frame->height = height;
    check(av_frame_get_buffer(state.Frame.get(), 0), "making a picture");
    state.Convert.reset(sws_getContext(width, height, BitmapFormat, width, height, context.pix_fmt, SWS_BICUBIC,
                                       nullptr, nullptr, nullptr));
}

VideoWriter::~VideoWriter() = default;

void VideoWriter::Add(const Bitmap& picture) {
    State& state = *_state;
    if (picture.GetWidth() != state.Codec->width || picture.GetHeight() != state.Codec->height)
        throw Error("A picture of {} x {} doesn't fit a video of {} x {}", picture.GetWidth(), picture.GetHeight(),
                    state.Codec->width, state.Codec->height);
    if (av_frame_make_writable(state.Frame.get()) < 0)
        throw Error("Can't reuse the video's picture");
    const std::array<const uint8_t*, 4> planes{reinterpret_cast<const uint8_t*>(picture.Row(0))};
    const std::array<int, 4> pitches{picture.GetPitch()};
    sws_scale(state.Convert.get(), planes.data(), pitches.data(), 0, picture.GetHeight(), state.Frame->data,
              state.Frame->linesize);
    state.Frame->pts = state.Next++;
    if (const int code = avcodec_send_frame(state.Codec.get(), state.Frame.get()); code < 0)
        throw Error("Can't encode a picture: {}", Describe(code));
    Drain(false);
}

void VideoWriter::Finish() {
    State& state = *_state;
    avcodec_send_frame(state.Codec.get(), nullptr);
    Drain(true);
    if (const int code = av_write_trailer(state.Format); code < 0)
        throw Error("Can't finish the video: {}", Describe(code));
    avio_closep(&state.Format->pb);
    state.Open = false;
}

void VideoWriter::Drain(bool flush) {
    State& state = *_state;
    for (;;) {
        const int code = avcodec_receive_packet(state.Codec.get(), state.Packet.get());
        if (code == AVERROR(EAGAIN) || (flush && code == AVERROR_EOF))
            return;
        if (code < 0)
            throw Error("Can't encode a picture: {}", Describe(code));
        av_packet_rescale_ts(state.Packet.get(), state.Codec->time_base, state.Stream->time_base);
        state.Packet->stream_index = state.Stream->index;
        if (const int written = av_interleaved_write_frame(state.Format, state.Packet.get()); written < 0)
            throw Error("Can't write a picture: {}", Describe(written));
    }
}

} // namespace tillside
