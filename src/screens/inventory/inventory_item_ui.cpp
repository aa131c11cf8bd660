/*
 * Shows the piece that the list assigns to this view, and reports presses together with the view,
 * from which the receiver reads the piece.
 */
#include "screens/inventory/inventory_item_ui.h"

#include "core/text/pretty_print.h"

namespace tillside {

REGISTER_COMPONENT(InventoryItemUI);

void InventoryItemUI::Init(Callback<InventoryItemUI&> onItemPressed) {
    _onItemPressed = std::move(onItemPressed);
    _button->SetCallback({this, &InventoryItemUI::Pressed});
}

void InventoryItemUI::InitItemData(const InventoryEntry& entry) {
    _item = entry.Item;
    // The view may have shown a chosen piece before. The list's owner marks it again if needed.
    SetSelected(false);
    Redraw();
}

void InventoryItemUI::Redraw() {
    // A view without a piece is hidden, before anything below reads from it.
    if (!_item) {
        SetActive(false);
        return;
    }
    _tile->Show(_item);
    _rarityText->SetText(QualityNameOf(*_item));
    if (_nameText)
        _nameText->SetText(PrettyPrint::ToLocalized(_item->Config.NameToken));
    _newMark->SetActive(_item->Data.IsNew);
}

void InventoryItemUI::Pressed() {
    if (_item)
        _onItemPressed(*this);
}

} // namespace tillside
