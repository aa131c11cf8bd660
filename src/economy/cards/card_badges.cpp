#include "economy/cards/card_badges.h"

#include "ui/ports/badge_factory.h"

namespace tillside {

void UpdateCardBadges(IBadgeFactory& badges) {
    badges.UpdateBadges(BadgeNotificationType::PhoneNotifications);
    badges.UpdateBadges(BadgeNotificationType::ChatsToProceed);
    badges.UpdateBadges(BadgeNotificationType::CharactersToUpgrade);
}

} // namespace tillside
