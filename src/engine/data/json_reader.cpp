/*
 * Parses a text into a tree owned by JsonDocument and reads it through JsonValue, a small view
 * that points into the tree and to the view it was taken from. Taking an item or member makes a
 * new view, while the As methods convert a scalar and check its kind. A mismatch ends in Reject,
 * which follows the parent pointers to name the place. So the document and the parent views must
 * outlive a view in use.
 */
#include "engine/data/json_reader.h"

#include "engine/base/error.h"
#include "engine/base/numbers.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace tillside {
namespace {

using Json = nlohmann::ordered_json;

// Copying and printing a value recurse, so the depth is checked before one is built.
void CheckDepth(std::string_view text) {
    // Brackets inside strings don't count. A backslash there skips the next letter, so an escaped
    // quote doesn't end the string.
    int depth = 0;
    bool inString = false;
    for (size_t at = 0; at < text.size(); ++at) {
        const char letter = text[at];
        if (letter == '"')
            inString = !inString;
        else if (inString)
            at += letter == '\\' ? 1 : 0;
        else if (letter == ']' || letter == '}')
            --depth;
        else if ((letter == '[' || letter == '{') && ++depth > JsonDocument::MaxDepth)
            throw Error("JSON is nested deeper than {} levels", JsonDocument::MaxDepth);
    }
}

// Where the reader gave up, as an editor counts: `byte` is the count of bytes it read.
std::string PlaceOf(std::string_view text, size_t byte) {
    const std::string_view read = text.substr(0, std::min(std::max<size_t>(byte, 1) - 1, text.size()));
    const size_t lineStart = read.rfind('\n') == std::string_view::npos ? 0 : read.rfind('\n') + 1;
    const auto line = std::count(read.begin(), read.end(), '\n') + 1;
    return fmt::format("line {}, column {}", line, read.size() - lineStart + 1);
}

// The three names are those JsonWriter writes, as strings, for numbers that JSON can't express.
std::optional<double> ParseReal(std::string_view text) {
    if (text == "Infinity")
        return std::numeric_limits<double>::infinity();
    if (text == "-Infinity")
        return -std::numeric_limits<double>::infinity();
    if (text == "NaN")
        return std::numeric_limits<double>::quiet_NaN();
    return ParseNumber<double>(text);
}

std::optional<int64_t> ToWholeNumber(const Json& value) {
    // Beyond 2^53 a double can't hold each integer, so a larger real is refused rather than read
    // as a neighbour. 3.0 gives 3, and 2.5 gives nothing.
    constexpr double LargestExactInteger = 0x1p53;
    if (value.is_string())
        return ParseNumber<int64_t>(value.get_ref<const std::string&>());
    if (value.is_number_float()) {
        const auto real = value.get<double>();
        const bool whole = std::trunc(real) == real && std::abs(real) <= LargestExactInteger;
        return whole ? std::optional(ToInt<int64_t>(real)) : std::nullopt;
    }
    // The parser keeps non-negative integers as unsigned, so one above the int64_t maximum must be
    // refused here, or get would wrap it to a negative.
    if (!value.is_number() || (value.is_number_unsigned() && !std::in_range<int64_t>(value.get<uint64_t>())))
        return std::nullopt;
    return value.get<int64_t>();
}

} // namespace

bool JsonValue::IsNull() const {
    return _value->is_null();
}

bool JsonValue::IsString() const {
    return _value->is_string();
}

bool JsonValue::AsBool() const {
    if (!_value->is_boolean())
        Reject("true or false");
    return _value->get<bool>();
}

int64_t JsonValue::AsInteger(int64_t min, int64_t max) const {
    const std::optional<int64_t> number = ToWholeNumber(*_value);
    if (!number || *number < min || *number > max)
        Reject(fmt::format("a whole number from {} to {}", min, max));
    return *number;
}

double JsonValue::AsReal() const {
    if (_value->is_number())
        return _value->get<double>();
    // Strings alone are parsed, since AsString would also turn true or null into a text.
    const std::optional<double> number = IsString() ? ParseReal(AsString()) : std::nullopt;
    if (!number)
        Reject("a number");
    return *number;
}

std::string JsonValue::AsString() const {
    if (_value->is_structured())
        Reject("a text");
    // Other scalars give their JSON spelling: 12 becomes "12".
    return IsString() ? _value->get<std::string>() : _value->dump();
}

size_t JsonValue::GetItemCount() const {
    if (!_value->is_array())
        Reject("a list");
    return _value->size();
}

JsonValue JsonValue::GetItem(size_t index) const {
    if (index >= GetItemCount())
        Reject("a longer list");
    // The new view keeps `this`, so a temporary parent may be used only within the same
    // expression.
    return {(*_value)[index], this, {}, index};
}

size_t JsonValue::GetMemberCount() const {
    if (!_value->is_object())
        Reject("an object");
    return _value->size();
}

JsonValue JsonValue::GetMember(size_t index) const {
    if (index >= GetMemberCount())
        Reject("more members");
    // ordered_json keeps its members in a vector, which allows access by position.
    const auto& [name, value] = _value->get_ref<const Json::object_t&>().data()[index];
    return {value, this, name};
}

std::optional<JsonValue> JsonValue::FindMember(std::string_view name) const {
    if (!_value->is_object())
        Reject("an object");
    // A linear search that respects case; the view's name refers to the key in the tree, not to
    // the caller's `name`.
    for (const auto& [key, value] : _value->get_ref<const Json::object_t&>()) {
        if (key == name)
            return JsonValue(value, this, key);
    }
    return std::nullopt;
}

void JsonValue::Reject(std::string_view expected) const {
    throw Error("{}: expected {}", _parent ? GetPath() : "JSON", expected);
}

// Built from the root down: the root gives nothing, its member "Tasks", that list's item
// "Tasks[3]", and the item's member "Tasks[3].Count".
std::string JsonValue::GetPath() const {
    if (!_parent)
        return {};
    const std::string above = _parent->GetPath();
    if (_parent->_value->is_array())
        return fmt::format("{}[{}]", above, _index);
    return fmt::format("{}{}{}", above, above.empty() ? "" : ".", _name);
}

JsonDocument::JsonDocument(std::string_view text) {
    CheckDepth(text);
    // The library's own messages quote the text, which may hold an access token.
    try {
        _root = std::make_unique<Json>(Json::parse(text));
    } catch (const Json::parse_error& failure) {
        throw Error("JSON is malformed at {}", PlaceOf(text, failure.byte));
    } catch (const Json::out_of_range&) {
        throw Error("JSON holds a number that is too large");
    }
}

// Defined here because the header only declares the JSON type, and deleting it needs the full one.
JsonDocument::~JsonDocument() = default;

} // namespace tillside
