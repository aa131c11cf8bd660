/*
 * Answers questions about a room by handing GetValue its level, its configured base value and its
 * id, and leaves targetParam2 at 0, so that no growth factor is forced on the formula.
 */
#include "economy/formulas/math.h"

#include "core/state/item_data.h"

namespace tillside {

double IMath::IncomeOf(const ItemData& item) const {
    return GetValue(GameParamType::ItemIncome, item.GetLevel(), item.GetConfig().Value, item.GetId());
}

double IMath::UpgradePriceOf(const ItemData& item) const {
    return GetValue(GameParamType::ItemPrice, item.GetLevel(), item.GetConfig().UpgradePrice, item.GetId());
}

double IMath::CycleTimeOf(const ItemData& item) const {
    return GetValue(GameParamType::CycleDelay, item.GetLevel(), item.GetConfig().CycleTime, item.GetId());
}

} // namespace tillside
