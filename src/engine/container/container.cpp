/*
 * Answers look-ups from a list of bindings, the first match winning, and asks the parent where
 * there is none. Wiring walks the dependencies linked into an object and fills each from such a
 * look-up; OnInjected follows when the whole batch is wired. Build does this for what has been
 * bound so far, and later additions are wired as they come.
 */
#include "engine/container/container.h"

#include "engine/base/error.h"
#include "engine/scene/node.h"

#include <algorithm>

namespace tillside {

void Dependency::ThrowAbsent() const {
    throw Error("{} is used where it has not been injected", TypeName(_key.Type));
}

void* Container::Binding::As(const ServiceKey& key) const {
    if (*Type == key.Type)
        return Instance;
    return Matches == Match::Interfaces && AsObject ? key.Cast(*AsObject) : nullptr;
}

Container::Container(Container* parent, Node* home) : _parent(parent), _home(home) {
    BindInstance(*this);
}

Container::~Container() {
    // All owned objects expire while each still exists; only then are they released, from the
    // back, an order that the vector's own destructor doesn't promise.
    ExpireServices();
    while (!_bindings.empty())
        _bindings.pop_back();
}

void Container::ExpireServices() {
    Expire();
    for (auto binding = _bindings.rbegin(); binding != _bindings.rend(); ++binding) {
        if (binding->Owned && binding->AsObject)
            binding->AsObject->Expire();
    }
}

void Container::BindComponent(Object& component) {
    // The cast gives the address of the complete object, which belongs to the type that typeid
    // reports.
    Add({&typeid(component), dynamic_cast<void*>(&component), &component, Match::Interfaces, nullptr});
}

void Container::Add(Binding binding) {
    Object* object = binding.AsObject;
    _bindings.push_back(std::move(binding));
    // A remembered null may now have an answer.
    _found.clear();
    if (_built && object)
        InjectInto(*object);
}

void Container::Build() {
    _built = true;
    // A copy, since wiring can make a lazy service, which grows _bindings during the loop. With
    // _built already set, Add wires such a service itself.
    std::vector<Object*> objects;
    for (const Binding& binding : _bindings) {
        if (binding.AsObject)
            objects.push_back(binding.AsObject);
    }
    WireAndSetUp(objects);
}

void Container::InjectInto(Object& object) {
    WireAndSetUp({&object});
}

void Container::InjectIntoTree(Node& node) {
    const std::vector<Component*> components = node.FindAllBelow<Component>();
    WireAndSetUp({components.begin(), components.end()});
}

void Container::WireAndSetUp(const std::vector<Object*>& objects) {
    std::vector<Object*> fresh;
    for (Object* object : objects) {
        // Marked before wiring, so a circle ends here.
        if (!std::exchange(object->_injected, true)) {
            Wire(*object);
            fresh.push_back(object);
        }
    }
    for (Object* object : fresh)
        object->OnInjected();
}

void Container::Wire(Object& object) {
    for (Dependency* dependency = object._dependencies; dependency; dependency = dependency->_next) {
        dependency->_service = Find(dependency->_key);
        if (!dependency->_service && dependency->_need == Dependency::Need::Required)
            throw Error("{} needs {}, which is not bound", TypeName(typeid(object)), TypeName(dependency->_key.Type));
    }
}

void* Container::Find(const ServiceKey& key) {
    const auto known = std::ranges::find_if(_found, [&](const auto& answer) { return answer.first == &key.Type; });
    void* service = known != _found.end() ? known->second : nullptr;
    if (known == _found.end()) {
        service = FindHere(key);
        _found.emplace_back(&key.Type, service);
    }
    // The parent's answer isn't remembered here, so a service bound there later is still found.
    return service || !_parent ? service : _parent->Find(key);
}

void* Container::FindHere(const ServiceKey& key) {
    const auto lazy =
        std::ranges::find_if(_lazy, [&](const LazyBinding& binding) { return *binding.Type == key.Type; });
    if (lazy != _lazy.end()) {
        const std::function<void()> make = std::move(lazy->Make);
        // Removed before the call, since wiring the new service may ask for its type again, and
        // must then find the binding and not make a second.
        _lazy.erase(lazy);
        make();
    }
    for (const Binding& binding : _bindings) {
        if (void* service = binding.As(key))
            return service;
    }
    return nullptr;
}

void* Container::Require(const ServiceKey& key) {
    void* service = Find(key);
    if (!service)
        throw Error("{} is not bound", TypeName(key.Type));
    return service;
}

std::vector<void*> Container::FindAll(const ServiceKey& key) {
    std::vector<void*> services = _parent ? _parent->FindAll(key) : std::vector<void*>();
    // Lazy services not yet made are left out.
    for (const Binding& binding : _bindings) {
        void* service = binding.As(key);
        if (service && std::ranges::find(services, service) == services.end())
            services.push_back(service);
    }
    return services;
}

} // namespace tillside
