#pragma once

namespace tillside {

class IBadgeFactory;

// Recounts the badges that depend on which character cards the player has.
void UpdateCardBadges(IBadgeFactory& badges);

} // namespace tillside
