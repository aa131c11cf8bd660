#pragma once

#include "engine/base/log.h"

#include <fmt/format.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>

// What every fuzz target shares. Each defines LLVMFuzzerTestOneInput, and throws nothing but Error.
namespace tillside::fuzz {

// The input after its first byte, which targets use to choose what they feed.
struct Input {
    Input(const uint8_t* data, size_t size)
        : Choice(size > 0 ? data[0] : 0),
          Text(size > 0 ? std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1) : std::string_view()) {}

    uint8_t Choice;
    std::string_view Text;
};

// The log would cost more than the parsing; only an error is worth a look, and it is no failure by itself.
inline void SilenceLog() {
    static const LogCapture capture([](LogLevel, std::string_view) {});
}

// A broken promise is as much a find as a crash.
inline void Require(bool kept, std::string_view promise) {
    if (kept)
        return;
    fmt::print(stderr, "Broken: {}\n", promise);
    std::abort();
}

} // namespace tillside::fuzz
