/*
 * Sells upgrades that rise level by level for hard currency, and works out their prices and
 * bonuses. No level is kept here: GetLevel reads it from the params or from the cash tips and
 * orders systems, and ApplyNextLevel raises it in the same place. Buy checks the level and the
 * balance, awaits the payment and then calls UpgradeParam. That applies the new level before it
 * updates the income, saves and notifies through OnUpgradeParam.
 */
#include "economy/upgrades/secondary_upgrades_system.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/media/sound_events.h"
#include "core/state/game_flags.h"
#include "core/state/game_param_factory.h"
#include "core/tools/find.h"
#include "economy/boosts/boost_system.h"
#include "economy/currency/currency_system.h"
#include "economy/income/calculation_system.h"
#include "economy/income/level_offline_system.h"
#include "economy/ports/cash_tips.h"
#include "economy/ports/orders_counter_upgrade.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "online/saves/save_system.h"

#include <cmath>

namespace tillside {

namespace {

using enum GameParamType;
using Owner = GameParamOwnerType;

constexpr double Percent = 100;

// The total for the level, not the step from the one before. With a ParamValue1 of 1.5, level 3
// gives 4.5, rounded down to 4.
double OfflineSecondsAt(const SecondaryUpgradeConfig& config, int level) {
    return std::floor(config.ParamValue1 * level);
}

// From level 1 on, the factor replaces the boost's base value and isn't added to it: a LevelUpK of
// 0.5 gives 1.5 at level 3. At level 0 the base value stands, or 0 if there is no boost.
float OverallFactorAt(const SecondaryUpgradeConfig& config, int level, const tillside::Boost* boost) {
    if (level > 0)
        return config.LevelUpK * static_cast<float>(level);
    return boost ? boost->GetConfig().BaseValue : 0;
}

} // namespace

SecondaryUpgradesSystem::SecondaryUpgradesSystem() = default;

int SecondaryUpgradesSystem::GetLevel(GameParamType type) const {
    switch (type) {
    case MaxOfflineTime: return ToInt(_params->GetParamValue(Owner::LevelOffline, Level));
    case OverAllSoftBoost: return ToInt(_params->GetParamValue(Owner::OverAllSoftBoostUpgrade, Level));
    case CashTips: return _cashTips->GetLevel();
    case CashTipsValue: return _cashTips->GetValueLevel();
    case OrdersCounter: return _ordersCounter->GetOrdersCountLevel();
    default: return 0;
    }
}

float SecondaryUpgradesSystem::GetPrice(const SecondaryUpgradeConfig& config) const {
    return GetPrice(config, GetLevel(config.UpgradeType));
}

float SecondaryUpgradesSystem::GetPrice(const SecondaryUpgradeConfig& config, int level) {
    // The level is the one already reached, so this is the price of the next. With a HardPrice of
    // 50 and a HardPriceK of 1.5, level 0 costs 50, level 1 costs 75 and level 2 costs 150.
    return std::floor(level <= 0 ? config.HardPrice : config.HardPriceK * static_cast<float>(level) * config.HardPrice);
}

float SecondaryUpgradesSystem::GetPriceToPay(const SecondaryUpgradeConfig& config) const {
    // CanBuy and Buy work with the price they are handed and don't ask here, so the free price of
    // a tutorial reaches them only if the caller passes it on.
    return _flags->Has(GameFlag::TutorialRunning) ? 0 : GetPrice(config);
}

bool SecondaryUpgradesSystem::IsAtMaxLevel(const SecondaryUpgradeConfig& config) const {
    return GetLevel(config.UpgradeType) >= config.MaxLevel;
}

double SecondaryUpgradesSystem::GetBonusValue(const SecondaryUpgradeConfig& config, int targetLevel) const {
    const int current = GetLevel(config.UpgradeType);
    // A target outside 0 to MaxLevel falls back to the current level: with a MaxLevel of 10, both
    // -1 and 11 show the bonus the player has now.
    const int level = targetLevel < 0 || targetLevel > config.MaxLevel ? current : targetLevel;
    switch (config.UpgradeType) {
    case MaxOfflineTime: return OfflineSecondsAt(config, level);
    // Fractions are turned into percent: a ParamValue1 of 0.05 at level 3 gives 15. The value of
    // the tips below also includes its default, so 0.5 with two levels of 0.1 gives 70.
    case CashTips: return config.ParamValue1 * level * Percent;
    case CashTipsValue: return (_cashTips->GetDefaultValue() + config.ParamValue1 * level) * Percent;
    case OverAllSoftBoost: return OverallFactorAt(config, level, _boosts->GetBoostById(ToInt(config.ParamValue1)));
    // This one counts on past its last level.
    case OrdersCounter: return _ordersCounter->GetMaxOrdersCount() + (targetLevel < 0 ? 0 : targetLevel - current);
    default: return 1;
    }
}

Task<bool> SecondaryUpgradesSystem::CanBuy(const SecondaryUpgradeConfig& config, double quotedPrice) {
    if (IsAtMaxLevel(config))
        co_return false;
    co_return co_await _currencies->IsEnoughHardCurrency(quotedPrice);
}

// Offline the wallet spends whatever it is asked to, so the balance is checked here too.
Task<bool> SecondaryUpgradesSystem::Buy(const SecondaryUpgradeConfig& config, double quotedPrice) {
    // The row is held by reference across the await below, so the caller must keep it alive until
    // the task is done.
    if (IsAtMaxLevel(config) || !_currencies->IsEnoughCurrency(GameParamType::Hard, quotedPrice))
        co_return false;
    // The level rises only after the payment has gone through. A refused payment leaves everything
    // as it was.
    if (!co_await _currencies->SpendHardCurrencyValue(quotedPrice, SpendCurrencyPlace::SecondaryUpgrades))
        co_return false;
    UpgradeParam(config);
    co_return true;
}

void SecondaryUpgradesSystem::UpgradeParam(const SecondaryUpgradeConfig& config) {
    // At the highest level nothing has changed, so income, sound, save and notification are all
    // skipped.
    if (!ApplyNextLevel(config)) {
        LogInfo("Max level reached!");
        return;
    }
    // The income is worked out from the new level, so this must follow ApplyNextLevel.
    _calculation->UpdateIncome();
    SoundEvents::Play(GameSoundType::BuySecondaryUpgrade);
    _saves->SaveToCloud();
    OnUpgradeParam();
}

void SecondaryUpgradesSystem::InitOverAllSoftBoost() {
    const auto* row =
        FindBy(_balance->MainGame().SecondaryUpgrades, &SecondaryUpgradeConfig::UpgradeType, OverAllSoftBoost);
    auto* boost = _boosts->GetBoostById(BoostIds::OverallSoft);
    // The factor is set from the level and not multiplied onto the old one, so this can be
    // repeated after every raise. If the row or the boost is missing, nothing happens.
    if (row && boost)
        boost->SetBoostK(OverallFactorAt(*row, GetLevel(OverAllSoftBoost), boost));
}

bool SecondaryUpgradesSystem::ApplyNextLevel(const SecondaryUpgradeConfig& config) {
    switch (config.UpgradeType) {
    case MaxOfflineTime:
        if (!RaiseLevel(Owner::LevelOffline, config))
            return false;
        ExtendOfflineTime(config);
        break;
    case OverAllSoftBoost:
        // The level goes up first, because InitOverAllSoftBoost reads it back through GetLevel.
        if (!RaiseLevel(Owner::OverAllSoftBoostUpgrade, config))
            return false;
        InitOverAllSoftBoost();
        break;
    case CashTips: _cashTips->Upgrade(); break;
    case CashTipsValue: _cashTips->UpgradeValue(); break;
    case OrdersCounter: _ordersCounter->UpgradeOrdersCounterLevel(); break;
    default: break;
    }
    return true;
}

bool SecondaryUpgradesSystem::RaiseLevel(GameParamOwnerType owner, const SecondaryUpgradeConfig& config) {
    // With a MaxLevel of 5, level 4 can still be raised to 5, and the next call returns false
    // without touching the param.
    if (GetLevel(config.UpgradeType) >= config.MaxLevel)
        return false;
    _params->CreateParam(owner, Level, 0, {.Global = true}).Change(1);
    return true;
}

void SecondaryUpgradesSystem::ExtendOfflineTime(const SecondaryUpgradeConfig& config) {
    // The bought time has a param of its own, apart from the MaxOfflineTime that rewards add to,
    // so setting it here doesn't wipe out rewarded time.
    GameParam& bought = _params->CreateParam(Owner::LevelOffline, MaxOfflineSecondaryBoost, 0, {.Global = true});
    // Set, not added, since OfflineSecondsAt already covers all levels: at 600 a level, level 2
    // makes it 1200, while adding would give 1800. The maximum is recalculated afterwards, so it
    // takes in the new value.
    bought.SetValue(OfflineSecondsAt(config, GetLevel(MaxOfflineTime)));
    _offline->RecalculateMaxOfflineTime();
}

} // namespace tillside
