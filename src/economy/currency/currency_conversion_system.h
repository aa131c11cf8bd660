#pragma once

#include "core/vocabulary/game_param_type.h"
#include "engine/container/inject.h"

namespace tillside {

class GameBalanceConfigs;
class ICalculationSystem;

// Prices one thing in another, for offers that sell what the player lacks.
class ICurrencyConversionSystem : public virtual Object {
public:
    // By the time that it takes to earn. The smallest int while there is no income.
    virtual int SoftToHard(double softValue) const = 0;
    virtual int TimeToHard(double seconds) const = 0;
    // In the portal's currency.
    virtual int HardToReal(double hardValue) const = 0;
};

// Converts at the rates of the main table.
class CurrencyConversionSystem final : public ICurrencyConversionSystem {
public:
    CurrencyConversionSystem();

    int SoftToHard(double softValue) const override;
    int TimeToHard(double seconds) const override;
    int HardToReal(double hardValue) const override;

private:
    Inject<GameBalanceConfigs> _balance{this};
    Inject<ICalculationSystem> _calculation{this};
};

// Prices what is missing for a card's upgrade.
class ICalculateHardCurrency : public virtual Object {
public:
    virtual int GetHardPriceFromResources(GameParamType type, int value) const = 0;
};

// One fixed price for a copy of a card, and one for a unit of anything else.
class CalculateHardCurrency final : public ICalculateHardCurrency {
public:
    int GetHardPriceFromResources(GameParamType type, int value) const override;
};

} // namespace tillside
