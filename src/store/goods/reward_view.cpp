/*
 * Fills the parts of one reward's view and passes over those that its template lacks.
 */
#include "store/goods/reward_view.h"

namespace tillside {

REGISTER_COMPONENT(RewardView);

void RewardView::SetIcon(const Sprite& icon) {
    if (!_icon)
        return;
    _icon->SetSprite(icon);
    // An empty sprite switches the image off.
    _icon->SetEnabled(static_cast<bool>(icon));
}

void RewardView::SetTitle(std::string_view title) {
    if (_title)
        _title->SetText(title);
}

void RewardView::SetValue(std::string_view value) {
    if (_value)
        _value->SetText(value);
}

} // namespace tillside
