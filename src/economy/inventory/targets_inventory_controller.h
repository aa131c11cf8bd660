#pragma once

#include "core/lifecycle/lifecycle.h"
#include "engine/base/event.h"

#include <list>
#include <vector>

namespace tillside {

struct InventorySlotData;

// Somebody who wears equipment, by the id of their card, with the slots that they have filled.
struct TargetWithItemsData {
    int Id = 0;
    std::vector<InventorySlotData*> InventorySlots = {};
};

// Keeps the wearers of equipment, and which of them is being dressed: at first the main character.
class TargetsInventoryController final : public IInitGameLogic {
public:
    Event<TargetWithItemsData*> OnTargetSet;

    // Null after an id that names no wearer.
    TargetWithItemsData* GetCurrentTarget() const { return _currentTarget; }
    TargetWithItemsData* SetCurrentTarget(int targetId);

    void AddTargetWithItems(TargetWithItemsData target) { _targets.push_back(std::move(target)); }
    void RemoveTargetWithItems(int targetId);

    void InitGameLogic() override;

private:
    std::list<TargetWithItemsData> _targets;
    TargetWithItemsData* _currentTarget = nullptr;
};

} // namespace tillside
