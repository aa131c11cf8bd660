/*
 * Checks whether a room's next step can be paid for, then changes the room and takes the soft
 * currency. Upgrade and Unlock make their own check and return false with nothing changed, so a
 * caller need not ask first. CanUpgrade and CanUnlock exclude each other, since one needs a built
 * room and the other a room not built yet.
 */
#include "world/items/item_purchase_system.h"

#include "core/loading/level_system.h"
#include "core/state/game_flags.h"
#include "core/state/item_data.h"
#include "economy/currency/currency_system.h"
#include "economy/formulas/math.h"
#include "economy/ports/level_rooms.h"
#include "economy/ports/tutorial.h"
#include "world/items/item_caps.h"

namespace tillside {

namespace {

constexpr int CashTipsLevelId = 2;
constexpr int CashTipsItemId = 2;
constexpr int CashTipsTutorialId = 210;

} // namespace

ItemPurchaseSystem::ItemPurchaseSystem() = default;

bool ItemPurchaseSystem::CanUpgrade(const ItemData& item) const {
    // IsBuilt is tested first, so the upgrade price is worked out for built rooms only.
    return item.IsBuilt() && _currencies->IsEnoughCurrency(GameParamType::Soft, _math->UpgradePriceOf(item)) &&
           !_caps->ItemIsCapLevel(item);
}

// The price is the one of the level that the room had, and is taken once the room has risen.
bool ItemPurchaseSystem::Upgrade(ItemData& item) {
    if (!CanUpgrade(item))
        return false;
    const double price = _math->UpgradePriceOf(item);
    _items->Upgrade(item);
    _currencies->SpendCurrency(GameParamType::Soft, price, SpendCurrencyPlace::ItemUpgradeWindow);
    return true;
}

bool ItemPurchaseSystem::CanUnlock(const ItemData& item) const {
    return !item.IsBuilt() && _currencies->IsEnoughCurrency(GameParamType::Soft, item.GetConfig().Price);
}

bool ItemPurchaseSystem::Unlock(ItemData& item) {
    if (!CanUnlock(item))
        return false;
    item.Unlock();
    _items->Upgrade(item);
    // This price comes from the room's row and not from its level, so unlike the one in Upgrade it
    // can be read after the room has risen.
    _currencies->SpendCurrency(GameParamType::Soft, item.GetConfig().Price, SpendCurrencyPlace::ItemUnlockWindow);
    return true;
}

void ItemPurchaseSystem::TryStartCashTipsTutorial(const ItemData& built) {
    // The flag is only read here. Until it is set elsewhere, another call for the same room in the
    // same level starts the tutorial again.
    if (!_flags->Has(GameFlag::CashTipsTutorialFinished) && _levels->GetLevelId() == CashTipsLevelId &&
        built.GetId() == CashTipsItemId)
        _tutorial->StartTutorial(CashTipsTutorialId, 0);
}

} // namespace tillside
