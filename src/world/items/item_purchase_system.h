#pragma once

#include "engine/container/inject.h"

namespace tillside {

class GameFlags;
class ICalculateItemsCapSystem;
class ICurrencySystem;
class IItemsFactory;
class IMath;
class ITutorial;
class ItemData;
class LevelSystem;

// Spends soft currency on the rooms: building one, and raising a built one a level at a time.
class ItemPurchaseSystem final : public Object {
public:
    ItemPurchaseSystem();

    // A built room below its cap, for the price of its next level. Doing it tells whether it was done.
    bool CanUpgrade(const ItemData& item) const;
    bool Upgrade(ItemData& item);

    // A room not built yet, for its row's price, whatever currency the row names.
    bool CanUnlock(const ItemData& item) const;
    bool Unlock(ItemData& item);
    // Building this room of this location introduces the tips, once the popup that built it has gone.
    void TryStartCashTipsTutorial(const ItemData& built);

private:
    Inject<ICurrencySystem> _currencies{this};
    Inject<IItemsFactory> _items{this};
    Inject<IMath> _math{this};
    Inject<ICalculateItemsCapSystem> _caps{this};
    Inject<GameFlags> _flags{this};
    Inject<LevelSystem> _levels{this};
    Inject<ITutorial> _tutorial{this};
};

} // namespace tillside
