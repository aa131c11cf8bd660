#include "engine/base/numbers.h"

#include "engine/base/strings.h"

#include <charconv>
#include <cmath>

namespace tillside {

int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T value{};
    const char* const end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, value);
    if (failure != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

template std::optional<int> ParseNumber(std::string_view);
template std::optional<long> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);
template std::optional<double> ParseNumber(std::string_view);

} // namespace tillside
