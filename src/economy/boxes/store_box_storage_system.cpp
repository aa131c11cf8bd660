#include "economy/boxes/store_box_storage_system.h"

#include "core/state/game_param_factory.h"
#include "economy/boxes/box_types.h"
#include "engine/base/numbers.h"

#include <algorithm>

namespace tillside {

StoreBoxStorageSystem::StoreBoxStorageSystem() = default;

void StoreBoxStorageSystem::Change(GameParamType type, int amount) {
    if (GameParam* count = FindCount(type))
        count->Change(amount);
}

int StoreBoxStorageSystem::GetAmountBoxByType(GameParamType type) const {
    const GameParam* count = FindCount(type);
    return count ? std::max(count->GetIntValue(), 0) : 0;
}

int StoreBoxStorageSystem::GetAllBoxesAmount() const {
    double sum = 0;
    for (const GameParamType type : StoreBoxTypes)
        sum += _params->GetParamValue(GameParamOwnerType::RewardSystem, type);
    return std::max(ToInt(sum), 0);
}

void StoreBoxStorageSystem::InitGameLogic() {
    for (const GameParamType type : StoreBoxTypes)
        _params->CreateParam(GameParamOwnerType::RewardSystem, type, 0, {.Global = true});
}

GameParam* StoreBoxStorageSystem::FindCount(GameParamType type) const {
    return IsStoreBox(type) ? _params->GetParam(GameParamOwnerType::RewardSystem, type) : nullptr;
}

} // namespace tillside
