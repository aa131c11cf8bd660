/*
 * Gathers the badges below the level's interface once, then redraws them when asked, with counts
 * that the derived class supplies.
 */
#include "screens/hud/base_badges_factory.h"

#include "ui/elements/badge_notification.h"
#include "ui/views/level_ui.h"

namespace tillside {

BaseBadgesFactory::BaseBadgesFactory() = default;

void BaseBadgesFactory::InitSceneObjects() {
    for (BadgeNotification* badge : _levelUI->GetNode().FindAllBelow<BadgeNotification>())
        _badges.emplace_back(badge);
    // The badges are gathered before this, so an event that comes right after subscribing already
    // finds them.
    Subscribe();
    UpdateBadges(BadgeNotificationType::None);
}

void BaseBadgesFactory::UpdateBadges(BadgeNotificationType type) {
    if (_badges.empty())
        return;
    if (type != BadgeNotificationType::None) {
        // Counted once and shared by all badges of the type.
        UpdateBadges(type, GetCount(type));
        return;
    }
    for (BadgeNotification* badge : _badges) {
        if (badge)
            badge->Redraw(GetCount(badge->GetType()));
    }
}

void BaseBadgesFactory::UpdateBadges(BadgeNotificationType type, int count) {
    // In the other overload None means every badge; here it means nothing, as a single count can't
    // suit different types.
    if (type == BadgeNotificationType::None)
        return;
    for (BadgeNotification* badge : _badges) {
        if (badge && badge->GetType() == type)
            badge->Redraw(count);
    }
}

} // namespace tillside
