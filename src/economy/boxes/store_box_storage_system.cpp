/*
 * Counts store boxes in two layers: the base class filters out other types and keeps negative
 * numbers from being returned, while the derived class holds the counts in params of the
 * RewardSystem owner. InitGameLogic has to create those params before changes can be kept.
 */
#include "economy/boxes/store_box_storage_system.h"

#include "core/state/game_param_factory.h"
#include "economy/boxes/box_types.h"
#include "engine/base/numbers.h"

#include <algorithm>

namespace tillside {

BaseStoreBoxStorageSystem::BaseStoreBoxStorageSystem() = default;

void BaseStoreBoxStorageSystem::Change(GameParamType type, int amount) {
    if (IsStoreBox(type))
        AddToCount(type, amount);
}

int BaseStoreBoxStorageSystem::GetAmountBoxByType(GameParamType type) const {
    return IsStoreBox(type) ? std::max(GetCount(type), 0) : 0;
}

int BaseStoreBoxStorageSystem::GetAllBoxesAmount() const {
    int sum = 0;
    for (const GameParamType type : StoreBoxTypes)
        sum += GetCount(type);
    // Clamped after the sum, so counts of 2, -1 and 0 give 1.
    return std::max(sum, 0);
}

StoreBoxStorageSystem::StoreBoxStorageSystem() = default;

void StoreBoxStorageSystem::InitGameLogic() {
    for (const GameParamType type : StoreBoxTypes)
        _params->CreateParam(GameParamOwnerType::RewardSystem, type, 0, {.Global = true});
}

int StoreBoxStorageSystem::GetCount(GameParamType type) const {
    return ToInt(_params->GetParamValue(GameParamOwnerType::RewardSystem, type));
}

void StoreBoxStorageSystem::AddToCount(GameParamType type, int amount) {
    // Without the param the change is dropped.
    if (GameParam* count = _params->GetParam(GameParamOwnerType::RewardSystem, type))
        count->Change(amount);
}

} // namespace tillside
