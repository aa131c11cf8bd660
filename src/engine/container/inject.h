#pragma once

#include "engine/base/object.h"

#include <type_traits>
#include <typeinfo>
#include <vector>

namespace tillside {

// A type that is asked of a container, and how to recognise it in an object bound with its interfaces.
struct ServiceKey {
    const std::type_info& Type;
    void* (*Cast)(Object&);

    template <class T>
    static ServiceKey Of() {
        return {typeid(T), [](Object& object) -> void* { return dynamic_cast<std::remove_const_t<T>*>(&object); }};
    }
};

// A member that the container fills.
class Dependency {
public:
    Dependency(const Dependency&) = delete;
    Dependency& operator=(const Dependency&) = delete;

protected:
    enum class Need { Required, Optional };

    Dependency(Object* owner, ServiceKey key, Need need) : _next(owner->_dependencies), _key(key), _need(need) {
        owner->_dependencies = this;
    }
    ~Dependency() = default;

    void* GetService() const { return _service; }
    void* RequireService() const { return _service ? _service : (ThrowAbsent(), nullptr); }

private:
    friend class Container;

    [[noreturn]] void ThrowAbsent() const;

    Dependency* _next;
    ServiceKey _key;
    Need _need;
    void* _service = nullptr;
};

// A service that its owner needs, there from OnInjected on:
//     Inject<ICurrencySystem> _currencies{this};
// T may be only declared in the header, but must be complete wherever the owner is constructed.
template <class T>
class Inject : public Dependency {
public:
    explicit Inject(Object* owner) : Inject(owner, Need::Required) {}

    T* Get() const { return static_cast<T*>(GetService()); }
    T* operator->() const { return static_cast<T*>(RequireService()); }
    T& operator*() const { return *operator->(); }

protected:
    Inject(Object* owner, Need need) : Dependency(owner, ServiceKey::Of<T>(), need) {}
};

// A service that some scopes lack.
template <class T>
class InjectOptional final : public Inject<T> {
public:
    explicit InjectOptional(Object* owner) : Inject<T>(owner, Dependency::Need::Optional) {}

    explicit operator bool() const { return this->Get() != nullptr; }
};

} // namespace tillside
