/*
 * Sells card copies by writing straight into the offer records in the card system's store data, so
 * stock and price are kept in one place. A zero in a cost or in CountMax means not set yet, and
 * Restock fills just those. CanBuy refuses an unstocked offer until Restock has run; after that,
 * Buy takes one copy at a time.
 */
#include "store/purchases/card_store_system.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/bus/app_event_provider.h"
#include "economy/cards/character_card.h"
#include "economy/cards/character_card_system.h"
#include "economy/cards/character_cards_factory.h"
#include "economy/currency/currency_system.h"

#include <algorithm>
#include <fmt/format.h>

namespace tillside {

CardStoreSystem::CardStoreSystem() = default;

void CardStoreSystem::Restock() {
    const int copies = _balance->MainGame().CardStoreOfferCopies;
    for (StoreCardData& offer : _cardSystem->GetStoreData().Cards) {
        CharacterCard* card = _cards->GetById(offer.CardId);
        if (!card)
            continue;
        // The card is priced first, because an unpriced offer copies its cost below; the other way
        // round the offer would stay at 0.
        if (card->GetCost() == 0)
            card->SetCost(PriceOf(*card));
        if (offer.Cost == 0)
            offer.Cost = card->GetCost();
        // CountMax, not CountCard, marks an offer as stocked. One sold down from 3 to 0 keeps its
        // CountMax of 3, so another call doesn't refill it.
        if (offer.CountMax == 0) {
            offer.CountMax = copies;
            offer.CountCard = copies;
        }
    }
}

StoreCardData* CardStoreSystem::FindOffer(int cardId) const {
    std::vector<StoreCardData>& offers = _cardSystem->GetStoreData().Cards;
    const auto found = std::ranges::find(offers, cardId, &StoreCardData::CardId);
    // The pointer leads into the vector itself, so it must not be kept across a change to the
    // list.
    return found != offers.end() ? &*found : nullptr;
}

bool CardStoreSystem::CanBuy(const StoreCardData& offer) const {
    return offer.CountCard > 0 && _currencies->IsEnoughCurrency(GameParamType::Tokens, offer.Cost);
}

bool CardStoreSystem::Buy(StoreCardData& offer) {
    const CharacterCard* card = _cards->GetById(offer.CardId);
    if (!card || !CanBuy(offer))
        return false;
    _currencies->SpendCurrency(GameParamType::Tokens, offer.Cost, SpendCurrencyPlace::StoreCardToken);
    _cardSystem->AddCards(offer.CardId, 1, GetRewardPlace::StoreCardToken);
    AppEventProvider::TriggerEvent(AppEventType::Analytics, GameEvents::StoreBuyCards,
                                   fmt::format("Character{0}", offer.CardId));
    --offer.CountCard;
    // The next copy costs what the card says now.
    offer.Cost = card->GetCost();
    return true;
}

int CardStoreSystem::PriceOf(const CharacterCard& card) const {
    const MainGameTables& numbers = _balance->MainGame();
    switch (card.GetConfig().Quality) {
    case Quality::Rare: return numbers.CardStoreRarePrice;
    case Quality::Epic: return numbers.CardStoreEpicPrice;
    case Quality::Legendary: return numbers.CardStoreLegendaryPrice;
    default: return numbers.CardStoreCommonPrice;
    }
}

} // namespace tillside
