#include "engine/data/json_writer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace tillside {
namespace {

constexpr size_t IndentWidth = 2;

// What each ASCII letter becomes inside a JSON text: itself, a backslash and a letter, or a \u00XX escape.
constexpr std::string_view ShortlyEscaped = "\"\\\b\f\n\r\t";
constexpr std::string_view ShortEscapeLetters = "\"\\bfnrt";

constexpr std::array<char, 128> ShortEscapes = [] {
    std::array<char, 128> letters{};
    for (size_t index = 0; index < ShortlyEscaped.size(); ++index)
        letters[static_cast<unsigned char>(ShortlyEscaped[index])] = ShortEscapeLetters[index];
    return letters;
}();

constexpr std::array<uint8_t, 128> EscapedLengths = [] {
    std::array<uint8_t, 128> lengths{};
    for (size_t letter = 0; letter < lengths.size(); ++letter)
        lengths[letter] = ShortEscapes[letter] ? 2 : letter < ' ' ? 6 : 1;
    return lengths;
}();

// Each byte's digits and a comma. All four letters are copied, and the next byte's overwrite what is past them.
struct ByteText {
    std::array<char, 4> Letters{};
    uint8_t Length = 0;
};

constexpr std::array<ByteText, 256> ByteTexts = [] {
    std::array<ByteText, 256> texts{};
    for (size_t byte = 0; byte < texts.size(); ++byte) {
        ByteText& text = texts[byte];
        if (byte >= 100)
            text.Letters[text.Length++] = static_cast<char>('0' + byte / 100);
        if (byte >= 10)
            text.Letters[text.Length++] = static_cast<char>('0' + byte / 10 % 10);
        text.Letters[text.Length++] = static_cast<char>('0' + byte % 10);
        text.Letters[text.Length++] = ',';
    }
    return texts;
}();

} // namespace

void JsonWriter::Null() {
    WriteToken("null");
}

void JsonWriter::Bool(bool value) {
    WriteToken(value ? "true" : "false");
}

void JsonWriter::Integer(int64_t value) {
    WriteNumber(value);
}

void JsonWriter::Real(float value) {
    WriteNumber(value);
}

void JsonWriter::Real(double value) {
    WriteNumber(value);
}

void JsonWriter::String(std::string_view value) {
    // Plain ASCII, such as a name or a record's JSON kept as a text, is escaped here, in one pass to measure and one to
    // write; other bytes need UTF-8's rules.
    size_t length = 2;
    for (const unsigned char letter : value) {
        if (letter >= EscapedLengths.size())
            return WriteToken(nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        length += EscapedLengths[letter];
    }
    BeforeValue();
    if (length == value.size() + 2) {
        _text += '"';
        _text += value;
        _text += '"';
        return;
    }
    const size_t start = _text.size();
    _text.resize(start + length);
    char* out = _text.data() + start;
    *out++ = '"';
    for (const char letter : value) {
        const unsigned char code = letter;
        switch (EscapedLengths[code]) {
        case 1: *out++ = letter; break;
        case 2:
            *out++ = '\\';
            *out++ = ShortEscapes[code];
            break;
        default: {
            constexpr std::string_view Hex = "0123456789abcdef";
            out = std::ranges::copy(std::string_view("\\u00"), out).out;
            *out++ = Hex[code >> 4];
            *out++ = Hex[code & 0xF];
        }
        }
    }
    *out = '"';
}

void JsonWriter::Bytes(std::span<const uint8_t> bytes) {
    BeginArray();
    if (_style == JsonStyle::Indented) {
        for (const uint8_t byte : bytes)
            Integer(byte);
    } else if (!bytes.empty()) {
        // A packed save is thousands of them: measured, then written in place, each with a comma after it.
        size_t length = 0;
        for (const uint8_t byte : bytes)
            length += ByteTexts[byte].Length;
        const size_t start = _text.size();
        // The last byte's copy may reach past its letters.
        _text.resize(start + length + ByteText{}.Letters.size());
        char* out = _text.data() + start;
        for (const uint8_t byte : bytes) {
            const ByteText& text = ByteTexts[byte];
            std::memcpy(out, text.Letters.data(), text.Letters.size());
            out += text.Length;
        }
        // Without the last comma.
        _text.resize(start + length - 1);
        _position = Position::AfterValue;
    }
    EndArray();
}

void JsonWriter::Name(std::string_view name) {
    String(name);
    _text += ':';
    if (_style == JsonStyle::Indented)
        _text += ' ';
    _position = Position::AfterName;
}

template <class Number>
void JsonWriter::WriteNumber(Number value) {
    if (!std::isfinite(value))
        return String(std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity");
    char digits[32];
    WriteToken({digits, std::to_chars(digits, std::end(digits), value).ptr});
}

void JsonWriter::WriteToken(std::string_view token) {
    BeforeValue();
    _text += token;
}

void JsonWriter::BeforeValue() {
    if (_position == Position::AfterValue)
        _text += ',';
    if (_style == JsonStyle::Indented && _position != Position::AfterName)
        BreakLine();
    _position = Position::AfterValue;
}

void JsonWriter::Open(char bracket) {
    WriteToken({&bracket, 1});
    _position = Position::AfterOpening;
    ++_depth;
}

void JsonWriter::Close(char bracket) {
    --_depth;
    if (_style == JsonStyle::Indented && _position == Position::AfterValue)
        BreakLine();
    _text += bracket;
    _position = Position::AfterValue;
}

void JsonWriter::BreakLine() {
    _text += '\n';
    _text.append(_depth * IndentWidth, ' ');
}

} // namespace tillside
