#pragma once

#include <string>
#include <string_view>

namespace tillside {

// The SHA-256 digest as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

// 256 bits that nobody can guess, as 64 lower-case hexadecimal digits.
std::string SecureRandomToken();

} // namespace tillside
