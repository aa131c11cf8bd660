/*
 * Shows the badge for a nonzero count, as a formatted number or as a plain exclamation mark.
 */
#include "ui/elements/badge_notification.h"

#include "core/text/pretty_print.h"

namespace tillside {

REGISTER_COMPONENT(BadgeNotification);

void BadgeNotification::Redraw(int count) {
    SetActive(count != 0);
    // At zero the old text stays in the hidden badge.
    if (count != 0)
        SetText(_showCount ? PrettyPrint::ToCountString(count) : "!");
}

} // namespace tillside
