#pragma once

#include "core/lifecycle/lifecycle.h"
#include "core/state/item_data.h"
#include "core/vocabulary/reward.h"
#include "engine/container/inject.h"

namespace tillside {

class GameFlags;
class ICalculateItemsCapSystem;
class IItemsBoostSystem;
class IItemsFactory;
class IRewardSystem;
class ISaveSystem;

struct ItemStarsData {
    int ItemId = 0;
    int StarsCount = 0;

    void IncreaseStars(int amount) { StarsCount += amount; }
};

// The stars that the rooms have earned.
class IItemStarsSystem : public virtual Object {
public:
    // After each star's reward has been given.
    Event<ItemData&, const Reward&> OnStarReached;

    // Null for a room that the level lacks.
    virtual const ItemStarsData* GetItemStarsData(int itemId) const = 0;
};

// Pays for a star when an upgrade reaches it. Stars aren't saved: each start counts them from the levels, unpaid.
class ItemStarsSystem final : public IItemStarsSystem, public IInitSceneObjects {
public:
    ItemStarsSystem();

    const ItemStarsData* GetItemStarsData(int itemId) const override;

    void InitSceneObjects() override;

private:
    void InitData();
    int GetTargetStarsCount(const ItemData& item) const;
    void OnItemUpgrade(ItemData& item);
    void OnNextStarReached(ItemData& item, int star);
    Reward GetReward(const ItemData& item, int star) const;

    Inject<IItemsFactory> _itemsFactory{this};
    Inject<ICalculateItemsCapSystem> _caps{this};
    Inject<IItemsBoostSystem> _itemsBoostSystem{this};
    Inject<IRewardSystem> _rewardSystem{this};
    Inject<ISaveSystem> _saveSystem{this};
    Inject<GameFlags> _flags{this};
    std::vector<ItemStarsData> _starsData;
};

} // namespace tillside
