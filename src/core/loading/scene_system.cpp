#include "core/loading/scene_system.h"

#include "engine/base/log.h"
#include "engine/scene/scene.h"

namespace tillside {

REGISTER_COMPONENT(SceneSystem);

Task<Scene*> SceneSystem::LoadScene(std::string sceneName) {
    // Read and built in the frame that asks for it, so that the loading waits no frame for it.
    co_return &Scenes::Current().LoadNow(PathOf(sceneName));
}

std::string SceneSystem::PathOf(std::string_view sceneName) {
    return fmt::format("scenes/levels/{}.xml", sceneName);
}

Task<> SceneSystem::UnloadScene(std::string sceneName) {
    LogInfo("AsyncUnloading 3");
    LogInfo("Start AsyncUnloading");
    co_await Scenes::Current().Unload(std::move(sceneName));
    LogInfo("End AsyncUnloading");
}

} // namespace tillside
