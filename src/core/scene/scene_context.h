#pragma once

#include "engine/base/task.h"
#include "engine/scene/component.h"

namespace tillside {

class Container;
class TemplatesInstaller;

// A component that has work to do before its scene's scope is built, such as bringing in the level's UI.
class InitializableContextComponent : public Component {
public:
    // The scene is still asleep, so nothing is injected yet. `installer` is null in a scene that has none.
    virtual Task<> Initialize(TemplatesInstaller* installer) = 0;
};

// On the root of a level's scene: builds the level's scope and wakes the scene.
class SceneContext final : public Component {
public:
    // Awaits the context components, lets the installers bind, starts the scene and initialises the installers.
    // It fails with whatever fails among them, and does nothing for a scene that has started.
    Task<> Initialize(Container& projectScope);
};

} // namespace tillside
