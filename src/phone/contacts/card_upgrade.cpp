/*
 * Works out what a card's next level costs, from its current level and quality, and whether the
 * card's copies and the wallet's tokens cover it.
 */
#include "phone/contacts/card_upgrade.h"

#include "economy/cards/character_card.h"
#include "economy/currency/currency_system.h"
#include "economy/formulas/math.h"
#include "engine/base/numbers.h"

namespace tillside {

CardUpgradeCost CardUpgradeCost::Of(const CharacterCard& card, const IMath& math) {
    const int quality = static_cast<int>(card.GetConfig().Quality);
    return {.Cards = ToInt(math.GetValue(GameParamType::CharacterCardUpgradeCards, card.GetLevel(), 0, quality)),
            .Price = ToInt(math.GetValue(GameParamType::CharacterCardUpgradePrice, card.GetLevel(), 0, quality))};
}

bool CardUpgradeCost::IsAffordable(const CharacterCard& card, const ICurrencySystem& currencies) const {
    // Level 0 fails even with enough copies, so promotion cannot unlock a card.
    return card.GetLevel() > 0 && card.GetAmount() >= Cards &&
           currencies.IsEnoughCurrency(GameParamType::Tokens, Price);
}

} // namespace tillside
