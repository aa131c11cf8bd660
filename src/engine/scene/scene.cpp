/*
 * Runs scenes from loading to unloading and passes the frame's calls on to their components. A
 * scene is created with its tree built, may then be given a scope, and becomes active in Start.
 * Scenes owns the loaded ones and holds the queues of doomed nodes and components, which
 * DestroyPending empties.
 */
#include "engine/scene/scene.h"

#include "engine/base/log.h"
#include "engine/container/container.h"
#include "engine/frame/wait.h"
#include "engine/scene/active_list.h"
#include "engine/scene/templates.h"
#include "engine/scene/tree_builder.h"

#include <algorithm>

namespace tillside {
namespace {

// A path such as "scenes/Town.xml" gives "Town". Without a slash, npos + 1 wraps to 0 and the
// whole path is the file; without a dot, nothing is cut off.
std::string SceneName(std::string_view path) {
    const std::string_view file = path.substr(path.rfind('/') + 1);
    return std::string(file.substr(0, file.rfind('.')));
}

template <class Interface>
void CallEach(void (Interface::*method)()) {
    ActiveList<Interface>::Current().ForEach([method](Interface& member) {
        try {
            (member.*method)();
        } catch (const std::exception& failure) {
            // Caught for each member, so that one failure doesn't keep the others from their call.
            LogError("{} failed: {}", TypeName(typeid(member)), failure.what());
        }
    });
}

} // namespace

Scene::Scene(std::string name, const Element& root)
    : _name(std::move(name)), _root(std::make_unique<Node>(*this, nullptr, std::string(root.Tag.View()))) {
    TreeBuilder::Build(*_root, root);
}

// The nodes take leave while the services still work, and no destructor runs before every life has ended.
Scene::~Scene() {
    _root->Retire();
    if (_scope)
        _scope->ExpireServices();
}

Container& Scene::CreateScope(Container* parent) {
    if (_scope)
        throw Error("The scene {} has a scope already", _name);
    _scope = std::make_unique<Container>(parent, _root.get());
    return *_scope;
}

void Scene::Start() {
    if (_scope) {
        _scope->Build();
        _scope->InjectIntoTree(*_root);
    }
    // Set before RefreshActive, because the root's activity depends on IsStarted, and after
    // injection, so that components have their services when they begin to run.
    _started = true;
    _root->RefreshActive();
}

Scenes::~Scenes() {
    UnloadAll();
}

Scenes& Scenes::Current() {
    return AppState<Scenes>();
}

Scene& Scenes::LoadNow(std::string_view path) {
    return Create(SceneName(path), Templates::Current().GetFile(path));
}

Scene& Scenes::Create(std::string name, const Element& root) {
    auto scene = std::make_unique<Scene>(std::move(name), root);
    return *_scenes.emplace_back(std::move(scene));
}

Task<> Scenes::Unload(std::string name) {
    co_await EndOfFrame();
    const auto place = std::ranges::find(_scenes, name, &Scene::GetName);
    if (place == _scenes.end())
        co_return;
    // Taken off the list before it is destroyed, so that callbacks during its end no longer find
    // it by name.
    const std::unique_ptr<Scene> leaving = std::move(*place);
    _scenes.erase(place);
}

void Scenes::UnloadAll() {
    while (!_scenes.empty()) {
        const std::unique_ptr<Scene> leaving = std::move(_scenes.back());
        _scenes.pop_back();
    }
}

Scene* Scenes::Find(std::string_view name) const {
    const auto scene = std::ranges::find(_scenes, name, &Scene::GetName);
    return scene == _scenes.end() ? nullptr : scene->get();
}

void Scenes::Update() {
    CallEach(&IUpdate::Update);
}

void Scenes::LateUpdate() {
    CallEach(&ILateUpdate::LateUpdate);
}

void Scenes::DestroyPending() {
    // The queue is swapped out first: what a callback dooms meanwhile goes into a fresh list and
    // waits for the next call.
    for (const Handle<Component>& doomed : std::exchange(_doomedComponents, {})) {
        if (Component* component = doomed) {
            component->SetEnabled(false);
            component->OnDestroy();
            component->Expire();
            component->GetNode().Release(*component);
        }
    }
    for (const Handle<Node>& doomed : std::exchange(_doomedNodes, {})) {
        // Empty if the node was queued twice or has already gone with an ancestor.
        if (Node* node = doomed) {
            node->Retire();
            node->GetParent()->TakeChild(*node);
        }
    }
}

} // namespace tillside
