#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace tillside {

class Coroutine;
class Dependency;

// A cheap, copyable way to ask whether an Object still lives. Main thread only.
class Lifetime {
public:
    Lifetime() = default;

    // Asked at every use of a handle, so it is a read and a comparison.
    bool IsAlive() const { return _generations[_slot] == _generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Object;
    static Lifetime Begin();
    void End() const;

    // Slot 0 belongs to the default Lifetime, whose generation it never has.
    static constexpr uint32_t FirstGenerations[1] = {1};
    // The generation of each slot, which grows when the life in it ends. It starts as a constant, so that an object
    // made before main may ask too.
    static inline const uint32_t* _generations = FirstGenerations;

    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

// The base of whatever can own something: subscriptions, tweens, delayed calls and coroutines end with their owner.
// Interfaces derive from it virtually, so a class is one Object however many of them it implements.
class Object {
public:
    Object() = default;
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Lifetime GetLifetime() const { return _lifetime; }

    // Ends the life ahead of the destructor: handles go empty and coroutines are cancelled. Whoever tears down a group
    // expires all of it first, so that nothing calls into a half-destroyed member.
    void Expire();

protected:
    // Set-up that needs the Inject members, which are empty during the constructor.
    virtual void OnInjected() {}

private:
    friend class Container;
    friend class Coroutine;
    friend class Dependency;

    Lifetime _lifetime = Lifetime::Begin();
    Coroutine* _coroutines = nullptr;
    Dependency* _dependencies = nullptr;
    bool _injected = false;
};

[[noreturn]] void ThrowEmptyHandle();

// A pointer to an Object that reads as null once the object is gone. Dereferencing an empty one throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <std::convertible_to<T*> Pointer>
    Handle(Pointer object) : _object(object) {
        if (_object)
            _lifetime = _object->GetLifetime();
    }

    T* Get() const { return _lifetime.IsAlive() ? _object : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_lifetime.IsAlive())
            ThrowEmptyHandle();
        return *_object;
    }

private:
    T* _object = nullptr;
    Lifetime _lifetime;
};

} // namespace tillside
