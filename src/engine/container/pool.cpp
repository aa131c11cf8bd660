/*
 * Instantiates a template under a group node and lends the copies out. Fill, run on injection and
 * again on each spawn, creates the group if needed and brings the count made up to a total.
 * Spawning takes the node returned last; despawning switches it off and puts it back under the
 * group.
 */
#include "engine/container/pool.h"

#include "engine/base/error.h"

#include <algorithm>

namespace tillside {

NodePool::NodePool(int initialSize, std::string templateName, std::string groupName)
    : _initialSize(initialSize), _templateName(std::move(templateName)), _groupName(std::move(groupName)) {}

void NodePool::OnInjected() {
    Fill(_initialSize);
}

void NodePool::Fill(int total) {
    if (!_group) {
        if (!_scope->GetHome())
            throw Error("The pool of {} needs a scope that belongs to a scene", _templateName);
        _group = &_scope->GetHome()->AddChild(_groupName);
    }
    // _total counts lent nodes too and never falls: with 2 made and both lent, SpawnNode asks for
    // 3 and one is added.
    for (; _total < total; ++_total) {
        Node& node = _group->Instantiate(_templateName);
        node.SetActive(false);
        _scope->InjectIntoTree(node);
        _free.emplace_back(&node);
    }
}

Node& NodePool::SpawnNode(Node* parent) {
    Fill(_initialSize);
    if (_free.empty())
        Fill(_total + 1);
    Node& node = *_free.back();
    _free.pop_back();
    if (parent)
        node.SetParent(*parent);
    node.SetActive(true);
    return node;
}

void NodePool::DespawnNode(Node& node) {
    // A node listed twice would be lent to two callers at once.
    if (IsNodeFree(node))
        return;
    node.SetActive(false);
    // While the scene is being torn down the group may already be gone.
    if (_group)
        node.SetParent(*_group);
    _free.emplace_back(&node);
}

bool NodePool::IsNodeFree(const Node& node) const {
    return std::ranges::find(_free, &node, &Handle<Node>::Get) != _free.end();
}

void NodePool::ThrowWrongTemplate(const std::type_info& wanted) const {
    throw Error("The root of the template {} is no {}", _templateName, TypeName(wanted));
}

} // namespace tillside
