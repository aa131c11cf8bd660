#pragma once

#include "core/lifecycle/lifecycle.h"
#include "core/lifecycle/load_system.h"
#include "economy/ports/level_rooms.h"
#include "engine/container/inject.h"
#include "world/items/item_views.h"

#include <deque>

namespace tillside {

class GameBalanceConfigs;
class ISaveSystem;
class LevelSystem;
class MathReworkSystem;
struct LevelPolicy;
struct LevelTables;
struct SaveKeys;

// Owns the rooms of any kind of level: makes them from its table, finds their views, raises and saves their levels.
class BaseItemsFactory : public IItemsFactory,
                         public IItemViews,
                         public IInitGameLogic,
                         public ILoadSystem,
                         public IInitSceneObjects,
                         public IResetGameLogic {
public:
    BaseItemsFactory();

    const std::vector<ItemData*>& GetItemsData() const override { return _itemsData; }
    ItemData* GetItemData(int itemId) const override;
    ItemData* GetOrCreateItemData(int itemId) override;
    int GetItemsLevelSum() const override;
    // The highest star of the level, times its rooms.
    int GetItemsLevelMax() const;

    const ItemConfig* GetItemConfig(int itemId) const override;
    const std::vector<const ItemConfig*>& GetItemConfigs() const override { return _configs; }
    std::vector<const ItemStarsConfig*> GetItemStarsConfigs(int itemId) const override;

    const std::vector<ItemView*>& GetItemViews() const override { return _itemViews; }
    ItemView* GetItemView(int itemId) const override;

    void Upgrade(ItemData& item) override;

    void InitGameLogic() override;
    bool Load(bool clearData) override;
    SaveData GetData() override;
    void InitSceneObjects() override;
    void ResetGameLogic() override;

protected:
    // Takes this level's rows from a table. A room that has none there keeps the one it has.
    void UseRowsOf(const std::vector<ItemConfig>& table);

private:
    // A live event's tables hold nothing but its own rows.
    bool IsOfThisLevel(int region) const;
    // Sets up every view of a room in the scene, and keeps the first of each room.
    void FindViews();

    Inject<LevelTables> _tables{this};
    Inject<SaveKeys> _keys{this};
    Inject<LevelPolicy> _policy{this};
    Inject<LevelSystem> _levelSystem{this};
    Inject<ISaveSystem> _saves{this};

    // Sent with a room's first build; a live event's rooms are of no location.
    int _regionId = 0;
    std::vector<const ItemConfig*> _configs;
    // The level's rooms, and those of other locations that were asked for.
    std::deque<ItemData> _storage;
    std::vector<ItemData*> _itemsData;
    std::vector<ItemView*> _itemViews;
};

// The rooms of the main game, where a save that is still on the older formulas also keeps the older rows.
class ItemsFactory final : public BaseItemsFactory {
public:
    ItemsFactory();

    void InitSceneObjects() override;

private:
    Inject<GameBalanceConfigs> _balance{this};
    InjectOptional<MathReworkSystem> _mathReworkSystem{this};
};

} // namespace tillside
