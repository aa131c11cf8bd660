/*
 * Creates components by name and switches them on and off. RefreshRunning brings a component's own
 * flag and its node's state together, and on a change it updates the lists of the frame before it
 * calls OnEnable or OnDisable. ResolveRefs binds the references that NamedRef's constructor has
 * chained to their owner.
 */
#include "engine/scene/component.h"

#include "engine/scene/active_list.h"
#include "engine/scene/element.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"

#include <unordered_map>

namespace tillside {
namespace {

std::unordered_map<std::string_view, ComponentFactory>& Factories() {
    // Made on first use, since REGISTER_COMPONENT runs while statics are initialised, in no fixed
    // order between .cpp files.
    static std::unordered_map<std::string_view, ComponentFactory> factories;
    return factories;
}

// A class of component joins a list of the frame's or doesn't, and components are switched on and off by the thousand,
// so the cast is worked out once for each class.
template <class Interface>
void SetListed(Component& component, bool listed) {
    if (auto* member = CastComponent<Interface>(&component)) {
        if (listed)
            ActiveList<Interface>::Current().Add(*member);
        else
            ActiveList<Interface>::Current().Remove(*member);
    }
}

} // namespace

bool RegisterComponent(std::string_view name, ComponentFactory factory) {
    // The first factory of a name stays, and a second gets false. The key only views the name, so
    // its text must outlive the table.
    return Factories().emplace(name, factory).second;
}

std::unique_ptr<Component> CreateComponent(std::string_view name) {
    const auto factory = Factories().find(name);
    return factory == Factories().end() ? nullptr : factory->second();
}

bool Component::IsActive() const {
    return _node->IsActive();
}

void Component::SetActive(bool active) {
    _node->SetActive(active);
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    RefreshRunning();
}

void Component::DestroyComponent() {
    Scenes::Current()._doomedComponents.emplace_back(this);
}

void Component::RefreshRunning() {
    const bool running = _enabled && _node->IsActive();
    // The new state is stored before the hooks run, so a nested call that changes nothing ends
    // here.
    if (std::exchange(_running, running) == running)
        return;
    _node->NoteChange();
    SetListed<IUpdate>(*this, running);
    SetListed<ILateUpdate>(*this, running);
    if (running)
        OnEnable();
    else
        OnDisable();
}

void Component::NoteChange() {
    if (_node)
        _node->NoteChange();
}

void Component::ResolveRefs() {
    for (NamedRef* ref = _refs; ref; ref = ref->_next) {
        Node* node = _node->FindNode(ref->_path);
        // An optional reference that finds no fitting node is passed over; only a required one
        // throws.
        if ((node && ref->_bind(*ref, *node)) || !ref->_required)
            continue;
        const std::string problem = fmt::format("{} needs a node \"{}\" that is a {} below {}", TypeName(typeid(*this)),
                                                ref->_path, TypeName(ref->_type), _node->GetPath());
        throw _node->GetSource() ? _node->GetSource()->Place.Fail(problem) : Error("{}", problem);
    }
}

// Each joins at the head of the list, so ResolveRefs meets them in reverse order of construction.
NamedRef::NamedRef(Component* owner, const char* path, const std::type_info& type, bool required, Binder bind)
    : _next(std::exchange(owner->_refs, this)), _path(path), _type(type), _required(required), _bind(bind) {}

} // namespace tillside
