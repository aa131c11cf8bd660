#pragma once

#include "core/balance/rows/upgrade_rows.h"
#include "core/lifecycle/lifecycle.h"
#include "engine/base/event.h"
#include "engine/base/task.h"
#include "engine/container/inject.h"

namespace tillside {

class GameBalanceConfigs;
class GameFlags;
class GameParamFactory;
class IBoostSystem;
class ICalculationSystem;
class ICashTipsSystem;
class ICurrencySystem;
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
    // What buying the next level costs now: nothing while a tutorial runs.
    float GetPriceToPay(const SecondaryUpgradeConfig& config) const;
    bool IsAtMaxLevel(const SecondaryUpgradeConfig& config) const;
    // What a level gives, to be shown: seconds, a percentage for tips, a factor, or units in an order. A level that the
    // upgrade doesn't have stands for the present one.
    double GetBonusValue(const SecondaryUpgradeConfig& config, int targetLevel = -1) const;

    // The next level, while there is one, for the price that GetPriceToPay quoted: a level shown as free in a
    // tutorial stays free when the tutorial has ended. The server decides whether the hard currency is enough, so
    // these answer late; buying tells whether it was bought.
    Task<bool> CanBuy(const SecondaryUpgradeConfig& config, double quotedPrice);
    Task<bool> Buy(const SecondaryUpgradeConfig& config, double quotedPrice);
    // One level up, without a price: it was paid for, or is given.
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
    Inject<GameFlags> _flags{this};
    Inject<ICurrencySystem> _currencies{this};
    Inject<IBoostSystem> _boosts{this};
    Inject<ICalculationSystem> _calculation{this};
    Inject<ILevelOfflineSystem> _offline{this};
    Inject<ICashTipsSystem> _cashTips{this};
    Inject<IOrdersCounterUpgrade> _ordersCounter{this};
    Inject<ISaveSystem> _saves{this};
};

} // namespace tillside
