#pragma once

#include "store/window/store_window_group.h"
#include "ui/buttons/base_button.h"

namespace tillside {

class CharacterCard;
class CharacterCardsOfferData;
class CharacterPortrait;
class ICharacterCardFactory;
class ICharacterCardsOffersSystem;
class IInAppSystem;
class InApp;

// A card of the store that sells one offer of character cards: the character, the copies, what is left of the offer's
// time and its price. It is hidden until it is handed an offer, and follows the offer only while the store is open.
class CharacterCardsOfferStoreItemUI final : public UiView {
public:
    Event<CharacterCardsOfferStoreItemUI&> OnStatusChanged;
    Event<CharacterCardsOfferStoreItemUI&> OnPressedBuy;

    CharacterCardsOfferStoreItemUI();

    // Null until it is handed one.
    CharacterCardsOfferData* GetOffer() const { return _offer; }

    void Init() override;
    void UpdateLocalization() override;
    // Shows this offer, priced by this in-app; one without an in-app is refused.
    void Init(CharacterCardsOfferData& offer, InApp* inApp);
    // Shows nothing, and hides.
    void Clear();
    void Redraw();
    void OnWindowOpen();
    void OnWindowClose() { _isWindowOpen = false; }
    void ResetGameLogic();

private:
    void Forget();
    void RedrawCardInfo();
    void RedrawBuyButton();
    void RedrawTimer();
    void OnStatusChange(CharacterCardsOfferData& offer);

    Inject<ICharacterCardFactory> _cardFactory{this};
    Ref<BaseButton> _buyButton{this, "Buy"};
    Ref<Text> _timerText{this, "Timer"};
    Ref<Text> _cardsAmountText{this, "Amount"};
    Ref<Text> _nameText{this, "Name"};
    Ref<CharacterPortrait> _portrait{this, "Portrait"};

    CharacterCardsOfferData* _offer = nullptr;
    InApp* _inApp = nullptr;
    CharacterCard* _card = nullptr;
    bool _isWindowOpen = false;
};

// The store's group of timed character-card offers. It hands the running offers to its cards in their order, hides
// the cards beyond, and grants the copies in the callback of the payment that one of its cards started.
class CharacterCardsOffersGroup final : public StoreWindowGroup {
public:
    void Init() override;
    void UpdateLocalization() override;
    void OnWindowOpen() override;
    void OnWindowClose() override;
    void Redraw() override;
    void ResetGameLogic() override;

private:
    void RedrawItem(CharacterCardsOfferStoreItemUI& card);
    void CheckForGroupActivity();
    void OnPressedBuy(CharacterCardsOfferStoreItemUI& card);
    void Grant(int offerId);

    Inject<ICharacterCardsOffersSystem> _offers{this};
    Inject<IInAppSystem> _inAppSystem{this};
    std::vector<Handle<CharacterCardsOfferStoreItemUI>> _characterCardsOffers;
    // With `region` 0 the group does nothing.
    bool _enabled = false;
};

} // namespace tillside
