#pragma once

#include "core/scene/scene_installer.h"
#include "engine/container/inject.h"

namespace tillside {

class GameSystem;
class ITickableProjectSystem;
class LoadingSystem;
class MainTimeSystem;
class ServerSystem;

// The root of the game: it binds what lasts for the whole run, starts the first loading chain, and runs the project's
// frame loop.
class ProjectInstaller final : public SceneInstaller, public IUpdate {
public:
    ProjectInstaller();

    void InstallBindings(Container& scope) override;
    void Initialize() override;

    void Update() override;

private:
    // Binds a system that is a component of the scene, if the scene has it.
    template <class T>
    void AddSingleTemplate(Container& scope);

    void OnQuit();

    Inject<Container> _scope{this};
    Inject<GameSystem> _game{this};
    Inject<ServerSystem> _serverSystem{this};
    Inject<MainTimeSystem> _mainTimeSystem{this};
    Inject<LoadingSystem> _loadingSystem{this};
    std::vector<ITickableProjectSystem*> _tickSystems;
};

} // namespace tillside
