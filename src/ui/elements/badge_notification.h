#pragma once

#include "core/vocabulary/badge_notification_type.h"
#include "engine/text/text.h"
#include "ui/views/base_ui_view.h"

namespace tillside {

// The small counter, in its text "Count", that says something can be done here.
class BadgeNotification final : public BaseUIView {
public:
    BadgeNotificationType GetType() const { return _type; }

    // Zero hides it.
    void Redraw(int count);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    void SetText(std::string_view text) { _text->SetText(text); }

    FIELDS(BaseUIView, _type, _showCount)

private:
    Ref<Text> _text{this, "Count"};
    BadgeNotificationType _type = BadgeNotificationType::None;
    bool _showCount = true;
};

} // namespace tillside
