#include "economy/inventory/inventory_item.h"

#include <fmt/core.h>

namespace tillside {

std::string InventorySlotData::ToString() const {
    return fmt::format("id = {}, type = {}, item = {}", SlotId, EnumName(SlotType), ItemId);
}

} // namespace tillside
