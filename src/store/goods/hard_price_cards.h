#pragma once

#include "engine/base/task.h"
#include "store/goods/base_store_item_ui.h"
#include "store/purchases/hard_price_sale_system.h"

namespace tillside {

class IResourceBubbles;
class TextMessageFactory;

// A card that is sold on the spot for hard currency, whichever icon its row shows by the price.
class HardPriceStoreItemUI : public BaseStoreItemUI {
protected:
    HardPriceStoreItemUI();

    void OnPressedBuyButton() override { Buy(); }
    virtual Task<HardPayment> Sell() = 0;
    // What the card shows of a purchase once it is paid for.
    virtual void ShowBought() = 0;
    std::string GetPriceText() const;
    // Grey while the gems are short, as a coin price is.
    void PaintPrice();

    Inject<HardPriceSaleSystem> _sales{this};

private:
    Task<> Buy();

    Inject<TextMessageFactory> _messages{this};
};

// Sells tickets, any number of times.
class TicketStoreItemUI final : public HardPriceStoreItemUI {
public:
    TicketStoreItemUI();

private:
    void Draw() override;
    Task<HardPayment> Sell() override;
    void ShowBought() override;

    Inject<IResourceBubbles> _bubbles{this};
};

// Sells a boost that can't be bought again while the in-app's countdown runs.
class ActiveBoostStoreItemUI final : public HardPriceStoreItemUI {
public:
    ActiveBoostStoreItemUI();

    void Tick(float /*deltaTime*/) override { DrawState(); }

    FIELDS(HardPriceStoreItemUI, _nameToken)

private:
    void Draw() override;
    void DrawState();
    void OnPressedBuyButton() override;
    Task<HardPayment> Sell() override;
    void ShowBought() override { Redraw(); }

    Ref<Text> _stateText{this, "State"};
    std::string _nameToken;
};

} // namespace tillside
