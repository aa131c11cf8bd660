/*
 * Fills the scrolling list and binds its views as they appear, passing presses and shown pieces on
 * to the owner's callbacks.
 */
#include "screens/inventory/equipment_list.h"

namespace tillside {

REGISTER_COMPONENT(EquipmentList);

void EquipmentList::Show(const std::vector<InventoryItem*>& items) {
    ScrollContent& content = _scroll->GetScrollContent();
    // Set before the content, so that views which appear during the fill are bound too.
    content.OnItemActivated = {this, &EquipmentList::OnItemActivated};
    content.InitScrollContent(std::vector<InventoryEntry>(items.begin(), items.end()));
    _scroll->ResetContent();
    _emptyNote->SetActive(items.empty());
}

// The index counts activated views, not the pieces given to Show.
InventoryItemUI* EquipmentList::GetShown(int index) const {
    const auto& shown = _scroll->GetScrollContent().GetActivatedItems();
    if (index < 0 || index >= std::ssize(shown))
        return nullptr;
    return shown[static_cast<size_t>(index)]->GetNode().Get<InventoryItemUI>();
}

// Scrolling makes new views at any time, so each is bound as it appears.
void EquipmentList::OnItemActivated(ScrollItem& item) {
    // A view of another kind would throw std::bad_cast here.
    auto& view = dynamic_cast<InventoryItemUI&>(item);
    view.Init(OnItemPressed);
    OnItemShown(view);
}

} // namespace tillside
