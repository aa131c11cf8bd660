/*
 * Brings a scene up in a fixed order: context components prepare, installers bind into a new scope
 * under the project's, the scene starts, and the installers are initialised.
 */
#include "core/scene/scene_context.h"

#include "core/scene/templates_installer.h"
#include "engine/scene/scene.h"

#include <algorithm>

namespace tillside {

REGISTER_COMPONENT(SceneContext);

Task<> SceneContext::Initialize(Container& projectScope) {
    Node& root = GetNode();
    Scene& scene = root.GetScene();
    if (scene.IsStarted())
        co_return;

    auto* templates = root.FindBelow<TemplatesInstaller>();
    // One at a time, each finished before the next begins. What they add to `templates` here waits
    // in its list until it installs.
    for (InitializableContextComponent* component : root.FindAllBelow<InitializableContextComponent>())
        co_await component->Initialize(templates);

    // Components are bound last, so that in each phase they find the systems ready.
    std::vector<SceneInstaller*> installers = root.FindAllBelow<SceneInstaller>();
    // The installers are gathered after the awaits, so those brought in meanwhile take part. The
    // partition is stable, so the others keep their order.
    std::ranges::stable_partition(installers, [&](const SceneInstaller* installer) { return installer != templates; });

    Container& scope = scene.CreateScope(&projectScope);
    for (SceneInstaller* installer : installers)
        installer->InstallBindings(scope);
    scene.Start();
    for (SceneInstaller* installer : installers)
        installer->Initialize();
}

} // namespace tillside
