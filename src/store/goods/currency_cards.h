#pragma once

#include "engine/graphics/image.h"
#include "store/goods/base_store_item_ui.h"

namespace tillside {

class IItemsFactory;
class IResourceBubbles;
class StoreGoodsSystem;

// Sells an amount of a currency that is granted by its kind.
class InAppStoreItemUI : public PaidStoreItemUI {
protected:
    virtual std::string GetHeaderSprite() const;

private:
    void DrawGoods() override;
    std::string GetPriceText() const override;
};

// The same with an icon of the template's choice, as every level has its own tokens.
class TokensStoreItemUI final : public InAppStoreItemUI {
public:
    FIELDS(InAppStoreItemUI, _headerSpriteName)

private:
    std::string GetHeaderSprite() const override;

    std::string _headerSpriteName = "tokens";
};

// Sells what the level earns in `Amount` seconds. While that is nothing, it is grey and has no button.
class TimeSkipStoreItemUI final : public PaidStoreItemUI {
public:
    TimeSkipStoreItemUI();

    FIELDS(PaidStoreItemUI, _back)

private:
    void DrawGoods() override;
    std::string GetPriceText() const override;
    void OnPressedBuyButton() override;
    void GrantIncome(double income);

    Inject<StoreGoodsSystem> _goods{this};
    Inject<IItemsFactory> _items{this};
    Inject<IResourceBubbles> _bubbles{this};

    Handle<Image> _back;
    double _income = 0;
};

} // namespace tillside
