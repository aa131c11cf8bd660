#include "ui/elements/badge_notification.h"

namespace tillside {

REGISTER_COMPONENT(BadgeNotification);

void BadgeNotification::Redraw(int count) {
    SetActive(count != 0);
    if (count != 0)
        SetText(_showCount ? std::to_string(count) : "!");
}

} // namespace tillside
