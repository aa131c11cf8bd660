#include "engine/data/json_writer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tillside {
namespace {

constexpr size_t IndentWidth = 2;

bool NeedsNoEscape(unsigned char letter) {
    return letter >= ' ' && letter <= '~' && letter != '"' && letter != '\\';
}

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
    if (std::ranges::all_of(value, NeedsNoEscape)) {
        WriteToken("\"");
        _text.append(value).push_back('"');
    } else {
        WriteToken(nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
}

void JsonWriter::Name(std::string_view name) {
    String(name);
    _text += _style == JsonStyle::Indented ? ": " : ":";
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
    if (_position == Position::AfterValue)
        _text += ',';
    if (_position != Position::AfterName)
        BreakLine();
    _text += token;
    _position = Position::AfterValue;
}

void JsonWriter::Open(char bracket) {
    WriteToken({&bracket, 1});
    _position = Position::AfterOpening;
    ++_depth;
}

void JsonWriter::Close(char bracket) {
    --_depth;
    if (_position == Position::AfterValue)
        BreakLine();
    _text += bracket;
    _position = Position::AfterValue;
}

void JsonWriter::BreakLine() {
    if (_style == JsonStyle::Indented)
        _text.append("\n").append(_depth * IndentWidth, ' ');
}

} // namespace tillside
