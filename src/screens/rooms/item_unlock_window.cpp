/*
 * Fills the popup with a room's picture, name and price, and on a press unlocks the room, closes
 * and gives the cash tips tutorial its chance to start.
 */
#include "screens/rooms/item_unlock_window.h"

#include "core/resources/game_resources.h"
#include "core/state/item_data.h"
#include "core/text/pretty_print.h"
#include "ui/views/labels.h"
#include "world/items/item_purchase_system.h"

namespace tillside {

REGISTER_COMPONENT(ItemUnlockWindow);

ItemUnlockWindow::ItemUnlockWindow() = default;

void ItemUnlockWindow::Fill(ItemData& item) {
    const ItemConfig& config = item.GetConfig();
    _icon->SetSprite(_resources->GetSprite(config.SpriteName));
    // Without a sprite the image is switched off rather than drawn blank.
    _icon->SetEnabled(static_cast<bool>(_icon->GetSprite()));
    _nameText->SetText(PrettyPrint::ToLocalized(config.NameToken));
    GetActionButton().SetText(PriceLabel(config.SoftIconSprite, config.Price));
}

bool ItemUnlockWindow::CanBuy(const ItemData& item) const {
    return _purchases->CanUnlock(item);
}

void ItemUnlockWindow::Buy(ItemData& item) {
    if (!_purchases->Unlock(item))
        return;
    // ItemPopup::Close checks the tutorial flag before stopping the camera's follow, so it runs
    // before a tutorial may start.
    Close();
    _purchases->TryStartCashTipsTutorial(item);
}

} // namespace tillside
