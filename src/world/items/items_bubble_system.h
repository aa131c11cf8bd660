#pragma once

#include "core/lifecycle/lifecycle.h"
#include "engine/container/inject.h"

namespace tillside {

class ICalculateItemsCapSystem;
class ICurrencySystem;
class IItemsFactory;
class IMath;
class ItemBubbleFactory;
class ItemData;
class ItemView;

// Gives every room its bubble, and keeps the marks true to the wallet.
class ItemsBubbleSystem final : public IInitSceneObjects {
public:
    ItemsBubbleSystem();

    void OnItemUpdate(ItemData& item);

    void InitSceneObjects() override;

private:
    void CreateBadgeForItem(ItemView& view);
    void OnSoftCurrencyUpdate();
    bool CanTakeNextStep(const ItemData& item) const;

    Inject<IItemsFactory> _itemsFactory{this};
    Inject<ICurrencySystem> _currencySystem{this};
    Inject<IMath> _math{this};
    Inject<ItemBubbleFactory> _bubbles{this};
    Inject<ICalculateItemsCapSystem> _caps{this};
};

} // namespace tillside
