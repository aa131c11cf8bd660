/*
 * Shows the state of a category tab and passes each click on with the button itself, so that a
 * listener can read its body part.
 */
#include "screens/inventory/inventory_category_button_ui.h"

#include "core/text/pretty_print.h"

namespace tillside {

REGISTER_COMPONENT(InventoryCategoryButtonUi);

void InventoryCategoryButtonUi::SetBadgeCount(int count) {
    // A count of zero hides the badge.
    _badge->SetActive(count > 0);
    _badgeText->SetText(PrettyPrint::ToCountString(count));
}

void InventoryCategoryButtonUi::SetSelected(bool selected) {
    _animator->Play(selected ? "category_pressed" : "category_released");
    SetColors(!selected);
}

void InventoryCategoryButtonUi::OnClick() {
    BaseButton::OnClick();
    OnFilterClicked(*this);
}

} // namespace tillside
