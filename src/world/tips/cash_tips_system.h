#pragma once

#include "core/lifecycle/lifecycle.h"
#include "economy/ports/cash_tips.h"
#include "engine/container/inject.h"

namespace tillside {

class CashFxFactory;
class CashTipsFactory;
class CashTipView;
class GameBalanceConfigs;
class GameFlags;
class GameParam;
class GameParamFactory;
class ICurrencySystem;
class IItemsFactory;
class IMath;
class LevelSystem;
class LevelViewConfig;
class ServicePointView;
struct SecondaryUpgradeConfig;

// Now and then a visitor leaves a share of the level's income on the desk, for the player to pick up.
class CashTipsSystem final : public ICashTipsSystem, public IInitSceneObjects {
public:
    CashTipsSystem();

    double GetChance() const override;
    int GetLevel() const override;
    void Upgrade() override;

    double GetDefaultValue() const override;
    int GetValueLevel() const override;
    void UpgradeValue() override;

    // What one cycle of every built room earns.
    double GetCurrentIncome() const;
    // Null outside the tips' tutorial, and while nothing earns.
    CashTipView* SpawnTutorialTip();

    void InitSceneObjects() override;

private:
    void OnServicePointFree(ServicePointView& desk);
    void TryCreateCashTip(ServicePointView& desk);
    CashTipView* PlaceTip(ServicePointView& desk, double share);
    bool HasTip(const ServicePointView& desk) const;
    void OnTipClicked(CashTipView& view);

    Inject<GameBalanceConfigs> _balance{this};
    Inject<GameParamFactory> _params{this};
    Inject<GameFlags> _flags{this};
    Inject<LevelSystem> _levelSystem{this};
    Inject<LevelViewConfig> _levelViewConfig{this};
    Inject<IItemsFactory> _items{this};
    Inject<IMath> _math{this};
    Inject<ICurrencySystem> _currencies{this};
    Inject<CashTipsFactory> _tips{this};
    Inject<CashFxFactory> _cashFx{this};

    // Without the first row the level has no tips, and all of this stays empty.
    const SecondaryUpgradeConfig* _chanceConfig = nullptr;
    const SecondaryUpgradeConfig* _amountConfig = nullptr;
    GameParam* _chance = nullptr;
    GameParam* _level = nullptr;
    GameParam* _amountLevel = nullptr;
    std::vector<ServicePointView*> _desks;
    const CashTipView* _tutorialTip = nullptr;
};

} // namespace tillside
