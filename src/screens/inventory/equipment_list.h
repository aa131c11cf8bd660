#pragma once

#include "screens/inventory/inventory_item_ui.h"
#include "ui/lists/dynamic_scroll_rect.h"

namespace tillside {

// A scrolling grid of equipment, which says so when it is empty.
class EquipmentList final : public BaseUIView {
public:
    // The second comes whenever a view is given a piece.
    Callback<InventoryItemUI&> OnItemPressed;
    Callback<InventoryItemUI&> OnItemShown;

    // Starts at the top.
    void Show(const std::vector<InventoryItem*>& items);
    void Clear() { _scroll->GetScrollContent().ClearContent(); }

    // Of the views that show a piece right now; null when there are fewer.
    InventoryItemUI* GetShown(int index) const;

private:
    void OnItemActivated(ScrollItem& item);

    Ref<DynamicScrollRect> _scroll{this, "Scroll"};
    Ref<Node> _emptyNote{this, "EmptyNote"};
};

} // namespace tillside
