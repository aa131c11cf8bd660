/*
 * Turns 32 bytes into 64 hexadecimal digits, the bytes being either the SHA-256 digest of a text
 * or fresh random ones from the kernel. Both ways end in the same encoder, and no state is kept
 * between calls.
 */
#include "engine/storage/crypto.h"

#include "engine/base/error.h"

#include <nettle/sha2.h>
#include <sys/random.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace tillside {
namespace {

using Bits256 = std::array<unsigned char, SHA256_DIGEST_SIZE>;

std::string ToHex(const Bits256& bytes) {
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string text;
    // The high half comes first: 63 gives 63 / 16 = 3 and 63 % 16 = 15, so "3f".
    for (const unsigned char byte : bytes)
        text += {Digits[byte / 16], Digits[byte % 16]};
    return text;
}

} // namespace

std::string Sha256Hex(std::string_view bytes) {
    sha256_ctx context{};
    sha256_init(&context);
    sha256_update(&context, bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()));
    Bits256 digest{};
    sha256_digest(&context, digest.size(), digest.data());
    return ToHex(digest);
}

// From the kernel's generator, which blocks only until it has been seeded once after boot.
std::string SecureRandomToken() {
    Bits256 bytes{};
    for (size_t filled = 0; filled < bytes.size();) {
        const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got < 0 && errno != EINTR)
            throw Error("The system gives no secure random numbers");
        // An interrupted call gave -1, which counts as nothing filled, so the loop asks again.
        filled += static_cast<size_t>(std::max<ssize_t>(got, 0));
    }
    return ToHex(bytes);
}

} // namespace tillside
