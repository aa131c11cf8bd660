#pragma once

#include "engine/container/inject.h"

#include <functional>
#include <memory>
#include <utility>

namespace tillside {

class Node;

// One scope of services: it owns them, wires their Inject members, and answers for its parent too.
//
// Services depend on each other in circles, so a scope is built in passes. Bind allocates; Build wires everything and
// then runs OnInjected in binding order. They are destroyed in reverse. A scope can itself be injected.
class Container final : public Object {
public:
    // `home` is the node under which pools keep their groups.
    explicit Container(Container* parent = nullptr, Node* home = nullptr);
    ~Container() override;

    // A new T, found by its class, its bases and its interfaces.
    template <class T, class... Args>
    T& Bind(Args&&... args) {
        return Own(std::make_shared<T>(std::forward<Args>(args)...), Match::Interfaces);
    }
    // A new T, found by its class only.
    template <class T, class... Args>
    T& BindSelf(Args&&... args) {
        return Own(std::make_shared<T>(std::forward<Args>(args)...), Match::Self);
    }
    // The same, made when it is first asked for.
    template <class T>
    void BindLazy() {
        _lazy.push_back({&typeid(T), [this] { BindSelf<T>(); }});
    }
    // Something that outlives the scope, found as T only. It is neither wired nor owned.
    template <class T>
    void BindInstance(T& instance) {
        Add({&typeid(T), const_cast<std::remove_const_t<T>*>(&instance), nullptr, Match::Self, nullptr});
    }
    // A scene's component, found by its class, its bases and its interfaces; also after Build.
    void BindComponent(Object& component);

    // Throws Error, naming both types, for a missing dependency.
    void Build();

    // Look-ups, for set-up and never for a frame. The nearest scope's first binding wins.
    template <class T>
    T& Resolve() {
        return *static_cast<T*>(Require(ServiceKey::Of<T>()));
    }
    template <class T>
    T* TryResolve() {
        return static_cast<T*>(Find(ServiceKey::Of<T>()));
    }
    // In binding order, the parent's first, each object once.
    template <class T>
    std::vector<T*> ResolveAll() {
        std::vector<T*> services;
        for (void* service : FindAll(ServiceKey::Of<T>()))
            services.push_back(static_cast<T*>(service));
        return services;
    }

    // Wires and sets up what the scope doesn't own; whatever has been injected before is left alone.
    void InjectInto(Object& object);
    void InjectIntoTree(Node& node);
    template <class T, class... Args>
    std::unique_ptr<T> Create(Args&&... args) {
        auto object = std::make_unique<T>(std::forward<Args>(args)...);
        if constexpr (std::is_base_of_v<Object, T>)
            InjectInto(*object);
        return object;
    }

    Node* GetHome() const { return _home; }

    // The first half of a teardown: ends the life of all that the scope owns.
    void ExpireServices();

private:
    enum class Match { Self, Interfaces };

    struct Binding {
        const std::type_info* Type;
        void* Instance;
        Object* AsObject;
        Match Matches;
        std::shared_ptr<void> Owned;

        void* As(const ServiceKey& key) const;
    };

    struct LazyBinding {
        const std::type_info* Type;
        std::function<void()> Make;
    };

    template <class T>
    T& Own(std::shared_ptr<T> instance, Match match) {
        T& service = *instance;
        Object* object = nullptr;
        if constexpr (std::is_base_of_v<Object, T>)
            object = &service;
        Add({&typeid(T), &service, object, match, std::move(instance)});
        return service;
    }

    void Add(Binding binding);
    void* Find(const ServiceKey& key);
    void* FindHere(const ServiceKey& key);
    void* Require(const ServiceKey& key);
    std::vector<void*> FindAll(const ServiceKey& key);
    void Wire(Object& object);
    void WireAndSetUp(const std::vector<Object*>& objects);

    Container* _parent;
    Node* _home;
    std::vector<Binding> _bindings;
    std::vector<LazyBinding> _lazy;
    // The answers so far, since a level asks for the same few services thousands of times.
    std::vector<std::pair<const std::type_info*, void*>> _found;
    bool _built = false;
};

} // namespace tillside
