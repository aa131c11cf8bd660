#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tillside {

inline constexpr std::size_t DefaultUnpackedLimit = std::size_t{64} << 20;

std::string Gzip(std::string_view bytes);

// Throws Error when the stream is damaged or cut short, or would unpack to more than `limit` bytes.
std::string Gunzip(std::string_view packed, std::size_t limit = DefaultUnpackedLimit);

} // namespace tillside
