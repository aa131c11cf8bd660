#pragma once

#include "engine/scene/node.h"

#include <typeinfo>

namespace tillside {

// The node itself when T is Node, else its first T.
template <class T>
T* PartOf(Node& node) {
    if constexpr (std::is_same_v<T, Node>)
        return &node;
    else
        return node.Get<T>();
}

// A member by which a component binds a named node below it when it is created.
class NamedRef {
public:
    NamedRef(const NamedRef&) = delete;
    NamedRef& operator=(const NamedRef&) = delete;

protected:
    // False when the node lacks what the member wants.
    using Binder = bool (*)(NamedRef&, Node&);

    NamedRef(Component* owner, const char* path, const std::type_info& type, bool required, Binder bind);
    ~NamedRef() = default;

private:
    friend class Component;

    NamedRef* _next;
    const char* _path;
    const std::type_info& _type;
    bool _required;
    Binder _bind;
};

// The T (a component, an interface or Node) at a path below the owner, "." being the owner's own node:
//     Ref<Text> _title{this, "Title"};
// A name that doesn't resolve is an error with the template's file and line.
template <class T, bool Required = true>
class Ref final : NamedRef, public Handle<T> {
public:
    Ref(Component* owner, const char* path) : NamedRef(owner, path, typeid(T), Required, &Bind) {}

private:
    static bool Bind(NamedRef& ref, Node& node) {
        Handle<T>& handle = static_cast<Ref&>(ref);
        handle = PartOf<T>(node);
        return handle;
    }
};

// The same for a node that a template may leave out.
template <class T>
using OptionalRef = Ref<T, false>;

// Every T at or below a path, in tree order; for Node, the children there.
template <class T>
class Refs final : NamedRef, public std::vector<Handle<T>> {
public:
    Refs(Component* owner, const char* path) : NamedRef(owner, path, typeid(T), true, &Bind) {}

private:
    static bool Bind(NamedRef& ref, Node& node) {
        auto& handles = static_cast<Refs&>(ref);
        if constexpr (std::is_same_v<T, Node>) {
            for (const auto& child : node.GetChildren())
                handles.emplace_back(child.get());
        } else {
            for (T* part : node.FindAllBelow<T>())
                handles.emplace_back(part);
        }
        return true;
    }
};

} // namespace tillside
