/*
 * Stores a short text inside the object's own bytes, and a longer one on the heap with its pointer
 * and size packed into those bytes. The size byte tells the two apart, and each heap block has one
 * owner.
 */
#include "engine/base/compact_string.h"

#include "engine/base/error.h"

#include <limits>
#include <utility>

namespace tillside {

CompactString::CompactString(std::string_view text) {
    if (text.size() <= InPlace) {
        // An empty view may hold a null pointer, which memcpy must not be given even for no bytes.
        if (!text.empty())
            std::memcpy(_bytes, text.data(), text.size());
        _bytes[SizeByte] = static_cast<char>(text.size());
        return;
    }
    if (text.size() > std::numeric_limits<uint32_t>::max())
        throw Error("A text of {} bytes is too long to keep", text.size());
    char* const data = new char[text.size()];
    std::memcpy(data, text.data(), text.size());
    const auto size = static_cast<uint32_t>(text.size());
    std::memcpy(_bytes, &data, sizeof data);
    std::memcpy(_bytes + sizeof data, &size, sizeof size);
    _bytes[SizeByte] = OnHeap;
}

CompactString::CompactString(CompactString&& other) noexcept {
    std::memcpy(_bytes, other._bytes, sizeof _bytes);
    // Leaves the source as an empty text in place, so that it no longer owns the block.
    std::memset(other._bytes, 0, sizeof other._bytes);
}

CompactString& CompactString::operator=(const CompactString& other) {
    // The copy is made first, so if allocation throws, this text is unchanged.
    if (this != &other)
        *this = CompactString(other);
    return *this;
}

CompactString& CompactString::operator=(CompactString&& other) noexcept {
    if (this != &other) {
        Free();
        std::memcpy(_bytes, other._bytes, sizeof _bytes);
        std::memset(other._bytes, 0, sizeof other._bytes);
    }
    return *this;
}

void CompactString::Free() {
    if (IsInPlace())
        return;
    char* data = nullptr;
    std::memcpy(&data, _bytes, sizeof data);
    delete[] data;
}

} // namespace tillside
