#pragma once

#include "core/scene/scene_installer.h"
#include "engine/container/container.h"
#include "engine/scene/fields.h"

namespace tillside {

// Makes components of the scene available as services, by their class, their bases and their interfaces.
class TemplatesInstaller final : public SceneInstaller {
public:
    FIELDS(SceneInstaller, _components)

    void InstallBindings(Container& scope) override;
    // Before the installation they join the list, each once; after it they are bound at once.
    void AddInstallBindings(const std::vector<Handle<Component>>& components);

private:
    void ForceInstall(const std::vector<Handle<Component>>& components);

    std::vector<Handle<Component>> _components;
    Handle<Container> _installedInto;
};

} // namespace tillside
