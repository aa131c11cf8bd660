#pragma once

#include "engine/base/numbers.h"
#include "engine/data/json_reader.h"
#include "engine/data/json_writer.h"
#include "engine/data/reflect.h"

#include <algorithm>
#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <utility>
#include <vector>

// Values to and from JSON: records, enums, numbers, texts, vectors, optionals and maps, nested at will.
// Enums are written as numbers, and read from a number or a name. A member that is missing or null keeps its value,
// except that null empties an optional; an unknown member is ignored.
//
// A type of any other kind joins in by declaring a WriteJson and a ReadJson of its own, as DateTime does.
namespace tillside {

// ISO 8601 text.
class DateTime;
void WriteJson(JsonWriter& writer, const DateTime& value);
void ReadJson(const JsonValue& json, DateTime& value);

template <class T>
concept JsonList = std::same_as<T, std::vector<typename T::value_type>>;
template <class T>
concept JsonOptional = std::same_as<T, std::optional<typename T::value_type>>;
// Keyed by texts, integers or enums.
template <class T>
concept JsonMap = requires { typename T::mapped_type; };

template <class Key>
std::string ToJsonKey(const Key& key) {
    if constexpr (NamedEnum<Key>)
        return EnumName(key);
    else if constexpr (std::integral<Key>)
        return std::to_string(key);
    else
        return key;
}

// `text` is a member's name in any case, or a number.
int ReadJsonEnum(const JsonValue& place, std::string_view text, const EnumTable& table);

template <class Key>
Key ReadJsonKey(const JsonValue& member) {
    if constexpr (NamedEnum<Key>) {
        return static_cast<Key>(ReadJsonEnum(member, member.GetName(), EnumTableOf<Key>()));
    } else if constexpr (std::integral<Key>) {
        const std::optional<Key> key = ParseNumber<Key>(member.GetName());
        if (!key)
            member.Reject("a whole number as its name");
        return *key;
    } else {
        return Key(member.GetName());
    }
}

template <class T>
void WriteJson(JsonWriter& writer, const T& value) {
    if constexpr (std::same_as<T, bool>) {
        writer.Bool(value);
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
        writer.Integer(static_cast<int64_t>(value));
    } else if constexpr (std::floating_point<T>) {
        writer.Real(value);
    } else if constexpr (std::convertible_to<T, std::string_view>) {
        writer.String(value);
    } else if constexpr (JsonOptional<T>) {
        value ? WriteJson(writer, *value) : writer.Null();
    } else if constexpr (std::same_as<T, std::vector<uint8_t>>) {
        writer.Bytes(value);
    } else if constexpr (JsonList<T>) {
        writer.BeginArray();
        for (const typename T::value_type& item : value)
            WriteJson(writer, item);
        writer.EndArray();
    } else {
        const auto writeMember = [&writer](std::string_view name, const auto& member) {
            writer.Name(name);
            WriteJson(writer, member);
        };
        writer.BeginObject();
        if constexpr (JsonMap<T>) {
            for (const auto& [key, member] : value)
                writeMember(ToJsonKey(key), member);
        } else {
            VisitFields(value, writeMember);
        }
        writer.EndObject();
    }
}

// Whether two values write the same JSON: WriteJson's cases, one by one. A number counts as the same only with the
// same bits, since 0 and -0 are equal but written apart. A type with a WriteJson of its own compares with ==.
template <class T>
bool WritesSameJson(const T& one, const T& other);

namespace detail {

// Enough for any record that is saved; a longer one counts as changed whenever it is asked about.
constexpr size_t MostFieldsCompared = 96;

template <Record T>
bool FieldsWriteSameJson(const T& one, const T& other) {
    // The fields of one type come in one order, so the n-th field of each is of the same type.
    std::array<const void*, MostFieldsCompared> others{};
    size_t count = 0;
    VisitFields(other, [&](std::string_view, const auto& field) {
        if (count < others.size())
            others[count] = &field;
        ++count;
    });
    if (count > others.size())
        return false;
    size_t index = 0;
    bool same = true;
    VisitFields(one, [&](std::string_view, const auto& field) {
        using Field = std::remove_cvref_t<decltype(field)>;
        same = same && WritesSameJson(field, *static_cast<const Field*>(others[index]));
        ++index;
    });
    return same;
}

} // namespace detail

template <class T>
bool WritesSameJson(const T& one, const T& other) {
    if constexpr (std::same_as<T, bool> || std::integral<T> || std::is_enum_v<T>) {
        return one == other;
    } else if constexpr (std::same_as<T, float>) {
        return std::bit_cast<uint32_t>(one) == std::bit_cast<uint32_t>(other);
    } else if constexpr (std::same_as<T, double>) {
        return std::bit_cast<uint64_t>(one) == std::bit_cast<uint64_t>(other);
    } else if constexpr (std::convertible_to<T, std::string_view>) {
        return std::string_view(one) == std::string_view(other);
    } else if constexpr (JsonOptional<T>) {
        return one.has_value() == other.has_value() && (!one || WritesSameJson(*one, *other));
    } else if constexpr (JsonList<T> || JsonMap<T>) {
        // A map is written in the order in which it is walked, so that is the order compared.
        return std::ranges::equal(one, other, [](const auto& a, const auto& b) {
            if constexpr (JsonMap<T>)
                return a.first == b.first && WritesSameJson(a.second, b.second);
            else
                return WritesSameJson(a, b);
        });
    } else if constexpr (Record<T>) {
        return detail::FieldsWriteSameJson(one, other);
    } else {
        return one == other;
    }
}

template <class T>
void ReadJson(const JsonValue& json, T& value);

// The rule for null, which thereby holds for types with a ReadJson of their own too.
template <class T>
void ReadNullableJson(const JsonValue& json, T& value) {
    if (!json.IsNull())
        ReadJson(json, value);
    else if constexpr (JsonOptional<T>)
        value.reset();
}

template <class T>
void ReadJson(const JsonValue& json, T& value) {
    if constexpr (std::same_as<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::integral<T>) {
        // An unsigned 64-bit value travels as the signed one with the same bits.
        using Limits = std::numeric_limits<std::conditional_t<sizeof(T) == sizeof(int64_t), int64_t, T>>;
        value = static_cast<T>(json.AsInteger(Limits::min(), Limits::max()));
    } else if constexpr (NamedEnum<T>) {
        value = static_cast<T>(ReadJsonEnum(json, json.AsString(), EnumTableOf<T>()));
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        ReadJson(json, number);
        value = static_cast<T>(number);
    } else if constexpr (std::floating_point<T>) {
        value = static_cast<T>(json.AsReal());
    } else if constexpr (std::same_as<T, std::string>) {
        value = json.AsString();
    } else if constexpr (JsonOptional<T>) {
        ReadJson(json, value.emplace());
    } else if constexpr (JsonList<T>) {
        value.clear();
        for (size_t index = 0, count = json.GetItemCount(); index < count; ++index) {
            typename T::value_type item{};
            ReadNullableJson(json.GetItem(index), item);
            value.push_back(std::move(item));
        }
    } else if constexpr (JsonMap<T>) {
        value.clear();
        for (size_t index = 0, count = json.GetMemberCount(); index < count; ++index) {
            const JsonValue member = json.GetMember(index);
            ReadNullableJson(member, value[ReadJsonKey<typename T::key_type>(member)]);
        }
    } else {
        VisitFields(value, [&json](std::string_view name, auto& field) {
            if (const std::optional<JsonValue> member = json.FindMember(name))
                ReadNullableJson(*member, field);
        });
    }
}

template <class T>
std::string ToJson(const T& value, JsonStyle style = JsonStyle::Compact) {
    JsonWriter writer(style);
    WriteJson(writer, value);
    return writer.TakeText();
}

// Throws an Error that names the member at fault. An empty text is no JSON, and throws too.
template <class T>
T FromJson(std::string_view text) {
    T value{};
    ReadNullableJson(JsonDocument(text).GetRoot(), value);
    return value;
}

namespace detail {

// Moves what reading `json` gave `read` into `existing`, as reading it there would have laid it: records member by
// member, all else whole.
template <class T>
void LayOver(const JsonValue& json, T& read, T& existing) {
    if (json.IsNull()) {
        if constexpr (JsonOptional<T>)
            existing.reset();
    } else if constexpr (Record<T>) {
        // The fields of one type come in one order, so the n-th field of each is of the same type.
        std::vector<void*> targets;
        VisitFields(existing, [&](std::string_view, auto& field) { targets.push_back(&field); });
        size_t index = 0;
        VisitFields(read, [&](std::string_view name, auto& field) {
            using Field = std::remove_cvref_t<decltype(field)>;
            if (const std::optional<JsonValue> member = json.FindMember(name))
                LayOver(*member, field, *static_cast<Field*>(targets[index]));
            ++index;
        });
    } else {
        existing = std::move(read);
    }
}

} // namespace detail

// Lays the text over `existing`: records member by member, lists and maps whole. When it throws, nothing has changed.
// The text is read once, into a fresh value, and what it names is then moved over.
template <class T>
void ReadJsonInto(std::string_view text, T& existing) {
    const JsonDocument document(text);
    T read{};
    ReadNullableJson(document.GetRoot(), read);
    detail::LayOver(document.GetRoot(), read, existing);
}

} // namespace tillside
