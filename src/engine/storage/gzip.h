#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

struct z_stream_s;

namespace tillside {

inline constexpr std::size_t DefaultUnpackedLimit = std::size_t{64} << 20;

// Packs one text after another, keeping the stream's state and tables from one to the next, which a new stream would
// allocate and clear again. Each is packed as Gzip packs it, to the byte.
class GzipStream {
public:
    GzipStream();
    ~GzipStream();
    GzipStream(const GzipStream&) = delete;
    GzipStream& operator=(const GzipStream&) = delete;

    std::string Pack(std::string_view bytes);

private:
    std::unique_ptr<z_stream_s> _stream;
    bool _used = false;
};

std::string Gzip(std::string_view bytes);

// Throws Error when the stream is damaged or cut short, or would unpack to more than `limit` bytes.
std::string Gunzip(std::string_view packed, std::size_t limit = DefaultUnpackedLimit);

} // namespace tillside
