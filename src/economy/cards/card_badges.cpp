/*
 * Asks for a refresh of the card badges and counts the cards that could be upgraded now.
 */
#include "economy/cards/card_badges.h"

#include "economy/cards/character_cards_factory.h"
#include "economy/currency/currency_system.h"
#include "economy/formulas/math.h"
#include "engine/base/numbers.h"
#include "ui/ports/badge_factory.h"

#include <algorithm>

namespace tillside {

void UpdateCardBadges(IBadgeFactory& badges) {
    badges.UpdateBadges(BadgeNotificationType::PhoneNotifications);
    badges.UpdateBadges(BadgeNotificationType::ChatsToProceed);
    badges.UpdateBadges(BadgeNotificationType::CharactersToUpgrade);
}

// Each card is checked by itself against the whole balance, so with 100 tokens two cards that cost
// 80 each both count. GetByCardLevel(1) leaves out cards that aren't owned, and having exactly the
// cost in copies is enough.
int CountCardsToUpgrade(const ICharacterCardFactory& cards, const IMath& math, const ICurrencySystem& currencies) {
    const auto canUpgrade = [&](const CharacterCard* card) {
        const auto cost = [&](GameParamType part) {
            return ToInt(math.GetValue(part, card->GetLevel(), 0, static_cast<int>(card->GetConfig().Quality)));
        };
        return card->GetAmount() >= cost(GameParamType::CharacterCardUpgradeCards) &&
               currencies.IsEnoughCurrency(GameParamType::Tokens, cost(GameParamType::CharacterCardUpgradePrice));
    };
    return static_cast<int>(std::ranges::count_if(cards.GetByCardLevel(1), canUpgrade));
}

} // namespace tillside
