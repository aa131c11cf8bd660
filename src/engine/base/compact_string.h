#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace tillside {

// A text that is mostly short, such as an attribute's value, in half the room of a std::string: up to 15 letters are
// kept in place, longer ones on the heap.
class CompactString {
public:
    CompactString() = default;
    CompactString(std::string_view text);
    CompactString(const char* text) : CompactString(std::string_view(text)) {}
    CompactString(const std::string& text) : CompactString(std::string_view(text)) {}
    CompactString(const CompactString& other) : CompactString(other.View()) {}
    CompactString(CompactString&& other) noexcept;
    CompactString& operator=(const CompactString& other);
    CompactString& operator=(CompactString&& other) noexcept;
    ~CompactString() { Free(); }

    std::string_view View() const {
        if (IsInPlace())
            return {_bytes, static_cast<unsigned char>(_bytes[SizeByte])};
        const char* data = nullptr;
        uint32_t size = 0;
        std::memcpy(&data, _bytes, sizeof data);
        std::memcpy(&size, _bytes + sizeof data, sizeof size);
        return {data, size};
    }
    operator std::string_view() const { return View(); }
    std::string ToString() const { return std::string(View()); }
    bool IsEmpty() const { return _bytes[SizeByte] == 0; }

    friend bool operator==(const CompactString& one, const CompactString& other) { return one.View() == other.View(); }
    friend bool operator==(const CompactString& text, std::string_view other) { return text.View() == other; }
    friend bool operator==(const CompactString& text, const char* other) { return text.View() == other; }
    friend bool operator==(const CompactString& text, const std::string& other) { return text.View() == other; }

private:
    static constexpr size_t InPlace = 15;
    static constexpr size_t SizeByte = 15;
    // In the size byte: the text is on the heap, and the first bytes hold its address and then its size.
    static constexpr char OnHeap = static_cast<char>(0xff);

    bool IsInPlace() const { return _bytes[SizeByte] != OnHeap; }
    void Free();

    alignas(8) char _bytes[16] = {};
};

} // namespace tillside

// Written as it is, with no format of its own.
template <>
struct fmt::formatter<tillside::CompactString> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }
    auto format(const tillside::CompactString& text, format_context& context) const {
        const std::string_view shown = text.View();
        return std::copy(shown.begin(), shown.end(), context.out());
    }
};
