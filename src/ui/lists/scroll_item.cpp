/*
 * Stores an entry's place before showing it, and switches the node on before the activation hook
 * and off before the deactivation hook.
 */
#include "ui/lists/scroll_item.h"

namespace tillside {

void ScrollItem::InitItem(int index, GridIndex gridIndex, const ScrollItemData& data) {
    _index = index;
    _gridIndex = gridIndex;
    ShowEntry(data);
}

void ScrollItem::Activated() {
    SetActive(true);
    ActivatedCustomActions();
}

void ScrollItem::Deactivated() {
    SetActive(false);
    DeactivatedCustomActions();
}

} // namespace tillside
