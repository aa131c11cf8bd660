#pragma once

#include "core/vocabulary/badge_notification_type.h"
#include "engine/base/object.h"

namespace tillside {

// Keeps the level's notification badges up to date.
class IBadgeFactory : public virtual Object {
public:
    // Recounts and redraws the badges of one kind, or with None all of them.
    virtual void UpdateBadges(BadgeNotificationType type) = 0;
    // Redraws the badges of one kind with a count that the caller already has.
    virtual void UpdateBadges(BadgeNotificationType type, int count) = 0;
};

} // namespace tillside
