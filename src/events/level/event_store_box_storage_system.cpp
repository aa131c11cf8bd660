/*
 * Holds the counts of unopened boxes in one record with a row for each store box type.
 * InitGameLogic must come before Load, because it wipes the record. Counts are then read and
 * changed in those rows, and GetData writes the whole record out.
 */
#include "events/level/event_store_box_storage_system.h"

#include "core/balance/save_keys.h"
#include "core/lifecycle/saves.h"
#include "core/tools/find.h"
#include "economy/boxes/box_types.h"

namespace tillside {

EventStoreBoxStorageSystem::EventStoreBoxStorageSystem() = default;

void EventStoreBoxStorageSystem::InitGameLogic() {
    _record = {};
    for (const GameParamType type : StoreBoxTypes)
        _record.Data.push_back({.Type = type});
}

bool EventStoreBoxStorageSystem::Load(bool clearData) {
    // With clearData, or with nothing saved, the fresh rows stay.
    if (const auto saved = clearData ? std::nullopt : Saves::Read<BoxStorageSaveData>(_keys->Boxes))
        _record = *saved;
    return true;
}

SaveData EventStoreBoxStorageSystem::GetData() {
    return Saves::Write(_keys->Boxes, _record);
}

int EventStoreBoxStorageSystem::GetCount(GameParamType type) const {
    const BoxStorageSaveItem* item = FindBy(_record.Data, &BoxStorageSaveItem::Type, type);
    return item ? item->Amount : 0;
}

void EventStoreBoxStorageSystem::AddToCount(GameParamType type, int amount) {
    // A type without a row is ignored, and GetCount gives 0 for it.
    if (BoxStorageSaveItem* item = FindBy(_record.Data, &BoxStorageSaveItem::Type, type))
        item->Amount += amount;
}

} // namespace tillside
