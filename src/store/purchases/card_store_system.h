#pragma once

#include "engine/container/inject.h"

namespace tillside {

class CharacterCard;
class GameBalanceConfigs;
class ICharacterCardFactory;
class ICharacterCardSystem;
class ICurrencySystem;
struct StoreCardData;

// The card store's sales: single copies of the characters that the card system offers, each for tokens, until the
// offer's stock is gone. The card system draws the offers and keeps them; this stocks and prices them.
class CardStoreSystem final : public Object {
public:
    CardStoreSystem();

    // Gives an offer that has no stock its copies, once, and an offered card that has no price its price by quality.
    void Restock();
    // The offer of this card, or null.
    StoreCardData* FindOffer(int cardId) const;

    bool CanBuy(const StoreCardData& offer) const;
    // One copy for the offer's price, which then becomes the card's. Refused, changing nothing, when the offer has no
    // copy left or the tokens don't cover it.
    bool Buy(StoreCardData& offer);

private:
    int PriceOf(const CharacterCard& card) const;

    Inject<ICharacterCardSystem> _cardSystem{this};
    Inject<ICharacterCardFactory> _cards{this};
    Inject<ICurrencySystem> _currencies{this};
    Inject<GameBalanceConfigs> _balance{this};
};

} // namespace tillside
