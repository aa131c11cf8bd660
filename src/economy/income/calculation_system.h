#pragma once

#include "core/lifecycle/lifecycle.h"
#include "engine/container/inject.h"

namespace tillside {

class IBoostSystem;
class ICurrencySystem;
class IItemsFactory;
class IMath;

// Knows what the level earns in a given time.
class ICalculationSystem : public virtual Object {
public:
    virtual void UpdateIncome() = 0;
    // In whole units of soft currency.
    virtual double GetIncomeByTime(float seconds) const = 0;
};

// Keeps the currency `Income` at what the built rooms would earn each second, at their base speed and never idle.
class CalculationSystem final : public ICalculationSystem, public IInitSceneObjects {
public:
    CalculationSystem();

    void UpdateIncome() override;
    double GetIncomeByTime(float seconds) const override;

    void InitSceneObjects() override;

private:
    Inject<ICurrencySystem> _currencies{this};
    Inject<IItemsFactory> _items{this};
    Inject<IBoostSystem> _boosts{this};
    Inject<IMath> _math{this};
};

} // namespace tillside
