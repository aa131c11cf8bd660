#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace tillside {

// A name of which there are few but that many things carry, such as a tag or an attribute's name. Each is kept once
// for the whole run, so that a word is a pointer to it, copied and compared as one.
class Word {
public:
    Word() = default;
    Word(std::string_view text);
    Word(const char* text) : Word(std::string_view(text)) {}
    Word(const std::string& text) : Word(std::string_view(text)) {}

    std::string_view View() const { return _text ? std::string_view(*_text) : std::string_view(); }
    operator std::string_view() const { return View(); }
    bool IsEmpty() const { return _text == nullptr; }

    bool operator==(const Word& other) const { return _text == other._text; }
    friend bool operator==(const Word& word, std::string_view text) { return word.View() == text; }
    friend bool operator==(const Word& word, const char* text) { return word.View() == text; }
    friend bool operator==(const Word& word, const std::string& text) { return word.View() == text; }

private:
    // Null for the empty word.
    const std::string* _text = nullptr;
};

} // namespace tillside

// Written as it is, with no format of its own.
template <>
struct fmt::formatter<tillside::Word> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }
    auto format(const tillside::Word& word, format_context& context) const {
        const std::string_view shown = word.View();
        return std::copy(shown.begin(), shown.end(), context.out());
    }
};
