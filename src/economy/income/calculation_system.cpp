/*
 * Sums what the built rooms earn per second into the currency `Income`, and multiplies that stored
 * value by a time on request. Upgrades and changes of a soft boost refresh the sum.
 */
#include "economy/income/calculation_system.h"

#include "economy/boosts/boost_system.h"
#include "economy/currency/currency_system.h"
#include "economy/formulas/math.h"
#include "economy/ports/level_rooms.h"

#include <cmath>

namespace tillside {

CalculationSystem::CalculationSystem() = default;

void CalculationSystem::UpdateIncome() {
    double perSecond = 0;
    for (const ItemData* item : _items->GetItemsData()) {
        // A room that pays 30 for a cycle of 6 seconds adds 5.
        if (item->IsBuilt())
            perSecond += _math->IncomeOf(*item) / item->GetConfig().CycleTime;
    }
    if (GameParam* income = _currencies->Income())
        income->SetValue(perSecond);
}

double CalculationSystem::GetIncomeByTime(float seconds) const {
    return std::nearbyint(_currencies->GetCurrencyValue(GameParamType::Income) * seconds);
}

void CalculationSystem::InitSceneObjects() {
    _items->OnUpgradeItem.Add(this, &CalculationSystem::UpdateIncome);
    // Stars, cards, equipment and purchases all reach the income through a boost.
    for (Boost* boost : _boosts->GetBoostsByParam(GameParamType::Soft))
        boost->ValueChangedEvent.Add(this, &CalculationSystem::UpdateIncome);
    // The events report later changes only, so the first value is worked out here.
    UpdateIncome();
}

} // namespace tillside
