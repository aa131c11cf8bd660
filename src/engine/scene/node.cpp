/*
 * Keeps a scene's tree of nodes: who owns whom, what is active, where each node lies and how large
 * it is. Activity and sizes are pushed down the tree at once, while world matrices are only marked
 * stale and worked out when LocalToWorld next needs them. Change marks climb the other way, to the
 * top. Components are called back on the way and may alter the tree, so the loops that call them
 * go by index or by Handle. Destroy only queues a node; Scenes::DestroyPending retires it later.
 */
#include "engine/scene/node.h"

#include "engine/base/error.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "engine/container/container.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/scene/tree_builder.h"

#include <algorithm>
#include <cmath>

namespace tillside {
namespace {

// Breadth-first, so that the nearest one wins.
Node* FindNearest(const Node& top, std::string_view name) {
    // The vector is the queue: children go to its end while next walks it, so one depth is
    // finished before the following one. Among equals at one depth the first in tree order wins,
    // and top itself is not compared.
    std::vector<const Node*> open{&top};
    for (size_t next = 0; next < open.size(); ++next) {
        for (const auto& child : open[next]->GetChildren()) {
            if (child->GetName() == name)
                return child.get();
            open.push_back(child.get());
        }
    }
    return nullptr;
}

// Before the start there is nothing to do here, since Scene::Start injects the whole tree.
void InjectIfStarted(Node& node) {
    const Scene& scene = node.GetScene();
    if (scene.IsStarted() && scene.GetScope())
        scene.GetScope()->InjectIntoTree(node);
}

float WorldRotation(const Node* node) {
    return node ? node->GetRotation() + WorldRotation(node->GetParent()) : 0;
}

// Multiplies axis by axis and leaves rotation out: a scale of 2 under a parent of 0.5 gives 1.
Vec2 WorldScale(const Node* node) {
    return node ? node->GetScale().XY() * WorldScale(node->GetParent()) : Vec2{1, 1};
}

} // namespace

Node::Node(Scene& scene, Node* parent, std::string name) : _scene(&scene), _parent(parent), _name(std::move(name)) {}

Node::~Node() = default;

std::string Node::GetPath() const {
    return _parent ? _parent->GetPath() + "/" + _name : _name;
}

void Node::SetActive(bool active) {
    if (_activeSelf == active)
        return;
    _activeSelf = active;
    NoteChange();
    RefreshActive();
    if (_parent)
        _parent->NotifyChildrenChanged();
}

// Every node is marked before any component hears of it, since a component may change the tree.
void Node::RefreshActive() {
    // Handles, not pointers, because one component's RefreshRunning may end the life of another
    // further down the list.
    std::vector<Handle<Component>> affected;
    MarkActive(affected);
    for (const Handle<Component>& component : affected) {
        if (component)
            component->RefreshRunning();
    }
}

void Node::MarkActive(std::vector<Handle<Component>>& affected) {
    // The root alone asks the scene; the others rely on the parent's _active, which is set before
    // the walk goes down. If the result is unchanged, nothing below can differ either, and the
    // walk stops.
    const bool active = _activeSelf && (_parent ? _parent->_active : _scene->IsStarted());
    if (_active == active)
        return;
    _active = active;
    NoteChange();
    for (const auto& component : _components)
        affected.emplace_back(component.get());
    for (const auto& child : _children)
        child->MarkActive(affected);
}

void Node::NotifyChildrenChanged() {
    NoteChange();
    // By index, since a callback may add a component and so move the vector's storage.
    for (size_t index = 0; index < _components.size(); ++index)
        _components[index]->OnChildrenChanged();
}

bool Node::IsUnder(const Node& ancestor) const {
    return _parent && (_parent == &ancestor || _parent->IsUnder(ancestor));
}

// Ownership goes to the caller, so dropping the result destroys the node. The child's _parent must
// still be this node, because GetSiblingIndex looks it up there.
std::unique_ptr<Node> Node::TakeChild(const Node& child) {
    const auto place = _children.begin() + child.GetSiblingIndex();
    std::unique_ptr<Node> taken = std::move(*place);
    _children.erase(place);
    NotifyChildrenChanged();
    return taken;
}

void Node::SetParent(Node& parent, Keep keep) {
    if (&parent == _parent)
        return;
    // The root belongs to its scene and can't be moved, and a node put below itself would form a
    // cycle.
    if (!_parent || &parent == this || parent.IsUnder(*this))
        throw Error("{} can't be put under {}", GetPath(), parent.GetPath());

    // Read before the move, as all four depend on the old parent or its ancestors.
    const Vec3 position = GetPosition();
    const Vec2 size = _size;
    const float rotation = WorldRotation(this);
    const Vec2 scale = WorldScale(this);

    parent._children.push_back(_parent->TakeChild(*this));
    _parent = &parent;
    MoveToScene(*parent._scene);
    Moved();
    RefreshSize();
    if (keep == Keep::WorldPlace) {
        const Vec2 parentScale = WorldScale(&parent);
        // A zero scale above can't be divided out, so the local scale then stays as it is.
        // Otherwise a world scale of 2 under a parent of 0.5 becomes 4.
        if (parentScale.X != 0 && parentScale.Y != 0)
            SetScale({scale.X / parentScale.X, scale.Y / parentScale.Y, _scale.Z});
        SetRotation(rotation - WorldRotation(&parent));
        SetSize(size);
        SetPosition(position);
    }
    // Only now, so that components which start or stop running see the node in its final place.
    RefreshActive();
    // If the moved node had the clock's time already, its own changes stopped climbing at it. This
    // call marks the new parent and those above.
    parent.NotifyChildrenChanged();
}

void Node::MoveToScene(Scene& scene) {
    if (_scene == &scene)
        return;
    _scene = &scene;
    for (const auto& child : _children)
        child->MoveToScene(scene);
}

int Node::GetSiblingIndex() const {
    if (!_parent)
        return 0;
    const Children& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!_parent)
        return;
    Children& siblings = _parent->_children;
    const auto from = siblings.begin() + GetSiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to)
        return;
    // The nodes between the two places shift by one and keep their order: in A B C D, moving A to
    // 2 gives B C A D, and moving D to 1 gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    _parent->NotifyChildrenChanged();
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Node& Node::AddChild(std::string name) {
    Node& child = *_children.emplace_back(std::make_unique<Node>(*_scene, this, std::move(name)));
    // Set directly, as the new node has no components yet that would need to hear of it.
    child._active = _active;
    NotifyChildrenChanged();
    return child;
}

Node& Node::Instantiate(std::string_view templateName) {
    return Instantiate(Templates::Current().Get(templateName));
}

Node& Node::Instantiate(const Element& element) {
    Node& child = *_children.emplace_back(std::make_unique<Node>(*_scene, this, std::string(element.Tag.View())));
    try {
        TreeBuilder::Build(child, element);
        InjectIfStarted(child);
    } catch (...) {
        // Handles into the half-built subtree must go empty before TakeChild's dropped result
        // destroys it. OnDestroy is not called for it.
        child.ExpireTree();
        TakeChild(child);
        throw;
    }
    child.RefreshActive();
    // A new node is born with the clock's time, so changes inside it don't climb past it; this
    // marks the nodes above.
    NotifyChildrenChanged();
    return child;
}

Node& Node::CloneUnder(Node& parent) const {
    if (!_source)
        throw Error("{} was not made from a template, so it can't be cloned", GetPath());
    return parent.Instantiate(*_source);
}

Component& Node::Hold(std::unique_ptr<Component> component) {
    NoteChange();
    component->_node = this;
    _kinds |= static_cast<uint8_t>(component->GetKind());
    return *_components.emplace_back(std::move(component));
}

void Node::Release(const Component& component) {
    NoteChange();
    std::erase_if(_components, [&](const auto& own) { return own.get() == &component; });
    // Counted afresh rather than clearing one bit, because another component of the same kind may
    // remain.
    _kinds = 0;
    for (const auto& own : _components)
        _kinds |= static_cast<uint8_t>(own->GetKind());
}

// The order matters: OnCreated finds the refs bound but nothing injected yet, and the component
// can run only after injection.
Component& Node::Add(std::unique_ptr<Component> component) {
    Component& added = Hold(std::move(component));
    added.ResolveRefs();
    added.OnCreated();
    if (_scene->IsStarted() && _scene->GetScope())
        _scene->GetScope()->InjectInto(added);
    added.RefreshRunning();
    return added;
}

void Node::Destroy() {
    if (!_parent)
        throw Error("{} is the root of a scene; unload the scene instead", _name);
    Scenes::Current()._doomedNodes.emplace_back(this);
}

// Expiry comes last, so handles into the subtree still work during OnDisable and OnDestroy. The
// node stays in its parent's list until the caller takes it out.
void Node::Retire() {
    SetActive(false);
    NotifyDestroy();
    ExpireTree();
}

void Node::NotifyDestroy() {
    for (size_t index = 0; index < _components.size(); ++index)
        _components[index]->OnDestroy();
    for (size_t index = 0; index < _children.size(); ++index)
        _children[index]->NotifyDestroy();
}

void Node::ExpireTree() {
    Expire();
    for (const auto& component : _components)
        component->Expire();
    for (const auto& child : _children)
        child->ExpireTree();
}

Node* Node::FindChild(std::string_view name) const {
    const auto child = std::ranges::find(_children, name, &Node::GetName);
    return child == _children.end() ? nullptr : child->get();
}

// Each name is searched for below the node found for the previous one. Once a name fails, node
// stays null to the end.
Node* Node::FindNode(std::string_view path) const {
    Node* node = const_cast<Node*>(this);
    for (const std::string_view name : Split(path, '/')) {
        if (node && name != ".")
            node = FindNearest(*node, name);
    }
    return node;
}

Vec2 Node::AnchorPoint() const {
    return _parent ? _parent->GetRect().At(_anchorMin + (_anchorMax - _anchorMin) * _pivot) : Vec2();
}

// With a parent 400 wide, anchors at 0.25 and 0.75 span 200. Equal anchors span nothing, and the
// size is then the size delta alone.
Vec2 Node::AnchoredSpan() const {
    return _parent ? _parent->_size * (_anchorMax - _anchorMin) : Vec2();
}

Vec3 Node::GetLocalPosition() const {
    return {AnchorPoint() + _anchoredPosition, _z};
}

void Node::SetLocalPosition(Vec3 position) {
    if (std::exchange(_z, position.Z) != position.Z)
        Moved();
    SetAnchoredPosition(position.XY() - AnchorPoint());
}

void Node::SetScale(Vec3 scale) {
    if (std::exchange(_scale, scale) != scale)
        Moved();
}

void Node::SetRotation(float degrees) {
    if (std::exchange(_rotation, degrees) != degrees)
        Moved();
}

void Node::SetFlip(float degrees) {
    if (std::exchange(_flip, degrees) != degrees)
        Moved();
}

Vec3 Node::GetPosition() const {
    // This call must come first, since it also brings _worldZ up to date.
    const Vec2 origin = LocalToWorld().Origin;
    return {origin, _worldZ};
}

void Node::SetPosition(Vec3 position) {
    if (!_parent)
        return SetLocalPosition(position);
    const Vec3 parent = _parent->GetPosition();
    SetLocalPosition({_parent->ToLocal(position.XY()), position.Z - parent.Z});
}

const Affine& Node::LocalToWorld() const {
    if (_worldStale) {
        // The flip narrows the width by its cosine: 60 degrees halves it, and 180 mirrors it.
        const Vec2 scale{_flip == 0 ? _scale.X : _scale.X * std::cos(Radians(_flip)), _scale.Y};
        const Affine local = Affine::From(GetLocalPosition().XY(), _rotation, scale);
        // Asking the parent also refreshes its _worldZ, which the next line reads directly. It
        // leaves no stale node above a fresh one, as InvalidateWorld requires.
        _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
        _worldZ = _parent ? _parent->_worldZ + _z : _z;
        _worldStale = false;
    }
    return _localToWorld;
}

void Node::SetRestingScale(float scale) {
    if (std::exchange(_restingScale, scale) != scale)
        NoteChange();
}

// What keeps a subtree's drawing asks the subtree's top only, so a change counts up to the top of the scene. Where a
// node has the clock's time, all above it have too, and the walk can stop.
void Node::NoteChange() {
    // With the clock at 5, a first change writes 5 up to the top and a second stops at once. After
    // TakeChangeMark returns 6, the next change climbs again.
    for (Node* node = this; node && node->_changedAt != _changeClock; node = node->_parent)
        node->_changedAt = _changeClock;
}

// A stale node may be stale since before the last mark, so what moves counts as a change even then.
void Node::Moved() {
    NoteChange();
    InvalidateWorld();
}

// All below a stale node are stale too, so the walk can stop at one.
void Node::InvalidateWorld() {
    if (std::exchange(_worldStale, true))
        return;
    for (const auto& child : _children)
        child->InvalidateWorld();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    if (_anchorMin == min && _anchorMax == max)
        return;
    _anchorMin = min;
    _anchorMax = max;
    // Needed even if the size stays: moving both anchors from one corner to another leaves the
    // span at zero but shifts the place.
    Moved();
    RefreshSize();
}

void Node::SetPivot(Vec2 pivot) {
    if (std::exchange(_pivot, pivot) != pivot)
        Moved();
}

void Node::SetAnchoredPosition(Vec2 position) {
    if (std::exchange(_anchoredPosition, position) != position)
        Moved();
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
    _sizeDelta = sizeDelta;
    // The parent hears only of a size set here, not of one that follows from its own in
    // RefreshSize.
    if (RefreshSize() && _parent)
        _parent->NotifyChildrenChanged();
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
    // Size first, because the position is derived from _sizeDelta. Offsets 10 and 110 with a pivot
    // of 0.5 give a delta of 100 and a position of 60.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + _sizeDelta * _pivot);
}

bool Node::RefreshSize() {
    const Vec2 size = AnchoredSpan() + _sizeDelta;
    if (std::exchange(_size, size) == size)
        return false;
    // Children with equal anchors keep their size and return early, yet their anchor points shift
    // with this rectangle, so they must be marked stale here.
    Moved();
    for (size_t index = 0; index < _children.size(); ++index)
        _children[index]->RefreshSize();
    for (size_t index = 0; index < _components.size(); ++index)
        _components[index]->OnResized();
    return true;
}

} // namespace tillside
