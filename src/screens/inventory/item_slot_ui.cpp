/*
 * Ties a slot view to its record in the inventory. Init keeps the record's address, so the record
 * must stay in place, and GetItem reads its ItemId afresh for each redraw and press.
 */
#include "screens/inventory/item_slot_ui.h"

#include "economy/inventory/inventory_system.h"
#include "screens/ports/detail_windows.h"
#include "ui/windows/windows_system.h"

namespace tillside {

REGISTER_COMPONENT(ItemSlotUI);

ItemSlotUI::ItemSlotUI() = default;

void ItemSlotUI::Init() {
    _registered = &_inventory->RegisterItemSlot(_slotData);
    _button->SetCallback({this, &ItemSlotUI::OnPressed});
}

void ItemSlotUI::Redraw() {
    const InventoryItem* item = GetItem();
    _tile->Show(item);
    _defaultIcon->SetActive(item == nullptr);
}

InventoryItem* ItemSlotUI::GetItem() const {
    return _registered ? _inventory->GetItemData(_registered->ItemId) : nullptr;
}

void ItemSlotUI::OnPressed() {
    // An empty slot passes null here, which ItemInfoWindow::CanOpen turns down.
    _windows->OpenWindow<ItemInfoWindow>(GetItem());
}

} // namespace tillside
