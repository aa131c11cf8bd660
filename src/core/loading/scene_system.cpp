#include "core/loading/scene_system.h"

#include "engine/base/log.h"
#include "engine/scene/scene.h"

namespace tillside {

REGISTER_COMPONENT(SceneSystem);

Task<Scene*> SceneSystem::LoadScene(std::string sceneName) {
    co_return co_await Scenes::Current().Load(fmt::format("scenes/levels/{}.xml", sceneName));
}

Task<> SceneSystem::UnloadScene(std::string sceneName) {
    LogInfo("AsyncUnloading 3");
    LogInfo("Start AsyncUnloading");
    co_await Scenes::Current().Unload(std::move(sceneName));
    LogInfo("End AsyncUnloading");
}

} // namespace tillside
