/*
 * Keeps a star count for each room and pays for new stars as upgrades raise the level.
 * InitSceneObjects fills the counts from the current levels before it subscribes to upgrades, so
 * stars already reached are not paid again. On an upgrade each star that the count lacks updates
 * the boost, has its reward claimed and asks for a cloud save, and after that OnStarReached is
 * raised.
 */
#include "world/items/item_stars_system.h"

#include "core/bus/app_event_provider.h"
#include "core/state/game_flags.h"
#include "core/tools/find.h"
#include "economy/boosts/items_boost_system.h"
#include "economy/ports/level_rooms.h"
#include "economy/rewards/reward_system.h"
#include "online/saves/save_system.h"
#include "world/items/item_caps.h"

namespace tillside {

ItemStarsSystem::ItemStarsSystem() = default;

const ItemStarsData* ItemStarsSystem::GetItemStarsData(int itemId) const {
    return FindBy(_starsData, &ItemStarsData::ItemId, itemId);
}

void ItemStarsSystem::InitSceneObjects() {
    InitData();
    _itemsFactory->OnUpgradeItem.Add(this, &ItemStarsSystem::OnItemUpgrade);
}

void ItemStarsSystem::InitData() {
    for (const ItemData* item : _itemsFactory->GetItemsData())
        _starsData.push_back({item->GetId(), GetTargetStarsCount(*item)});
}

int ItemStarsSystem::GetTargetStarsCount(const ItemData& item) const {
    return CountReachedStars(_caps->GetStarsData(item.GetId()), item.GetLevel());
}

void ItemStarsSystem::OnItemUpgrade(ItemData& item) {
    ItemStarsData* stars = FindBy(_starsData, &ItemStarsData::ItemId, item.GetId());
    if (!stars)
        return;
    // An upgrade that passes several rows is paid star by star: a count of 1 with a target of 3
    // runs this for stars 2 and 3. A target at or below the count does nothing, so no star is
    // taken away.
    for (const int target = GetTargetStarsCount(item); stars->StarsCount < target;) {
        // The count rises before the boost and the reward, so code that they call already finds
        // the new star through GetItemStarsData.
        stars->IncreaseStars(1);
        _itemsBoostSystem->UpdateItemBoost(item.GetId(), stars->StarsCount);
        OnNextStarReached(item, stars->StarsCount);
    }
}

void ItemStarsSystem::OnNextStarReached(ItemData& item, int star) {
    const Reward reward = GetReward(item, star);
    _rewardSystem->ClaimReward(reward, GetRewardPlace::ItemUpgradeWindow);
    _flags->Set(GameFlag::HardCurrencyUnlocked, FlagScope::Global);
    _saveSystem->SaveToCloud();
    AppEventProvider::TriggerEvent(AppEventType::Tasks, GameEvents::ItemStarReached);
    OnStarReached(item, reward);
}

// That of the lowest row that isn't below the room's level, and of equal ones the last.
Reward ItemStarsSystem::GetReward(const ItemData& item, int star) const {
    const ItemStarsConfig* chosen = nullptr;
    for (const ItemStarsConfig* row : _caps->GetStarsData(item.GetId())) {
        // With rows at 10, 25 and 50 and a room at level 25, the row of 25 is chosen: 10 is below
        // the level, and 50 is higher than the row already held.
        if (row->Levels >= item.GetLevel() && (!chosen || row->Levels <= chosen->Levels))
            chosen = row;
    }
    // When no row is at or above the level, the star pays 1 of Hard.
    return chosen ? Reward{chosen->RewardParam, star, chosen->RewardValue} : Reward{GameParamType::Hard, star, 1};
}

} // namespace tillside
