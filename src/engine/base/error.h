#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace tillside {

// A failure with a sentence that says what went wrong.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...))) {}
};

// A class's name as it is written, without the namespace.
std::string TypeName(const std::type_info& type);

} // namespace tillside
