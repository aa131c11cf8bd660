#pragma once

#include "economy/inventory/inventory_item.h"
#include "screens/inventory/equipment_tile.h"
#include "ui/buttons/base_button.h"
#include "ui/lists/scroll_item.h"

namespace tillside {

// A piece of equipment as the entry of a list.
struct InventoryEntry final : ScrollItemData {
    explicit InventoryEntry(InventoryItem* item) : Item(item) {}

    Handle<InventoryItem> Item;
};

// One piece of equipment in a list, which can be tapped and marked as new or as selected.
class InventoryItemUI final : public ScrollItemOf<InventoryEntry> {
public:
    // `onItemPressed` comes only while it has a piece.
    void Init(Callback<InventoryItemUI&> onItemPressed);

    InventoryItem* GetAssignedItem() const { return _item; }
    BaseButton& GetButton() const { return *_button; }

    void Redraw();
    void SetSelected(bool selected) { _selectedMark->SetActive(selected); }

private:
    void InitItemData(const InventoryEntry& entry) override;
    void Pressed();

    Ref<BaseButton> _button{this, "Pick"};
    Ref<EquipmentTile> _tile{this, "EquipmentTile"};
    Ref<Text> _rarityText{this, "Rarity"};
    OptionalRef<Text> _nameText{this, "Name"};
    Ref<Node> _selectedMark{this, "Selected"};
    Ref<Node> _newMark{this, "New"};
    Handle<InventoryItem> _item;
    Callback<InventoryItemUI&> _onItemPressed;
};

} // namespace tillside
