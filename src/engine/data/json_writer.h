#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tillside {

enum class JsonStyle { Compact, Indented };

// Writes JSON text from front to back, and puts in the commas.
class JsonWriter {
public:
    explicit JsonWriter(JsonStyle style = JsonStyle::Compact) : _style(style) {}

    void Null();
    void Bool(bool value);
    void Integer(int64_t value);
    // In the fewest digits that read back the same. JSON has no number that is not finite, so those are written as the
    // texts "Infinity", "-Infinity" and "NaN".
    void Real(float value);
    void Real(double value);
    // Bytes that are not UTF-8 become U+FFFD, since no reader would take them back.
    void String(std::string_view value);
    // A list of numbers from 0 to 255, such as a packed text.
    void Bytes(std::span<const uint8_t> bytes);
    // A value that is JSON already, as another writer wrote it.
    void Json(std::string_view json) { WriteToken(json); }

    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    // Inside an object, each value follows its Name.
    void BeginObject() { Open('{'); }
    void Name(std::string_view name);
    void EndObject() { Close('}'); }

    std::string TakeText() { return std::move(_text); }

private:
    enum class Position { AfterName, AfterOpening, AfterValue };

    template <class Number>
    void WriteNumber(Number value);
    void WriteToken(std::string_view token);
    // The comma and the line break that come before a value.
    void BeforeValue();
    void Open(char bracket);
    void Close(char bracket);
    // In the indented style.
    void BreakLine();

    std::string _text;
    JsonStyle _style;
    Position _position = Position::AfterName;
    size_t _depth = 0;
};

} // namespace tillside
