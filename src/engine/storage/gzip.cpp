/*
 * Packs and unpacks gzip texts in memory with zlib. Packing reserves the largest possible output
 * and finishes in one step, on a stream that is reset between texts; unpacking cannot know its
 * size beforehand, so it gathers chunk after chunk under a limit.
 */
#include "engine/storage/gzip.h"

#include "engine/base/error.h"
#include "engine/base/scope_exit.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <limits>
#include <utility>

namespace tillside {
namespace {

// zlib's way of asking for the gzip wrapper around its largest window.
constexpr int GzipWindowBits = MAX_WBITS + 16;
constexpr int DefaultMemoryLevel = 8;
constexpr std::size_t ChunkBytes = 16'384;

z_stream StreamOver(std::string_view input) {
    // zlib counts input in a uInt, so the cast below would cut a greater length short.
    if (input.size() > std::numeric_limits<uInt>::max())
        throw Error("{} bytes are too many for gzip", input.size());
    // The fields left out become zero, and null allocators make zlib use its own.
    return {.next_in = reinterpret_cast<const Bytef*>(input.data()), .avail_in = static_cast<uInt>(input.size())};
}

// Steps the stream to its end and gathers what comes out.
std::string Drain(z_stream& stream, int (*step)(z_stream*, int), int flush, std::size_t limit) {
    std::string output;
    std::array<char, ChunkBytes> chunk{};
    for (int result = Z_OK; result != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = ChunkBytes;
        result = step(&stream, flush);
        // Input that ends early leaves inflate unable to go on, which it reports as Z_BUF_ERROR,
        // often with no message. Stopping here keeps the loop from turning forever.
        if (result != Z_OK && result != Z_STREAM_END)
            throw Error("The gzip stream is damaged: {}", stream.msg ? stream.msg : "it ends too soon");
        output.append(chunk.data(), ChunkBytes - stream.avail_out);
        // Checked after each chunk, so that a small input that unpacks to a huge text is stopped
        // at most 16,384 bytes past the limit.
        if (output.size() > limit)
            throw Error("The gzip stream unpacks to more than {} bytes", limit);
    }
    return output;
}

} // namespace

GzipStream::GzipStream() : _stream(std::make_unique<z_stream>()) {
    if (deflateInit2(_stream.get(), Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, DefaultMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        throw Error("gzip has no memory for a stream");
}

GzipStream::~GzipStream() {
    deflateEnd(_stream.get());
}

std::string GzipStream::Pack(std::string_view bytes) {
    z_stream& stream = *_stream;
    // Also after a pack that failed half way.
    if (std::exchange(_used, true))
        deflateReset(&stream);
    // Only the input fields are taken over, since copying the whole struct would lose the packing
    // state that the stream holds.
    const z_stream input = StreamOver(bytes);
    stream.next_in = input.next_in;
    stream.avail_in = input.avail_in;
    // Room for the most that the input can become, so that one step packs all of it.
    std::string output(deflateBound(&stream, stream.avail_in), '\0');
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = static_cast<uInt>(output.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
        throw Error("gzip could not pack {} bytes", bytes.size());
    // total_out counts from the last reset, so it is this text's packed length alone.
    output.resize(stream.total_out);
    return output;
}

std::string Gzip(std::string_view bytes) {
    return GzipStream().Pack(bytes);
}

std::string Gunzip(std::string_view packed, std::size_t limit) {
    z_stream stream = StreamOver(packed);
    inflateInit2(&stream, GzipWindowBits);
    const ScopeExit end([&] { inflateEnd(&stream); });
    return Drain(stream, inflate, Z_NO_FLUSH, limit);
}

} // namespace tillside
