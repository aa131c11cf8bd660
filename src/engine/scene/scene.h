#pragma once

#include "engine/base/task.h"
#include "engine/scene/node.h"

namespace tillside {

class Container;

// A tree of nodes and the scope of services that goes with it.
//
// A scene is loaded asleep, so that its installers can fill the scope before any component runs.
class Scene final : public Object {
public:
    Scene(std::string name, const Element& root);
    ~Scene() override;

    const std::string& GetName() const { return _name; }
    // The node of the file's root element.
    Node& GetRoot() const { return *_root; }

    // The scope dies with the scene.
    Container& CreateScope(Container* parent);
    Container* GetScope() const { return _scope.get(); }

    // Builds the scope, injects every component and wakes the nodes.
    void Start();
    bool IsStarted() const { return _started; }

private:
    std::string _name;
    std::unique_ptr<Container> _scope;
    std::unique_ptr<Node> _root;
    bool _started = false;
};

// The scenes of the running application, which stand side by side.
class Scenes final : public Object {
public:
    ~Scenes() override;
    static Scenes& Current();

    // `path` is an asset's, such as "scenes/levels/Level1.xml"; the scene is named after the file. A malformed one
    // throws Error and leaves nothing behind.
    Scene& LoadNow(std::string_view path);
    Scene& Create(std::string name, const Element& root);

    // At the end of the frame, when nothing of the scene is on the stack.
    Task<> Unload(std::string name);
    // At once, the newest first.
    void UnloadAll();

    Scene* Find(std::string_view name) const;
    const std::vector<std::unique_ptr<Scene>>& GetAll() const { return _scenes; }

    // The parts of a frame. A component that throws is logged, and the others go on.
    void Update();
    void LateUpdate();
    void DestroyPending();

private:
    friend class Component;
    friend class Node;

    std::vector<std::unique_ptr<Scene>> _scenes;
    std::vector<Handle<Node>> _doomedNodes;
    std::vector<Handle<Component>> _doomedComponents;
};

} // namespace tillside
