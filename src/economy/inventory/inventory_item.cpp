/*
 * Writes a slot's id, body part and worn piece as one line.
 */
#include "economy/inventory/inventory_item.h"

#include <fmt/core.h>

namespace tillside {

std::string InventorySlotData::ToString() const {
    return fmt::format("id = {0}, type = {1}, item = {2}", SlotId, EnumName(SlotType), ItemId);
}

} // namespace tillside
