#pragma once

#include "engine/container/container.h"
#include "engine/scene/node.h"

#include <string>

namespace tillside {

// Hands out plain objects and takes them back. It is filled at the start, grows as needed, and never moves or frees
// an object, so one that was returned can still be read. An object keeps its state between uses.
//     scope.BindSelf<Pool<CharacterLogic>>(50);        Inject<Pool<CharacterLogic>> _pool{this};
template <class T>
class Pool final : public Object {
public:
    explicit Pool(int initialSize) : _initialSize(initialSize) {}

    T& Spawn() {
        Fill(_initialSize);
        if (_free.empty())
            Fill(GetTotal() + 1);
        T& item = *_free.back();
        _free.pop_back();
        return item;
    }
    // Returning a free object changes nothing.
    void Despawn(T& item) {
        if (!IsFree(item))
            _free.push_back(&item);
    }
    bool IsFree(const T& item) const {
        for (const T* free : _free) {
            if (free == &item)
                return true;
        }
        return false;
    }

    int GetTotal() const { return static_cast<int>(_all.size()); }

private:
    void OnInjected() override { Fill(_initialSize); }
    void Fill(int total) {
        while (GetTotal() < total)
            _free.push_back(_all.emplace_back(_scope->Create<T>()).get());
    }

    Inject<Container> _scope{this};
    int _initialSize;
    std::vector<std::unique_ptr<T>> _all;
    std::vector<T*> _free;
};

// The part of ViewPool that doesn't depend on the view's class.
class NodePool : public Object {
public:
    NodePool(int initialSize, std::string templateName, std::string groupName);

    int GetTotal() const { return _total; }

protected:
    Node& SpawnNode(Node* parent);
    void DespawnNode(Node& node);
    bool IsNodeFree(const Node& node) const;
    [[noreturn]] void ThrowWrongTemplate(const std::type_info& wanted) const;

private:
    void OnInjected() override;
    void Fill(int total);

    Inject<Container> _scope{this};
    int _initialSize;
    std::string _templateName;
    std::string _groupName;
    Handle<Node> _group;
    std::vector<Handle<Node>> _free;
    int _total = 0;
};

// The same for views made from a template. Free ones wait, switched off, under a named group node.
//     scope.BindSelf<ViewPool<CashFx>>(20, "CashFx", "CashFxs");
template <class T>
class ViewPool final : public NodePool {
public:
    using NodePool::NodePool;

    // Switched on, as the last child of `parent`, or else still in the group.
    T& Spawn(Node* parent = nullptr) {
        T* view = SpawnNode(parent).template Get<T>();
        if (!view)
            ThrowWrongTemplate(typeid(T));
        return *view;
    }
    void Despawn(T& view) { DespawnNode(view.GetNode()); }
    bool IsFree(const T& view) const { return IsNodeFree(view.GetNode()); }
};

} // namespace tillside
