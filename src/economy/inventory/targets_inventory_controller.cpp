/*
 * Looks up wearers by id and announces each choice through OnTargetSet, null included when no
 * wearer has that id. InitGameLogic chooses the main character by the same path.
 */
#include "economy/inventory/targets_inventory_controller.h"

#include "core/tools/find.h"
#include "economy/cards/character_card.h"

#include <algorithm>

namespace tillside {

TargetWithItemsData* TargetsInventoryController::SetCurrentTarget(int targetId) {
    _currentTarget = FindBy(_targets, &TargetWithItemsData::Id, targetId);
    OnTargetSet(_currentTarget);
    return _currentTarget;
}

void TargetsInventoryController::RemoveTargetWithItems(int targetId) {
    const auto target = std::ranges::find(_targets, targetId, &TargetWithItemsData::Id);
    if (target == _targets.end())
        return;
    // The pointer leads into the list, so it is cleared before its entry goes.
    if (&*target == _currentTarget)
        _currentTarget = nullptr;
    _targets.erase(target);
}

void TargetsInventoryController::InitGameLogic() {
    SetCurrentTarget(MainCharacterCardId);
}

} // namespace tillside
