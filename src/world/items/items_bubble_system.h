/*
 * Declares the link between rooms, wallet and bubbles. InitSceneObjects has to run first, as it
 * spawns the bubbles and subscribes; after that, upgrades and currency changes both end in
 * OnItemUpdate.
 */
#pragma once

#include "core/lifecycle/lifecycle.h"
#include "engine/container/inject.h"

namespace tillside {

class ICalculateItemsCapSystem;
class ICurrencySystem;
class IItemViews;
class IItemsFactory;
class ItemBubbleFactory;
class ItemData;
class ItemPurchaseSystem;
class ItemView;

// Gives every room its bubble, and keeps the marks true to the wallet.
class ItemsBubbleSystem final : public IInitSceneObjects {
public:
    ItemsBubbleSystem();

    // A room without a bubble is logged and skipped.
    void OnItemUpdate(ItemData& item);

    void InitSceneObjects() override;

private:
    void CreateBadgeForItem(ItemView& view);
    void OnSoftCurrencyUpdate();
    // The next step is building for a room not built yet, and one more level for a built one.
    bool CanTakeNextStep(const ItemData& item) const;

    Inject<IItemsFactory> _itemsFactory{this};
    Inject<IItemViews> _itemViews{this};
    Inject<ICurrencySystem> _currencySystem{this};
    Inject<ItemPurchaseSystem> _purchases{this};
    Inject<ItemBubbleFactory> _bubbles{this};
    Inject<ICalculateItemsCapSystem> _caps{this};
};

} // namespace tillside
