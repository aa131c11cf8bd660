#pragma once

#include "core/balance/rows/inventory_rows.h"
#include "engine/base/object.h"

#include <string>

namespace tillside {

// An owned piece of equipment as it is stored.
struct InventoryItemData {
    int Id = 0;     // this very piece's, not its row's
    int Amount = 1; // 1 in stock, 0 while worn
    float Exp = 0;
    InventoryItemType Type{};
    bool IsEquipped = false;
    bool IsNew = true;

    RECORD(Id, Amount, Exp, Type, IsEquipped, IsNew)
};

// One owned piece of equipment. Pieces of the same row never stack. Merging destroys one, so hold it by Handle.
class InventoryItem final : public Object {
public:
    InventoryItem(const InventoryItemConfig& config, const InventoryItemData& data) : Config(config), Data(data) {}

    const InventoryItemConfig& Config;
    InventoryItemData Data;
};

// A place to wear one piece. It is the same slot whatever it holds.
struct InventorySlotData {
    int SlotId = 0;
    CharacterBodyPart SlotType{};
    int ItemId = 0; // the piece's own id, or 0

    bool IsEmpty() const { return ItemId <= 0; }
    bool operator==(const InventorySlotData& other) const {
        return SlotId == other.SlotId && SlotType == other.SlotType;
    }
    std::string ToString() const;

    RECORD(SlotId, SlotType, ItemId)
};

} // namespace tillside
