/*
 * Stores a room's new level or lock state before raising the event, so listeners read the new
 * values.
 */
#include "core/state/item_data.h"

namespace tillside {

void ItemData::SetLevel(int level) {
    _level = level;
    OnItemDataChanged();
}

void ItemData::Unlock() {
    _unlocked = true;
    OnItemDataChanged();
}

void ItemData::ResetLogic() {
    OnItemDataChanged.Clear();
    _level = 0;
    _unlocked = false;
}

} // namespace tillside
