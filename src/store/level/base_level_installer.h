#pragma once

#include "core/scene/scene_installer.h"
#include "engine/container/inject.h"

namespace tillside {

class IInAppRewardSystem;
class IInAppSystem;
class ISaveSystem;
class ILoadSystem;
class ITickableSystem;
class WindowsSystem;

// On the root of a level's scene: binds the level's systems, leads them through the phases, and runs their frame loop.
// A system that fails in a phase is reported, and the phase goes on with the next.
class BaseLevelInstaller : public SceneInstaller, public IUpdate {
public:
    BaseLevelInstaller();

    // What every kind of level has.
    void InstallBindings(Container& scope) override;
    // The level's systems are the ones that save.
    void Initialize() override;

    // The phases, in the order in which the loading steps call them.
    virtual void InitGameLogic();
    virtual void LoadSave(bool /*clearData*/) {}
    virtual void InitNewLevelLogic();
    virtual void InitLevelUI();
    virtual void InitSceneObjects();
    // Opens the windows that open at the start.
    virtual void OpenLevelUI();
    virtual void ResetGameLogic();

    // From its first phase to its reset.
    bool IsRunning() const { return !_tickSystems.empty(); }
    // The level must stay while money or paid goods are on their way.
    bool IsPaymentUnderWay() const;

    void Update() override;

protected:
    // Stops after a system that answers false, and gives that one.
    ILoadSystem* LoadSystems(bool clearData);
    // As LoadSystems; a refusal also wipes the local saves of the wrappers in use, so that the next start doesn't
    // meet the same record. The systems that were not loaded keep their fresh state.
    void LoadSystemsOrWipeSave(bool clearData);

    Inject<Container> _scope{this};
    Inject<WindowsSystem> _windows{this};
    Inject<ISaveSystem> _saves{this};

private:
    InjectOptional<IInAppSystem> _inApps{this};
    InjectOptional<IInAppRewardSystem> _inAppRewards{this};
    std::vector<ITickableSystem*> _tickSystems;
};

} // namespace tillside
