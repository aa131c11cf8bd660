#pragma once

#include "engine/base/object.h"
#include "engine/data/reflect.h"

#include <variant>

namespace tillside {

// The arguments of a game event, whose meaning its senders and receivers agree on.
// Reading one that is missing or of another kind is never an error.
class EventArgs {
public:
    EventArgs() = default;

    // Numbers, texts, enums, and pointers to objects, which are held weakly.
    template <class... Values>
    static EventArgs Of(const Values&... values) {
        EventArgs args;
        args._values = {Wrap(values)...};
        return args;
    }

    size_t GetCount() const { return _values.size(); }
    bool IsNumber(size_t index) const;

    // Any number, an enum's value or a text that spells a number; an int is cut towards zero.
    int GetInt(size_t index, int otherwise = 0) const;
    double GetDouble(size_t index, double otherwise = 0) const;
    // A text, an enum's name or a number in writing; else empty.
    std::string GetString(size_t index) const;

    template <NamedEnum E>
    std::optional<E> GetEnum(size_t index) const {
        const auto* member = Find<EnumMember>(index);
        return member && member->Table == &EnumTableOf<E>() ? std::optional(E(member->Value)) : std::nullopt;
    }
    template <class T>
    T* GetObject(size_t index) const {
        const auto* object = Find<Handle<Object>>(index);
        return object ? dynamic_cast<T*>(object->Get()) : nullptr;
    }

private:
    struct EnumMember {
        const EnumTable* Table;
        int Value;
    };
    using Value = std::variant<int64_t, double, std::string, EnumMember, Handle<Object>>;

    template <class T>
    static Value Wrap(const T& value) {
        if constexpr (NamedEnum<T>)
            return EnumMember{&EnumTableOf<T>(), static_cast<int>(value)};
        else if constexpr (std::is_integral_v<T>)
            return static_cast<int64_t>(value);
        else if constexpr (std::is_floating_point_v<T>)
            return static_cast<double>(value);
        else if constexpr (std::is_convertible_v<T, std::string_view>)
            return std::string(value);
        else
            return Handle<Object>(static_cast<Object*>(value));
    }

    template <class T>
    const T* Find(size_t index) const {
        return index < _values.size() ? std::get_if<T>(&_values[index]) : nullptr;
    }

    std::vector<Value> _values;
};

} // namespace tillside
