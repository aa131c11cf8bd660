/*
 * Draws a product's name and icon and keeps its id, which a press on the optional button passes to
 * the callback.
 */
#include "screens/rooms/targeting_product_ui_item.h"

#include "core/resources/game_resources.h"

namespace tillside {

REGISTER_COMPONENT(TargetingProductUiItem);

TargetingProductUiItem::TargetingProductUiItem() = default;

void TargetingProductUiItem::Init() {
    if (_button)
        _button->SetCallback({this, &TargetingProductUiItem::OnButtonClick});
}

void TargetingProductUiItem::Redraw(int productId, std::string_view itemName, std::string_view iconName) {
    // Kept for OnButtonClick, so a press reports the product drawn last.
    _productId = productId;
    _itemNameText->SetText(itemName);
    _icon->SetSprite(_resources->GetSprite(iconName));
}

// An entry without a button ignores this, so callers need not ask which kind they hold.
void TargetingProductUiItem::RedrawButton(std::string_view text, bool isActive) {
    if (!_button)
        return;
    _button->SetText(text);
    _button->SetInteractable(isActive);
}

} // namespace tillside
