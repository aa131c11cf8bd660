/*
 * Turns balance rows into numbered content and hands new objects to the board. Objects and boxes
 * draw on one counter, so the two never share an id.
 */
#include "minigame/merge2/merge2_spawn_system.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/tools/find.h"
#include "engine/base/log.h"

#include <algorithm>

namespace tillside {

Merge2SpawnSystem::Merge2SpawnSystem() = default;

void Merge2SpawnSystem::SpawnObject(int level, Node* from) {
    // Asked before any content is made, so a full board uses up no id.
    if (!_board->IsExistFreeSlot()) {
        LogWarning("Not found free slot for the new Pet");
        return;
    }
    if (const Merge2Config* row = FindBy(_balance->MainGame().Merge2Objects, &Merge2Config::level, level))
        _board->HandleNewObject(GenerateNewData(*row), from);
}

Merge2Content Merge2SpawnSystem::GenerateNewData(const Merge2Config& objectRow) {
    auto content = std::make_shared<Merge2Data>();
    content->SetData(GetUniqId(), objectRow);
    return content;
}

Merge2Content Merge2SpawnSystem::GenerateBoxData(const Merge2BoxConfig& boxRow) {
    auto content = std::make_shared<Merge2Data>();
    content->SetData(GetUniqId(), boxRow);
    return content;
}

bool Merge2SpawnSystem::IsMaxLevelInTheGame(int level) const {
    // No row may be higher: with 8 as the top row, 8 and 9 give true and 7 gives false.
    return std::ranges::none_of(_balance->MainGame().Merge2Objects,
                                [level](const Merge2Config& row) { return row.level > level; });
}

} // namespace tillside
