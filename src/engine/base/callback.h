#pragma once

#include "engine/base/object.h"

#include <array>
#include <bit>
#include <functional>
#include <type_traits>
#include <utility>

namespace tillside {

// Tells methods apart, so that a callback can be found again by (object, method). Lambdas have the empty one.
class MethodId {
public:
    MethodId() = default;
    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    explicit MethodId(Method method) : _bits(std::bit_cast<Bits>(method)) {}

    bool operator==(const MethodId&) const = default;

private:
    using Bits = std::array<uintptr_t, 2>;
    Bits _bits{};
};

// A function that belongs to an owner and does nothing once the owner is gone, or when it is empty:
//     {this, &Window::OnBuyPressed}      {this, [this, id] { Select(id); }}
// The function may take all of the arguments or none.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(Owner* owner, Method method) : _owner(owner->GetLifetime()), _method(method) {
        if constexpr (std::is_invocable_v<Method, Owner*, Args...>)
            _function = [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); };
        else
            _function = [owner, method](Args...) { (owner->*method)(); };
    }

    template <class Function>
        requires(!std::is_member_function_pointer_v<Function>)
    Callback(const Object* owner, Function function) : _owner(owner->GetLifetime()) {
        if constexpr (std::is_invocable_v<Function&, Args...>)
            _function = std::move(function);
        else
            _function = [function = std::move(function)](Args...) mutable { function(); };
    }

    explicit operator bool() const { return _owner.IsAlive(); }

    // Calls a copy, so that the function may replace or destroy this callback while it runs.
    void operator()(Args... args) const { Callback(*this).CallInPlace(std::forward<Args>(args)...); }
    // The same without the copy, for a caller that keeps this callback untouched until the call returns.
    void CallInPlace(Args... args) const {
        if (*this)
            _function(std::forward<Args>(args)...);
    }

    Lifetime GetOwner() const { return _owner; }
    bool HasSameTarget(const Callback& other) const { return _owner == other._owner && _method == other._method; }

private:
    Lifetime _owner;
    MethodId _method;
    std::function<void(Args...)> _function;
};

} // namespace tillside
