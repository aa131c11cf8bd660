#pragma once

#include "engine/base/numbers.h"
#include "engine/base/object.h"

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tillside {

// The values with which a window is opened. Reading one that is missing or of another type is not a failure.
//
// Numbers of all types read as each other, and every text reads as std::string. A pointer to an Object is held weakly,
// as a window may wait in the queue, and reads as a pointer to any of the object's classes.
class WindowParams {
public:
    template <class... Values>
    static WindowParams Of(Values&&... values) {
        WindowParams params;
        (params.Add(std::forward<Values>(values)), ...);
        return params;
    }

    size_t Count() const { return _values.size(); }
    bool IsEmpty() const { return _values.empty(); }

    template <class T>
    std::optional<T> Find(size_t index) const;
    //     params.Get<int>(0, 1)        params.Get<Room*>(1)        params.Get<const BoxConfig*>(2)
    template <class T>
    T Get(size_t index, T otherwise = {}) const {
        return Find<T>(index).value_or(std::move(otherwise));
    }

private:
    template <class T>
    static constexpr bool IsNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

    template <class T>
    void Add(T value);
    template <class T>
    void Add(Handle<T> handle) {
        Add(handle.Get());
    }
    template <class T>
    const T* Stored(size_t index) const {
        return index < _values.size() ? std::any_cast<T>(&_values[index]) : nullptr;
    }

    std::vector<std::any> _values;
};

template <class T>
void WindowParams::Add(T value) {
    if constexpr (std::is_null_pointer_v<T>)
        _values.emplace_back();
    else if constexpr (IsNumber<T>)
        _values.emplace_back(static_cast<double>(value));
    else if constexpr (std::is_convertible_v<T, std::string_view>)
        _values.emplace_back(std::string(value));
    else if constexpr (std::is_convertible_v<T, Object*>)
        _values.emplace_back(Handle<Object>(value));
    else
        _values.emplace_back(std::move(value));
}

template <class T>
std::optional<T> WindowParams::Find(size_t index) const {
    if (const T* exact = Stored<T>(index))
        return *exact;
    if constexpr (std::is_floating_point_v<T>) {
        if (const double* number = Stored<double>(index))
            return static_cast<T>(*number);
    } else if constexpr (IsNumber<T>) {
        if (const double* number = Stored<double>(index))
            return ToInt<T>(*number);
    } else if constexpr (std::is_convertible_v<T, const Object*>) {
        const auto* handle = Stored<Handle<Object>>(index);
        if (T object = handle ? dynamic_cast<T>(handle->Get()) : nullptr)
            return object;
    } else if constexpr (std::is_pointer_v<T>) {
        if (const auto* pointer = Stored<std::remove_const_t<std::remove_pointer_t<T>>*>(index))
            return *pointer;
    }
    return std::nullopt;
}

} // namespace tillside
