/*
 * Decodes video files into bitmaps and encodes bitmaps into VP9 files, through FFmpeg libraries
 * that are opened at run time. Every FFmpeg call goes through the one table that Av() returns, so
 * GetMissing must be found empty before a reader's or writer's State is made. Reading pulls
 * packets from the container, feeds them to the decoder and converts each picture to the bitmap's
 * pixel layout. Writing runs the other way: convert, encode, then hand the packets to the
 * container, with Finish as the last call. Each State owns its FFmpeg objects and releases them on
 * every exit, including early returns and exceptions.
 */
#include "engine/video/video_file.h"

#include "engine/base/error.h"
#include "engine/platform/opened_libraries.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <array>
#include <atomic>
#include <chrono>
#include <future>

namespace tillside {
namespace {

// The video libraries bring some fifty more that a game showing no video would map and relocate for nothing, so they
// are opened at the first video, and what is called of them is reached through this table.
#define TILLSIDE_VIDEO_CALLS(CALL)                                                                                     \
    CALL(Util, av_strerror)                                                                                            \
    CALL(Util, av_log_set_level)                                                                                       \
    CALL(Util, av_frame_alloc)                                                                                         \
    CALL(Util, av_frame_free)                                                                                          \
    CALL(Util, av_frame_unref)                                                                                         \
    CALL(Util, av_frame_get_buffer)                                                                                    \
    CALL(Util, av_frame_make_writable)                                                                                 \
    CALL(Util, av_opt_set)                                                                                             \
    CALL(Util, av_opt_set_int)                                                                                         \
    CALL(Scale, sws_getContext)                                                                                        \
    CALL(Scale, sws_getCachedContext)                                                                                  \
    CALL(Scale, sws_scale)                                                                                             \
    CALL(Scale, sws_freeContext)                                                                                       \
    CALL(Codec, av_packet_alloc)                                                                                       \
    CALL(Codec, av_packet_free)                                                                                        \
    CALL(Codec, av_packet_unref)                                                                                       \
    CALL(Codec, av_packet_rescale_ts)                                                                                  \
    CALL(Codec, avcodec_alloc_context3)                                                                                \
    CALL(Codec, avcodec_free_context)                                                                                  \
    CALL(Codec, avcodec_parameters_to_context)                                                                         \
    CALL(Codec, avcodec_parameters_from_context)                                                                       \
    CALL(Codec, avcodec_open2)                                                                                         \
    CALL(Codec, avcodec_find_encoder)                                                                                  \
    CALL(Codec, avcodec_send_packet)                                                                                   \
    CALL(Codec, avcodec_receive_frame)                                                                                 \
    CALL(Codec, avcodec_send_frame)                                                                                    \
    CALL(Codec, avcodec_receive_packet)                                                                                \
    CALL(Codec, avcodec_flush_buffers)                                                                                 \
    CALL(Format, avformat_open_input)                                                                                  \
    CALL(Format, avformat_find_stream_info)                                                                            \
    CALL(Format, avformat_close_input)                                                                                 \
    CALL(Format, av_find_best_stream)                                                                                  \
    CALL(Format, av_read_frame)                                                                                        \
    CALL(Format, av_seek_frame)                                                                                        \
    CALL(Format, avformat_alloc_output_context2)                                                                       \
    CALL(Format, avformat_new_stream)                                                                                  \
    CALL(Format, avformat_write_header)                                                                                \
    CALL(Format, av_interleaved_write_frame)                                                                           \
    CALL(Format, av_write_trailer)                                                                                     \
    CALL(Format, avformat_free_context)                                                                                \
    CALL(Format, avio_open)                                                                                            \
    CALL(Format, avio_closep)

// By the major versions that the headers are of, since the calls' shapes are theirs.
#define TILLSIDE_SONAME(name, major) "lib" name ".so." AV_STRINGIFY(major)

// Set once the libraries are open, or known not to serve.
std::atomic<bool> librariesOpened = false;

// Holds one function pointer for each entry of the call list. Each has the type that the FFmpeg
// headers declare, taken with decltype, which needs no linking against the function itself. A
// pointer stays null until OpenAll finds it, so nothing may be called through the table while
// GetMissing reports something.
struct VideoLibrary : OpenedLibraries {
#define TILLSIDE_DECLARE(library, name) decltype(&::name) name = nullptr;
    TILLSIDE_VIDEO_CALLS(TILLSIDE_DECLARE)
#undef TILLSIDE_DECLARE

    VideoLibrary() : OpenedLibraries("the video libraries") {
        OpenAll();
        // Set whether or not the opening succeeded: it tells that the attempt is over, and
        // GetMissing tells how it went. The release store pairs with the acquire load in
        // AreLibrariesReady.
        librariesOpened.store(true, std::memory_order_release);
    }

    // The locals bear the names in the first column of the call list, because TILLSIDE_FIND passes
    // that column on as a variable. For example, CALL(Scale, sws_scale) becomes Find(Scale,
    // "sws_scale", sws_scale), which looks in the handle named Scale. Renaming a local means
    // renaming its column entries too.
    void OpenAll() {
        // In the order they stand on one another.
        void* const Util = Open(TILLSIDE_SONAME("avutil", LIBAVUTIL_VERSION_MAJOR));
        void* const Scale = Open(TILLSIDE_SONAME("swscale", LIBSWSCALE_VERSION_MAJOR));
        void* const Codec = Open(TILLSIDE_SONAME("avcodec", LIBAVCODEC_VERSION_MAJOR));
        void* const Format = Open(TILLSIDE_SONAME("avformat", LIBAVFORMAT_VERSION_MAJOR));
        // With a library missing, no function is looked up and the whole table stays null, even
        // for the libraries that did open.
        if (!GetMissing().empty())
            return;
#define TILLSIDE_FIND(library, name) Find(library, #name, name);
        TILLSIDE_VIDEO_CALLS(TILLSIDE_FIND)
#undef TILLSIDE_FIND
        // A video that fails says why in the game's log, once; the libraries' own lines on the standard error, such
        // as each refused connection of a film streamed from a host that isn't there, would only repeat it.
        if (GetMissing().empty())
            av_log_set_level(AV_LOG_QUIET);
    }
};

// Opened on the first call, by whichever thread makes it; one that calls meanwhile waits for it.
const VideoLibrary& Av() {
    // A function-local static is built once, and the language makes other threads wait while that
    // happens. A failed opening is therefore kept as well, and isn't tried again in this run.
    static const VideoLibrary library;
    return library;
}

// FFmpeg's free functions for codecs, frames and packets take the address of a pointer and set it
// to null. Here that is the deleter's own parameter, since unique_ptr passes the pointer by value.
struct FreeCodec {
    void operator()(AVCodecContext* codec) const { Av().avcodec_free_context(&codec); }
};
struct FreeFrame {
    void operator()(AVFrame* frame) const { Av().av_frame_free(&frame); }
};
struct FreePacket {
    void operator()(AVPacket* packet) const { Av().av_packet_free(&packet); }
};
using CodecContext = std::unique_ptr<AVCodecContext, FreeCodec>;
using FrameHolder = std::unique_ptr<AVFrame, FreeFrame>;
using PacketHolder = std::unique_ptr<AVPacket, FreePacket>;
// Unlike the three above, sws_freeContext takes the pointer itself.
struct FreeScaler {
    void operator()(SwsContext* scaler) const { Av().sws_freeContext(scaler); }
};
using Scaler = std::unique_ptr<SwsContext, FreeScaler>;

// Turns a negative FFmpeg code into text. The buffer is local, so the return copies it into a
// string; an unknown code still gives a general message.
std::string Describe(int code) {
    std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
    Av().av_strerror(code, text.data(), text.size());
    return text.data();
}

// Bitmap pixels are 0xAARRGGBB words, which lie in memory as B, G, R, A.
constexpr AVPixelFormat BitmapFormat = AV_PIX_FMT_BGRA;

} // namespace

// What one open file needs. The frame and the packet are allocated through Av() as the State is
// made, so the libraries must already be open by then. Format starts as null, which
// avformat_close_input accepts, so a State can be dropped at any stage of Open.
struct VideoReader::State {
    AVFormatContext* Format = nullptr;
    CodecContext Codec;
    FrameHolder Frame{Av().av_frame_alloc()};
    PacketHolder Packet{Av().av_packet_alloc()};
    Scaler Convert;
    int Stream = -1;
    double FrameSeconds = 0;
    // Set once the decoder has been told that no more packets come; Rewind clears it.
    bool Drained = false;

    ~State() { Av().avformat_close_input(&Format); }
};

std::string VideoReader::OpenLibraries() {
    return Av().GetMissing();
}

bool VideoReader::AreLibrariesReady() {
    if (librariesOpened.load(std::memory_order_acquire))
        return true;
    // The future is static because one from std::async waits in its destructor for the task: as a
    // temporary it would hold up the calling frame for the whole opening. Later calls find the
    // same future and only poll it, with a wait of zero seconds.
    static const std::future<void> opening = std::async(std::launch::async, [] { Av(); });
    return opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Each step needs the one before: the container, its stream details, the best video stream, then a
// decoder set up from that stream. Any failure fills `error` and returns null, and the State's
// destructor releases what had been made so far.
std::unique_ptr<VideoReader> VideoReader::Open(const std::string& path, std::string& error) {
    // This has to come before the State, whose members already call through the table.
    if (!Av().GetMissing().empty()) {
        error = Av().GetMissing();
        return nullptr;
    }
    auto state = std::make_unique<State>();
    if (const int code = Av().avformat_open_input(&state->Format, path.c_str(), nullptr, nullptr); code < 0) {
        error = Describe(code);
        return nullptr;
    }
    if (const int code = Av().avformat_find_stream_info(state->Format, nullptr); code < 0) {
        error = Describe(code);
        return nullptr;
    }
    const AVCodec* codec = nullptr;
    // Also picks the decoder. The two -1 arguments leave the choice of stream free and tie it to
    // no other stream.
    state->Stream = Av().av_find_best_stream(state->Format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (state->Stream < 0 || !codec) {
        error = "it holds no video that this build decodes";
        return nullptr;
    }
    const AVStream& stream = *state->Format->streams[state->Stream];
    state->Codec.reset(Av().avcodec_alloc_context3(codec));
    // Copies the size, the pixel format and the codec's set-up data from the container into the
    // decoder. It has to happen before avcodec_open2, which reads them.
    if (const int code = Av().avcodec_parameters_to_context(state->Codec.get(), stream.codecpar); code < 0) {
        error = Describe(code);
        return nullptr;
    }
    if (const int code = Av().avcodec_open2(state->Codec.get(), codec, nullptr); code < 0) {
        error = Describe(code);
        return nullptr;
    }
    const AVCodecContext& context = *state->Codec;
    if (context.width <= 0 || context.height <= 0) {
        error = "its pictures have no size";
        return nullptr;
    }
    // Prefers the average rate and takes r_frame_rate when the average is unknown, which shows as
    // a numerator of 0. The duration is the inverse: 30000/1001 pictures a second give 1001/30000,
    // about 0.0334 seconds. If neither rate is usable, 1/30 of a second stands in, which also
    // avoids a division by zero.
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

// Asks the decoder for a picture first and feeds it a packet only when it wants more. One packet
// needn't give one picture: a decoder may hold several back to put them in order, so the loop goes
// round until a picture comes out or nothing more can.
bool VideoReader::ReadNext(Bitmap& into) {
    State& state = *_state;
    for (;;) {
        const int received = Av().avcodec_receive_frame(state.Codec.get(), state.Frame.get());
        if (received == 0)
            return Receive(into);
        // EAGAIN means that the decoder wants input. Once drained there is none to give, so the
        // loop ends here, as it does on the end of the stream and on real errors.
        if (received != AVERROR(EAGAIN) || state.Drained)
            return false;
        const int read = Av().av_read_frame(state.Format, state.Packet.get());
        // A read error is treated like the end of the file. The null packet puts the decoder into
        // draining, so the pictures it still holds come out on the next rounds before ReadNext
        // returns false.
        if (read < 0) {
            state.Drained = true;
            Av().avcodec_send_packet(state.Codec.get(), nullptr);
            continue;
        }
        // A container may mix in sound or other streams; their packets are skipped and count as
        // sent.
        const bool ours = state.Packet->stream_index == state.Stream;
        const int sent = ours ? Av().avcodec_send_packet(state.Codec.get(), state.Packet.get()) : 0;
        // av_read_frame hands over a reference with each packet, so it is dropped whether or not
        // the packet was used. The decoder keeps a reference of its own to what it was sent.
        Av().av_packet_unref(state.Packet.get());
        if (sent < 0 && sent != AVERROR(EAGAIN))
            return false;
    }
}

// Converts the decoded frame into `into`, scaling it if its size differs from the one GetWidth and
// GetHeight give. ReadNext calls it right after a frame has arrived in state.Frame.
bool VideoReader::Receive(Bitmap& into) {
    State& state = *_state;
    const AVFrame& frame = *state.Frame;
    const int width = GetWidth();
    const int height = GetHeight();
    // sws_getCachedContext returns the old scaler if size and format still match, and otherwise
    // frees it and makes another. It takes over the old pointer either way, hence release: with
    // get, reset would free a scaler that FFmpeg had already freed.
    state.Convert.reset(Av().sws_getCachedContext(state.Convert.release(), frame.width, frame.height,
                                                  static_cast<AVPixelFormat>(frame.format), width, height, BitmapFormat,
                                                  SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!state.Convert)
        return false;
    if (into.GetWidth() != width || into.GetHeight() != height)
        into = Bitmap(width, height);
    // BGRA is packed into one plane, so only the first pointer and pitch are set and the other
    // three stay zero. The pitch is passed on because rows may be longer in memory than their
    // pixels.
    std::array<uint8_t*, 4> planes{reinterpret_cast<uint8_t*>(into.Row(0))};
    const std::array<int, 4> pitches{into.GetPitch()};
    Av().sws_scale(state.Convert.get(), frame.data, frame.linesize, 0, frame.height, planes.data(), pitches.data());
    Av().av_frame_unref(state.Frame.get());
    return true;
}

// Seeks to the key picture at or before timestamp 0. If the seek fails, the decoder and Drained
// are left as they were.
bool VideoReader::Rewind() {
    State& state = *_state;
    if (Av().av_seek_frame(state.Format, state.Stream, 0, AVSEEK_FLAG_BACKWARD) < 0)
        return false;
    // Drops the pictures left from the old position and takes the decoder out of draining; without
    // it, a decoder that had reached the end would accept no more packets.
    Av().avcodec_flush_buffers(state.Codec.get());
    state.Drained = false;
    return true;
}

// Format owns Stream, so Stream is not freed on its own. Next is the number of the next picture
// and serves as its timestamp.
struct VideoWriter::State {
    AVFormatContext* Format = nullptr;
    CodecContext Codec;
    FrameHolder Frame{Av().av_frame_alloc()};
    PacketHolder Packet{Av().av_packet_alloc()};
    Scaler Convert;
    AVStream* Stream = nullptr;
    int64_t Next = 0;
    // True only between a successful avio_open and Finish, so that the destructor closes the file
    // just when it is still open.
    bool Open = false;

    ~State() {
        if (Format && Open && !(Format->oformat->flags & AVFMT_NOFILE))
            Av().avio_closep(&Format->pb);
        Av().avformat_free_context(Format);
    }
};

// The order matters: the encoder's settings precede avcodec_open2, the stream's description
// follows it, and the header is written once the stream is described and the file open. If a step
// throws, _state is already a complete member and its destructor cleans up.
VideoWriter::VideoWriter(const std::string& path, int width, int height, int framesPerSecond) {
    if (!Av().GetMissing().empty())
        throw Error("Can't write the video {}: {}", path, Av().GetMissing());
    _state = std::make_unique<State>();
    State& state = *_state;
    const auto check = [&](int code, std::string_view what) {
        if (code < 0)
            throw Error("Can't write the video {}: {} failed, {}", path, what, Describe(code));
    };
    check(Av().avformat_alloc_output_context2(&state.Format, nullptr, "webm", path.c_str()), "opening");
    const AVCodec* codec = Av().avcodec_find_encoder(AV_CODEC_ID_VP9);
    if (!codec)
        throw Error("Can't write the video {}: this build has no VP9 encoder", path);
    state.Stream = Av().avformat_new_stream(state.Format, nullptr);
    state.Codec.reset(Av().avcodec_alloc_context3(codec));
    AVCodecContext& context = *state.Codec;
    context.width = width;
    context.height = height;
    context.pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick is one picture, so timestamps simply count: at 25 pictures a second, picture 50 is
    // due at 2 seconds.
    context.time_base = {1, framesPerSecond};
    context.framerate = {framesPerSecond, 1};
    // A key picture at the start only: the clips are short and loop by rewinding.
    context.gop_size = 1000;
    // Such containers keep the codec's set-up data in their own header rather than in the packets,
    // and the encoder must know that before it is opened.
    if (state.Format->oformat->flags & AVFMT_GLOBALHEADER)
        context.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // Constant quality, tuned for flat drawn art rather than for speed.
    Av().av_opt_set(context.priv_data, "crf", "34", 0);
    // libvpx takes crf as the sole measure of quality only when the bitrate is 0; with a positive
    // bitrate it would act as a limit within that rate.
    Av().av_opt_set_int(context.priv_data, "b", 0, 0);
    Av().av_opt_set(context.priv_data, "deadline", "good", 0);
    Av().av_opt_set_int(context.priv_data, "cpu-used", 2, 0);
    check(Av().avcodec_open2(&context, codec, nullptr), "starting the encoder");
    // Done after opening, because the encoder may only then have produced the set-up data that
    // goes into the header.
    check(Av().avcodec_parameters_from_context(state.Stream->codecpar, &context), "describing the stream");
    state.Stream->time_base = context.time_base;
    state.Stream->avg_frame_rate = context.framerate;
    check(Av().avio_open(&state.Format->pb, path.c_str(), AVIO_FLAG_WRITE), "creating the file");
    state.Open = true;
    check(Av().avformat_write_header(state.Format, nullptr), "writing the header");

    // av_frame_get_buffer works out its allocation from these three fields, so they have to be set
    // first. The one frame is then reused for every picture.
    state.Frame->format = context.pix_fmt;
    state.Frame->width = width;
    state.Frame->height = height;
    check(Av().av_frame_get_buffer(state.Frame.get(), 0), "making a picture");
    state.Convert.reset(Av().sws_getContext(width, height, BitmapFormat, width, height, context.pix_fmt, SWS_BICUBIC,
                                            nullptr, nullptr, nullptr));
}

VideoWriter::~VideoWriter() = default;

// Converts the picture to the encoder's format, numbers it and sends it. The size must match
// exactly, as the scaler was made for one size and reads that many rows from the bitmap.
void VideoWriter::Add(const Bitmap& picture) {
    State& state = *_state;
    if (picture.GetWidth() != state.Codec->width || picture.GetHeight() != state.Codec->height)
        throw Error("A picture of {} x {} doesn't fit a video of {} x {}", picture.GetWidth(), picture.GetHeight(),
                    state.Codec->width, state.Codec->height);
    // The encoder may still hold a reference to the pixels of an earlier picture. In that case
    // this gives the frame a buffer of its own, so the scaler doesn't paint over a picture waiting
    // to be encoded.
    if (Av().av_frame_make_writable(state.Frame.get()) < 0)
        throw Error("Can't reuse the video's picture");
    const std::array<const uint8_t*, 4> planes{reinterpret_cast<const uint8_t*>(picture.Row(0))};
    const std::array<int, 4> pitches{picture.GetPitch()};
    Av().sws_scale(state.Convert.get(), planes.data(), pitches.data(), 0, picture.GetHeight(), state.Frame->data,
                   state.Frame->linesize);
    state.Frame->pts = state.Next++;
    if (const int code = Av().avcodec_send_frame(state.Codec.get(), state.Frame.get()); code < 0)
        throw Error("Can't encode a picture: {}", Describe(code));
    // Taking out the finished packets after each picture keeps the encoder ready to accept the
    // next one.
    Drain(false);
}

// The null frame tells the encoder that no more pictures come, and Drain then collects all it held
// back. The trailer has to follow the last packet. Afterwards the encoder takes no more pictures,
// so a later Add throws. The destructor does none of this: without Finish, the file gets no
// trailer.
void VideoWriter::Finish() {
    State& state = *_state;
    Av().avcodec_send_frame(state.Codec.get(), nullptr);
    Drain(true);
    if (const int code = Av().av_write_trailer(state.Format); code < 0)
        throw Error("Can't finish the video: {}", Describe(code));
    Av().avio_closep(&state.Format->pb);
    state.Open = false;
}

// Moves the finished packets from the encoder to the container. EAGAIN means that the encoder
// wants more pictures, which ends an ordinary call; the end of the stream is expected only when
// flushing and counts as an error otherwise.
void VideoWriter::Drain(bool flush) {
    State& state = *_state;
    for (;;) {
        const int code = Av().avcodec_receive_packet(state.Codec.get(), state.Packet.get());
        if (code == AVERROR(EAGAIN) || (flush && code == AVERROR_EOF))
            return;
        if (code < 0)
            throw Error("Can't encode a picture: {}", Describe(code));
        // The muxer may have replaced the stream's time base when it wrote the header. If it
        // counts in milliseconds, picture 3 at 25 a second goes from 3 to 120.
        Av().av_packet_rescale_ts(state.Packet.get(), state.Codec->time_base, state.Stream->time_base);
        state.Packet->stream_index = state.Stream->index;
        // This call takes over the packet's reference and leaves the packet blank, so it is ready
        // for the next round without an unref.
        if (const int written = Av().av_interleaved_write_frame(state.Format, state.Packet.get()); written < 0)
            throw Error("Can't write a picture: {}", Describe(written));
    }
}

} // namespace tillside
