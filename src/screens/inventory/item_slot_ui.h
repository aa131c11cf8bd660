#pragma once

#include "economy/inventory/inventory_item.h"
#include "screens/inventory/equipment_tile.h"
#include "ui/buttons/base_button.h"

namespace tillside {

class WindowsSystem;

// Shows what is worn in one slot. The template says which slot that is, and the inventory what it holds.
class ItemSlotUI final : public BaseUIView {
public:
    ItemSlotUI();

    // Registers the slot with the inventory.
    void Init();
    void Redraw();

    FIELDS(BaseUIView, _slotData)

private:
    InventoryItem* GetItem() const;
    void OnPressed();

    Inject<IInventorySystem> _inventory{this};
    Inject<WindowsSystem> _windows{this};
    Ref<BaseButton> _button{this, "."};
    Ref<EquipmentTile> _tile{this, "EquipmentTile"};
    Ref<Node> _defaultIcon{this, "Silhouette"};
    InventorySlotData _slotData;
    const InventorySlotData* _registered = nullptr;
};

} // namespace tillside
