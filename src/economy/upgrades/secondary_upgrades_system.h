#pragma once

#include "core/balance/rows/upgrade_rows.h"
#include "core/lifecycle/lifecycle.h"
#include "engine/base/event.h"
#include "engine/container/inject.h"

namespace tillside {

class GameBalanceConfigs;
class GameParamFactory;
class IBoostSystem;
class ICalculationSystem;
class ICashTipsSystem;
class ILevelOfflineSystem;
class IOrdersCounterUpgrade;
class ISaveSystem;
enum class GameParamOwnerType;

// The upgrades that are bought level by level for hard currency, and kept for good.
class SecondaryUpgradesSystem final : public IInitSceneObjects {
public:
    SecondaryUpgradesSystem();

    Event<> OnUpgradeParam;

    // 0 for a type that is no kind of upgrade.
    int GetLevel(GameParamType type) const;
    // Of the next level, in whole hard currency.
    float GetPrice(const SecondaryUpgradeConfig& config) const;
    static float GetPrice(const SecondaryUpgradeConfig& config, int level);
    // What a level gives, to be shown: seconds, a percentage for tips, a factor, or units in an order. A level that the
    // upgrade doesn't have stands for the present one.
    double GetBonusValue(const SecondaryUpgradeConfig& config, int targetLevel = -1) const;

    // One level up. The caller has paid.
    void UpgradeParam(const SecondaryUpgradeConfig& config);
    void InitOverAllSoftBoost();

    void InitSceneObjects() override { InitOverAllSoftBoost(); }

private:
    // False at the last level of a kind whose level is kept here.
    bool ApplyNextLevel(const SecondaryUpgradeConfig& config);
    bool RaiseLevel(GameParamOwnerType owner, const SecondaryUpgradeConfig& config);
    void ExtendOfflineTime(const SecondaryUpgradeConfig& config);

    Inject<GameBalanceConfigs> _balance{this};
    Inject<GameParamFactory> _params{this};
    Inject<IBoostSystem> _boosts{this};
    Inject<ICalculationSystem> _calculation{this};
    Inject<ILevelOfflineSystem> _offline{this};
    Inject<ICashTipsSystem> _cashTips{this};
    Inject<IOrdersCounterUpgrade> _ordersCounter{this};
    Inject<ISaveSystem> _saves{this};
};

} // namespace tillside
