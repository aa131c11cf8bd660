#pragma once

#include "core/scene/base_view.h"
#include "economy/ports/equipment_slots.h"
#include "engine/skeleton/skeleton.h"
#include "screens/inventory/item_slot_ui.h"

namespace tillside {

struct SkeletonItemConfig;

// The main character in what it wears, among its equipment slots.
class InventoryPlayerView final : public BaseView, public IInventoryPlayerView {
public:
    InventoryPlayerView();

    void InitSlots() override;
    void Redraw();
    // Shows off a new piece for a moment.
    void Cheer();

private:
    void OnCreated() override;
    void Rest();
    // Null leaves the body part as it is.
    const SkeletonItemConfig* FindLook(const InventorySlotData& slot) const;

    Inject<IInventorySystem> _inventory{this};
    Inject<GameResources> _resources{this};
    Refs<ItemSlotUI> _slots{this, "."};
    Ref<Skeleton> _figure{this, "Figure"};
};

} // namespace tillside
