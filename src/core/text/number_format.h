#pragma once

#include <string>
#include <string_view>

namespace tillside {

// Writes a number with "." as its point. "F1" asks for exactly one decimal and "0.##" for up to two; "F0", "0", "0.#",
// "0.0#" and the like follow. The value is taken to 15 significant digits and then rounded half away from zero, so
// 1.005 gives "1.01" although the double lies just below it.
std::string FormatNumber(double value, std::string_view format);

} // namespace tillside
