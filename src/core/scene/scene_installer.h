#pragma once

#include "engine/scene/component.h"

namespace tillside {

class Container;

// A component that fills its scene's scope.
class SceneInstaller : public Component {
public:
    // The scene is still asleep: nothing in it has been injected or enabled.
    virtual void InstallBindings(Container& scope) = 0;
    // The scope is built and the scene is awake.
    virtual void Initialize() {}
};

} // namespace tillside
