#pragma once

namespace tillside {

class IBadgeFactory;
class ICharacterCardFactory;
class ICurrencySystem;
class IMath;

// Recounts the badges that depend on which character cards the player has.
void UpdateCardBadges(IBadgeFactory& badges);

// The owned cards that have the copies and the tokens for their next level.
int CountCardsToUpgrade(const ICharacterCardFactory& cards, const IMath& math, const ICurrencySystem& currencies);

} // namespace tillside
