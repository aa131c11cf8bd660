#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tillside {

class Scene;
struct Element;

// Whether a search looks into nodes that are switched off. The node it starts from is always looked at.
enum class Search { All, ActiveOnly };

// What a node keeps when it gets another parent.
enum class Keep { LocalPlace, WorldPlace };

// One place in a scene's tree: a name, a switch, a transform, a rectangle, components and children.
//
// The rectangle is anchored in the parent's. In the world all rectangles are empty, so that there the anchored
// position and the local one are the same. Under a screen canvas the "world" is the screen, in pixels.
class Node final : public Object {
public:
    using Children = std::vector<std::unique_ptr<Node>>;
    using Components = std::vector<std::unique_ptr<Component>>;

    Node(Scene& scene, Node* parent, std::string name);
    ~Node() override;

    const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // The names from the scene's top down to this node, joined by "/".
    std::string GetPath() const;
    Scene& GetScene() const { return *_scene; }

    // A node is active when it and all above it are switched on, and its scene has started.
    bool IsActive() const { return _active; }
    bool IsActiveSelf() const { return _activeSelf; }
    void SetActive(bool active);

    // The tree. Later children are drawn over earlier ones.
    Node* GetParent() const { return _parent; }
    const Children& GetChildren() const { return _children; }
    bool IsUnder(const Node& ancestor) const;
    void SetParent(Node& parent, Keep keep = Keep::LocalPlace);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    // Making and unmaking. What is added to a started scene is injected before it is enabled.
    Node& AddChild(std::string name);
    Node& Instantiate(std::string_view templateName);
    // From an element that Templates has written out.
    Node& Instantiate(const Element& element);
    // A new last child of `parent`, made as this node was authored.
    Node& CloneUnder(Node& parent) const;
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }
    Component& Add(std::unique_ptr<Component> component);
    // Takes effect at the end of the frame.
    void Destroy();

    // Nodes by name. Each name of a path like "Window/Buy" is the nearest descendant so called; "." is this node.
    Node* FindChild(std::string_view name) const;
    Node* FindNode(std::string_view path) const;

    // Components by class or interface. Below is depth-first; both directions begin with this node.
    const Components& GetComponents() const { return _components; }
    // Whether a component of that kind is here, running or not; cheaper than a search by class.
    bool Holds(ComponentKind kind) const { return (_kinds & static_cast<uint8_t>(kind)) != 0; }
    template <class T>
    T* Get() const;
    template <class T>
    T* FindBelow(Search search = Search::All) const;
    template <class T>
    std::vector<T*> FindAllBelow(Search search = Search::All) const;
    template <class T>
    T* FindAbove() const;

    // The transform within the parent. Rotation is about Z, counter-clockwise, in degrees.
    Vec3 GetLocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Vec3 GetScale() const { return _scale; }
    void SetScale(Vec3 scale);
    void SetScale(float scale) { SetScale(Vec3::All(scale)); }
    // While an animation carries the scale to where it will rest, what lies below is drawn as it will look there, only
    // mapped to where it is, so that its art is rasterised once, at the size it keeps. Zero when there is none.
    float GetRestingScale() const { return _restingScale; }
    void SetRestingScale(float scale);
    float GetRotation() const { return _rotation; }
    void SetRotation(float degrees);
    // Rotation about Y, drawn as a card that turns over.
    float GetFlip() const { return _flip; }
    void SetFlip(float degrees);

    // The same in the world.
    Vec3 GetPosition() const;
    void SetPosition(Vec3 position);
    const Affine& LocalToWorld() const;
    Vec2 ToLocal(Vec2 worldPoint) const { return LocalToWorld().Inverse().Apply(worldPoint); }

    // The rectangle. Anchors are fractions of the parent's; the pivot, a fraction of this one, is the local origin.
    Vec2 GetAnchorMin() const { return _anchorMin; }
    Vec2 GetAnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 GetPivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 GetAnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    // How much larger the rectangle is than the space between its anchors.
    Vec2 GetSizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    // The lower left and upper right corners, each measured from its anchor.
    Vec2 GetOffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    Vec2 GetOffsetMax() const { return GetOffsetMin() + _sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);
    Vec2 GetSize() const { return _size; }
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchoredSpan()); }
    Rect GetRect() const { return {-_size * _pivot, _size - _size * _pivot}; }
    Rect GetWorldRect() const { return LocalToWorld().Apply(GetRect()); }

    // The XML element that the node was made from, if any.
    const Element* GetSource() const { return _source; }

    // For what keeps a drawing of a subtree, or what the pointer found in it, from one frame to the next. Every change
    // to a node's place, rectangle, switch, components or children, and to what its graphics show or whether they
    // stop the pointer (NoteChange), counts for it and all above it.
    // A mark is later than every change made before it was taken, and earlier than every change after.
    static uint64_t TakeChangeMark() { return ++_changeClock; }
    bool HasChangedSince(uint64_t mark) const { return _changedAt >= mark; }
    void NoteChange();
    // What a drawing or the pointer keeps of the subtree, which the node holds for it and lets go of with itself.
    class Keepsake {
    public:
        virtual ~Keepsake() = default;
    };
    std::unique_ptr<Keepsake>& GetKeepsake() const { return _keepsake; }

private:
    friend class Component;
    friend class Scene;
    friend class Scenes;
    friend class TreeBuilder;

    template <class T>
    void CollectBelow(Search search, std::vector<T*>& found) const;

    // Every change to the components goes through these two, which keep the kinds held.
    Component& Hold(std::unique_ptr<Component> component);
    void Release(const Component& component);

    void RefreshActive();
    void MarkActive(std::vector<Handle<Component>>& affected);
    void NotifyChildrenChanged();
    std::unique_ptr<Node> TakeChild(const Node& child);
    void MoveToScene(Scene& scene);
    // All that comes before the destructor: OnDisable, OnDestroy, and the end of every life in the subtree.
    void Retire();
    void NotifyDestroy();
    void ExpireTree();

    Vec2 AnchorPoint() const;
    Vec2 AnchoredSpan() const;
    bool RefreshSize();
    // Its place in the world changed, and so did that of all below it.
    void Moved();
    void InvalidateWorld();

    Scene* _scene;
    Node* _parent;
    std::string _name;
    const Element* _source = nullptr;
    Components _components;
    Children _children;
    uint8_t _kinds = 0;
    bool _activeSelf = true;
    bool _active = false;

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _anchoredPosition;
    Vec2 _sizeDelta;
    Vec2 _size;
    float _z = 0;
    Vec3 _scale = Vec3::All(1);
    float _restingScale = 0;
    float _rotation = 0;
    float _flip = 0;
    // Worked out again once something above or here has moved.
    mutable Affine _localToWorld;
    mutable float _worldZ = 0;
    mutable bool _worldStale = true;
    // The clock of changes, and when it last stood at a change here or below. Once this node has the clock's time, so
    // has every node above it.
    static inline uint64_t _changeClock = 1;
    uint64_t _changedAt = _changeClock;
    mutable std::unique_ptr<Keepsake> _keepsake;
};

template <class T>
T* Node::Get() const {
    // The kinds that a node keeps count of answer at a glance where it holds none, as on the way up to a canvas.
    if constexpr (requires { requires std::same_as<std::remove_cv_t<decltype(T::Kind)>, ComponentKind>; }) {
        if (!Holds(T::Kind))
            return nullptr;
    }
    for (const auto& component : _components) {
        if (T* match = CastComponent<T>(component.get()))
            return match;
    }
    return nullptr;
}

template <class T>
T* Node::FindBelow(Search search) const {
    if (T* own = Get<T>())
        return own;
    for (const auto& child : _children) {
        if (search == Search::ActiveOnly && !child->_activeSelf)
            continue;
        if (T* match = child->FindBelow<T>(search))
            return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Node::FindAllBelow(Search search) const {
    std::vector<T*> found;
    CollectBelow(search, found);
    return found;
}

template <class T>
void Node::CollectBelow(Search search, std::vector<T*>& found) const {
    for (const auto& component : _components) {
        if (T* match = CastComponent<T>(component.get()))
            found.push_back(match);
    }
    for (const auto& child : _children) {
        if (search == Search::All || child->_activeSelf)
            child->CollectBelow(search, found);
    }
}

template <class T>
T* Node::FindAbove() const {
    for (const Node* node = this; node; node = node->_parent) {
        if (T* match = node->Get<T>())
            return match;
    }
    return nullptr;
}

} // namespace tillside
