#pragma once

#include <string_view>

namespace tillside {

// The version of this build, as "major.minor.patch".
std::string_view ApplicationVersion();

} // namespace tillside
