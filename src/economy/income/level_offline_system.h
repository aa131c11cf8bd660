#pragma once

#include "core/lifecycle/lifecycle.h"
#include "core/lifecycle/load_system.h"
#include "engine/container/inject.h"

#include <algorithm>

namespace tillside {

class GameBalanceConfigs;
class GameParamFactory;
class ICalculationOffline;
class ISavedTexts;
struct SaveKeys;

// Knows how long the player was away, and how much of that can be paid for. Times are in seconds.
class ILevelOfflineSystem : public virtual Object {
public:
    // Since the last save when the level was loaded, or later the length of the last pause.
    virtual float GetOfflineTime() const = 0;
    virtual void SetOfflineTime(float seconds) = 0;

    // The table's base, the secondary upgrade and the extra time from rewards.
    virtual double GetMaxOfflineTime() const = 0;
    virtual void RecalculateMaxOfflineTime() = 0;
};

// Stamps every save with the time, and catches up from that stamp when the level starts.
class LevelOfflineSystem final : public ILevelOfflineSystem, public ILoadSystem, public IInitSceneObjects {
public:
    LevelOfflineSystem();

    float GetOfflineTime() const override { return _offlineTime; }
    void SetOfflineTime(float seconds) override { _offlineTime = std::max(seconds, 0.0f); }
    double GetMaxOfflineTime() const override;
    void RecalculateMaxOfflineTime() override;

    bool Load(bool clearData) override;
    SaveData GetData() override;
    void InitSceneObjects() override;

private:
    Inject<ICalculationOffline> _calculationOffline{this};
    Inject<SaveKeys> _keys{this};
    Inject<GameBalanceConfigs> _balance{this};
    Inject<GameParamFactory> _params{this};
    Inject<ISavedTexts> _savedTexts{this};
    float _offlineTime = 0;
};

} // namespace tillside
