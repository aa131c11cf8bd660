#pragma once

#include "core/vocabulary/places.h"
#include "engine/base/task.h"
#include "store/cards/base_store_item_ui.h"

namespace tillside {

class IBadgeFactory;
class ICurrencySystem;
class IResourceBubbles;
class IRewardSystem;
class ISaveSystem;
class TextMessageFactory;

// A card that is sold on the spot for hard currency, whichever icon its row shows by the price.
class HardPriceStoreItemUI : public BaseStoreItemUI {
protected:
    explicit HardPriceStoreItemUI(SpendCurrencyPlace place);

    void OnPressedBuyButton() override { Buy(); }
    virtual void Grant() = 0;
    std::string GetPriceText() const;
    // Grey while the gems are short, as a coin price is.
    void PaintPrice();

    Inject<ICurrencySystem> _currencies{this};

private:
    Task<> Buy();

    Inject<TextMessageFactory> _messages{this};
    Inject<ISaveSystem> _saves{this};
    SpendCurrencyPlace _place;
};

// Sells tickets, any number of times.
class TicketStoreItemUI final : public HardPriceStoreItemUI {
public:
    TicketStoreItemUI();

private:
    void Draw() override;
    void Grant() override;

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
    void Grant() override;

    Inject<IRewardSystem> _rewards{this};
    Inject<IBadgeFactory> _badges{this};
    Ref<Text> _stateText{this, "State"};
    std::string _nameToken;
};

} // namespace tillside
