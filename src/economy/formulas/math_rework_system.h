#pragma once

#include "core/lifecycle/lifecycle.h"
#include "core/lifecycle/load_system.h"
#include "engine/container/inject.h"

namespace tillside {

class GameFlags;
class IMathReworked;
class LevelSystem;
struct SaveKeys;

// Chooses the generation of the formulas. A save from before the newer one keeps the older until its next location.
class MathReworkSystem final : public ILoadSystem, public IInitNewLevelLogic, public IInitSceneObjects {
public:
    MathReworkSystem();

    bool IsReworkCompleted() const { return _isReworkCompleted; }

    bool Load(bool clearData) override;
    SaveData GetData() override;
    void InitNewLevelLogic() override { _isReworkCompleted = true; }
    void InitSceneObjects() override;

private:
    Inject<GameFlags> _flags{this};
    Inject<SaveKeys> _keys{this};
    Inject<IMathReworked> _math{this};
    Inject<LevelSystem> _levels{this};
    bool _isReworkCompleted = false;
};

} // namespace tillside
