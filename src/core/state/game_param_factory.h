#pragma once

#include "core/lifecycle/lifecycle.h"
#include "core/lifecycle/load_system.h"
#include "core/state/game_param.h"
#include "engine/container/inject.h"

namespace tillside {

template <class T>
class Pool;

struct ParamOptions {
    bool Global = false;
    // A param that exists already takes the given value and loses its listeners.
    bool Redraw = false;
};

// Keeps every param, by owner and type. A level's params are released when it is left; global ones keep their value
// but lose their listeners then. The address of a param stays valid for the whole run.
class GameParamFactory final : public ILoadSystem, public IResetGameLogic {
public:
    GameParamFactory();

    // Returns the one that its list has already, if any.
    GameParam& CreateParam(GameParamOwnerType owner, GameParamType type, double value = 0, ParamOptions options = {});

    // A global param hides the level's, unless `isLocal`. One that is absent is null, reads as 0 and ignores changes.
    GameParam* GetParam(GameParamOwnerType owner, GameParamType type, bool isLocal = false) const;
    double GetParamValue(GameParamOwnerType owner, GameParamType type, bool isLocal = false) const;
    void UpdateParamValue(GameParamOwnerType owner, GameParamType type, float value);
    void Remove(GameParamOwnerType owner, GameParamType type);
    void RemoveParam(GameParam& param);

    // The global params travel in the save's snapshot.
    std::vector<GameParamsData> GetGlobalParams() const { return DataOf(_globalParams); }
    void RestoreGlobalParams(const std::vector<GameParamsData>& items) { Restore(items, {.Global = true}); }

    bool Load(bool clearData) override;
    SaveData GetData() override;
    void ResetGameLogic() override;

private:
    using Params = std::vector<GameParam*>;

    static std::vector<GameParamsData> DataOf(const Params& params);
    void Restore(const std::vector<GameParamsData>& items, ParamOptions whenMissing);

    Inject<Pool<GameParam>> _pool{this};
    Params _globalParams;
    Params _levelParams;
};

} // namespace tillside
