#include "engine/storage/crypto.h"

#include "engine/base/error.h"

#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>

namespace tillside {
namespace {

using Bits256 = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

std::string ToHex(const Bits256& bytes) {
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes)
        text += {Digits[byte / 16], Digits[byte % 16]};
    return text;
}

} // namespace

std::string Sha256Hex(std::string_view bytes) {
    Bits256 digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return ToHex(digest);
}

std::string SecureRandomToken() {
    Bits256 bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
        throw Error("The system gives no secure random numbers");
    return ToHex(bytes);
}

} // namespace tillside
