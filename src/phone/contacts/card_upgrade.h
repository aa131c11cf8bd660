#pragma once

#include "core/vocabulary/game_param_type.h"

namespace tillside {

class CharacterCard;
class ICurrencySystem;
class IMath;

// What the next level of a character card takes: copies of the card and tokens.
struct CardUpgradeCost {
    int Cards = 0;
    int Price = 0;

    static CardUpgradeCost Of(const CharacterCard& card, const IMath& math);
    // An owned card with the copies, and the tokens in the wallet.
    bool IsAffordable(const CharacterCard& card, const ICurrencySystem& currencies) const;
};

} // namespace tillside
