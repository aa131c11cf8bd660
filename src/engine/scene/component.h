#pragma once

#include "engine/base/object.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

// In the .cpp file of a component: lets templates name it.
#define REGISTER_COMPONENT(Type)                                                                                       \
    [[maybe_unused]] static const bool Type##IsRegistered = ::tillside::RegisterComponent(                             \
        #Type, []() -> std::unique_ptr<::tillside::Component> { return std::make_unique<Type>(); })

namespace tillside {

class FieldReader;
class Graphic;
class NamedRef;
class Node;

// The kinds of component that the walks of every frame ask a node for, as bits. A node knows which of them it holds,
// so that a walk passes over the many nodes that hold none without a look at each of their components.
enum class ComponentKind : uint8_t {
    Other = 0,
    Graphic = 1,
    Canvas = 2,
    CanvasGroup = 4,
    ClipMask = 8,
    SortGroup = 16
};

// A piece of behaviour or looks on a node.
//
// Its life: fields and references are read, OnCreated, OnInjected, then OnEnable and OnDisable in turns, OnDestroy.
class Component : public virtual Object {
public:
    Node& GetNode() const { return *_node; }

    // These are the node's.
    bool IsActive() const;
    void SetActive(bool active);

    // A component runs while it is enabled and its node is active.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsRunning() const { return _running; }

    // Takes the component off its node at the end of the frame.
    void DestroyComponent();

    // Written by FIELDS, see fields.h.
    virtual void ReadFields(FieldReader&) {}

    // What draws is sought in every frame, where a cast would cost too much.
    virtual Graphic* AsGraphic() { return nullptr; }
    const Graphic* AsGraphic() const { return const_cast<Component*>(this)->AsGraphic(); }
    // Asked once, when it joins its node.
    virtual ComponentKind GetKind() const { return ComponentKind::Other; }

protected:
    virtual void OnCreated() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // The node's rectangle has another size.
    virtual void OnResized() {}
    // A child of the node came, went, was switched, resized or reordered.
    virtual void OnChildrenChanged() {}
    // What it shows changed: for what keeps the node's drawing (Node::NoteChange).
    void NoteChange();

private:
    friend class NamedRef;
    friend class Node;
    friend class Scenes;
    friend class TreeBuilder;

    void ResolveRefs();
    void RefreshRunning();

    Node* _node = nullptr;
    NamedRef* _refs = nullptr;
    bool _enabled = true;
    bool _running = false;
};

// A component with this interface is called once a frame while it runs, in the order in which they were enabled.
class IUpdate {
public:
    virtual void Update() = 0;

protected:
    ~IUpdate() = default;
};

// The same, after every Update and the tweens.
class ILateUpdate {
public:
    virtual void LateUpdate() = 0;

protected:
    ~ILateUpdate() = default;
};

// dynamic_cast<T*>(component), which a search asks of every component below a node: for each class of component the
// answer is worked out once, as where the T within it lies, since that is the same in every object of the class.
template <class T>
T* CastComponent(Component* component) {
    struct Place {
        std::ptrdiff_t Offset = 0;
        bool Holds = false;
    };
    // Each thread keeps its own, as games may run side by side on several.
    thread_local std::unordered_map<const std::type_info*, Place> places;
    const auto [known, added] = places.try_emplace(&typeid(*component));
    if (added) {
        T* cast = dynamic_cast<T*>(component);
        known->second = {cast ? reinterpret_cast<char*>(cast) - static_cast<char*>(dynamic_cast<void*>(component)) : 0,
                         cast != nullptr};
    }
    if (!known->second.Holds)
        return nullptr;
    return reinterpret_cast<T*>(static_cast<char*>(dynamic_cast<void*>(component)) + known->second.Offset);
}

using ComponentFactory = std::unique_ptr<Component> (*)();
bool RegisterComponent(std::string_view name, ComponentFactory factory);
// Null when no class has that name.
std::unique_ptr<Component> CreateComponent(std::string_view name);

} // namespace tillside
