/*
 * Cuts, rewrites and compares text byte by byte, whatever the locale. Trim, Split and SplitWords
 * return views into the caller's characters, which must outlive them, while replacing and changing
 * case return new strings.
 */
#include "engine/base/strings.h"

#include <algorithm>

namespace tillside {
namespace {

constexpr std::string_view WhiteSpace = " \t\r\n";

char Lower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

char Upper(char letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

} // namespace

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(WhiteSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest after the last separator counts even when empty: "a,,b" gives "a", "" and "b", and
    // an empty text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    // Trimming puts a word at the front, so no piece is empty and the last word's length is what
    // to skip.
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size())))
        words.push_back(text.substr(0, text.find_first_of(WhiteSpace)));
    return words;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty pattern matches everywhere, so the loop below would never end.
    if (from.empty())
        return text;
    // The search goes on behind the inserted text, so replacing "a" with "aa" ends. A match that a
    // replacement creates may stay: removing "ab" from "aabb" leaves "ab".
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool HasControlCharacter(std::string_view text) {
    // Unsigned, because bytes from 0x80 up would be negative where char is signed and pass for
    // control characters.
    return std::ranges::any_of(text, [](unsigned char c) { return c < ' ' || c == '\x7f'; });
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

} // namespace tillside
