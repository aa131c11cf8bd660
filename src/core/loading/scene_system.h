#pragma once

#include "engine/base/task.h"
#include "engine/scene/component.h"

namespace tillside {

class Scene;

// Loads and unloads the scenes of levels, which stand beside the start scene.
class SceneSystem final : public Component {
public:
    // The scene comes asleep; its SceneContext wakes it. Fails for a scene that is missing or malformed.
    Task<Scene*> LoadScene(std::string sceneName);
    static std::string PathOf(std::string_view sceneName);
    Task<> UnloadScene(std::string sceneName);
};

} // namespace tillside
