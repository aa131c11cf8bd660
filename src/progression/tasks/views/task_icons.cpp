/*
 * Picks the picture by task type: ReachItem and SellItem tasks take the sprite of the item that
 * their first parameter names, and other types take the sprite in their own config.
 */
#include "progression/tasks/views/task_icons.h"

#include "core/resources/game_resources.h"
#include "core/state/item_data.h"
#include "economy/ports/level_rooms.h"
#include "progression/tasks/game_task.h"

namespace tillside {

BaseGameTaskLoadingIconSystem::BaseGameTaskLoadingIconSystem() = default;

Sprite BaseGameTaskLoadingIconSystem::GetTaskIcon(const GameTask& task) const {
    if (task.GetType() != GameEvents::ReachItem && task.GetType() != GameEvents::SellItem)
        return _resources->GetSprite(task.GetConfig().Sprite);
    const ItemData* item = _items->GetItemData(task.GetParam1());
    return item ? _resources->GetSprite(item->GetConfig().SpriteName) : Sprite();
}

} // namespace tillside
