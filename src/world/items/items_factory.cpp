/*
 * Turns the balance rows of the current level into room items, and keeps lists of pointers to the
 * rows, the items and their scene views. InitGameLogic has to run before Load, since saved levels
 * are applied only to items that already exist; InitSceneObjects then unlocks the views of what is
 * built. The items live in a deque, so their addresses stay valid as more are appended. Upgrade
 * raises a level, unlocks the view and tells the listeners, and ResetGameLogic empties the item
 * and view lists.
 */
#include "world/items/items_factory.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/balance/level_tables.h"
#include "core/balance/save_keys.h"
#include "core/bus/app_event_provider.h"
#include "core/lifecycle/saves.h"
#include "core/loading/level_policy.h"
#include "core/loading/level_system.h"
#include "core/tools/find.h"
#include "economy/formulas/math_rework_system.h"
#include "online/saves/save_system.h"
#include "world/items/item_view.h"

#include <algorithm>

namespace tillside {

namespace {

struct SaveItemData {
    int Id = 0;
    int Level = 0;

    RECORD(Id, Level)
};

struct ItemSaveData {
    std::vector<SaveItemData> Items;

    RECORD(Items)
};

} // namespace

BaseItemsFactory::BaseItemsFactory() = default;

ItemData* BaseItemsFactory::GetItemData(int itemId) const {
    return FindPointerBy(_itemsData, &ItemData::GetId, itemId);
}

// A new item goes into _storage but not into _itemsData, so it is neither saved nor counted in the
// level sums. This level's rows are tried first, then the whole table, which also has the rooms of
// other locations. The result is null when neither knows the id.
ItemData* BaseItemsFactory::GetOrCreateItemData(int itemId) {
    if (ItemData* known = FindBy(_storage, &ItemData::GetId, itemId))
        return known;
    const ItemConfig* row = GetItemConfig(itemId);
    if (!row)
        row = FindBy(_tables->Items, &ItemConfig::ItemId, itemId);
    return row ? &_storage.emplace_back(*row) : nullptr;
}

int BaseItemsFactory::GetItemsLevelSum() const {
    int sum = 0;
    for (const ItemData* item : _itemsData)
        sum += item->GetLevel();
    return sum;
}

int BaseItemsFactory::GetItemsLevelMax() const {
    int highest = 0;
    // With 4 rooms and a highest star of 25 levels the result is 100, even if some rooms have
    // lower stars.
    for (const ItemStarsConfig& star : _tables->ItemStars) {
        if (IsOfThisLevel(star.LocationId))
            highest = std::max(highest, star.Levels);
    }
    return highest * static_cast<int>(_itemsData.size());
}

const ItemConfig* BaseItemsFactory::GetItemConfig(int itemId) const {
    return FindPointerBy(_configs, &ItemConfig::ItemId, itemId);
}

std::vector<const ItemStarsConfig*> BaseItemsFactory::GetItemStarsConfigs(int itemId) const {
    std::vector<const ItemStarsConfig*> stars;
    for (const ItemStarsConfig& star : _tables->ItemStars) {
        if (star.ItemId == itemId && IsOfThisLevel(star.LocationId))
            stars.push_back(&star);
    }
    return stars;
}

ItemView* BaseItemsFactory::GetItemView(int itemId) const {
    return FindPointerBy(_itemViews, &ItemView::GetItemId, itemId);
}

void BaseItemsFactory::Upgrade(ItemData& item) {
    // Read before the upgrade, because afterwards a first build can no longer be told from a later
    // level.
    const bool wasBuilt = item.IsBuilt();
    item.Upgrade();
    if (ItemView* view = GetItemView(item.GetId()); view && !view->IsUnlocked()) {
        view->Unlock();
        AppEventProvider::TriggerEvent(GameEvents::BuildItem, _regionId, item.GetId(), item.GetConfig().NameToken);
    }
    AppEventProvider::TriggerEvent(AppEventType::Tasks, GameEvents::ReachItem, item.GetId(), 1);
    OnUpgradeItem(item);
    if (!wasBuilt) {
        OnItemUnlock(item);
        // Comes after OnItemUnlock, so the listeners have dealt with the new room before the
        // upload is asked for.
        if (_policy->UploadOnFirstBuild)
            _saves->SaveToCloud();
    }
    AppEventProvider::TriggerEvent(AppEventType::Tasks, GameEvents::ReachAllItems, 1);
}

void BaseItemsFactory::InitGameLogic() {
    _regionId = _policy->RoomsOfTheLocation ? _levelSystem->GetLevelId() : 0;
    UseRowsOf(_tables->Items);
    for (const ItemConfig* row : _configs) {
        if (!GetItemData(row->ItemId))
            _itemsData.push_back(&_storage.emplace_back(*row));
    }
    if (_policy->RoomViewsWithTheRooms)
        FindViews();
}

bool BaseItemsFactory::Load(bool clearData) {
    const auto saved = Saves::Read<ItemSaveData>(_keys->Items);
    if (!saved || clearData)
        return true;
    for (const SaveItemData& entry : saved->Items) {
        // A saved room that this level does not have is skipped.
        if (ItemData* item = GetItemData(entry.Id)) {
            item->SetLevel(entry.Level);
            if (item->IsBuilt())
                item->Unlock();
        }
    }
    return true;
}

SaveData BaseItemsFactory::GetData() {
    ItemSaveData record;
    for (const ItemData* item : _itemsData)
        record.Items.push_back({item->GetId(), item->GetLevel()});
    return Saves::Write(_keys->Items, record);
}

void BaseItemsFactory::FindViews() {
    for (ItemView* view : _levelSystem->GetSceneRoot()->FindAllBelow<ItemView>()) {
        view->Init();
        // Views without item data are left out, which lets InitSceneObjects use GetItemData with
        // no null check.
        if (view->GetItemData() && !GetItemView(view->GetItemId()))
            _itemViews.push_back(view);
    }
}

void BaseItemsFactory::InitSceneObjects() {
    if (!_policy->RoomViewsWithTheRooms)
        FindViews();
    for (ItemView* view : _itemViews) {
        if (view->GetItemData()->IsBuilt())
            view->ForceUnlock();
    }
}

void BaseItemsFactory::ResetGameLogic() {
    // The list is emptied before the items are reset, so a call back into the factory from
    // ResetLogic finds no items.
    for (ItemData* item : std::exchange(_itemsData, {}))
        item->ResetLogic();
    for (ItemView* view : std::exchange(_itemViews, {}))
        view->ResetLogic();
}

void BaseItemsFactory::UseRowsOf(const std::vector<ItemConfig>& table) {
    _configs.clear();
    for (const ItemConfig& row : table) {
        // The list points into the table itself, so the table has to stay in place for as long as
        // the level uses it.
        if (IsOfThisLevel(row.Region))
            _configs.push_back(&row);
    }
    for (ItemData* item : _itemsData) {
        if (const ItemConfig* row = GetItemConfig(item->GetId()))
            item->SetConfig(*row);
    }
}

bool BaseItemsFactory::IsOfThisLevel(int region) const {
    return region == _regionId || !_policy->RoomsOfTheLocation;
}

ItemsFactory::ItemsFactory() = default;

void ItemsFactory::InitSceneObjects() {
    // The rows are swapped before the views are unlocked. The items stay the same objects and take
    // over the older row of their id. Without the optional rework system the main rows remain.
    if (_mathReworkSystem && !_mathReworkSystem->IsReworkCompleted())
        UseRowsOf(_balance->MainGame().Items_base);
    BaseItemsFactory::InitSceneObjects();
}

} // namespace tillside
