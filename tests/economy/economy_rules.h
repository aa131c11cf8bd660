#pragma once

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/balance/level_tables.h"
#include "core/lifecycle/lifecycle.h"
#include "core/lifecycle/saves.h"
#include "core/ports/saved_texts.h"
#include "core/tools/find.h"
#include "economy/cards/character_card.h"
#include "economy/ports/character_slots.h"
#include "economy/ports/level_rooms.h"
#include "engine/storage/preferences.h"
#include "support/play.h"

#include <algorithm>
#include <functional>

namespace tillside {

// Rooms without a scene.
class FakeRooms final : public IItemsFactory {
public:
    // Makes one item per row and keeps pointers to the rows, so the table's Items must not grow or
    // shrink while these rooms are in use. Rows added later get their rooms with the next Run.
    explicit FakeRooms(const BalanceConfig& table) : _table(table) {
        for (const ItemConfig& row : table.Items) {
            _rows.push_back(&row);
            _items.push_back(_owned.emplace_back(std::make_unique<ItemData>(row)).get());
        }
    }

    const std::vector<ItemData*>& GetItemsData() const override { return _items; }
    // The id must belong to a row of the table, because the found entry is dereferenced without a
    // check. GetItemConfig is the one to ask about an id that may be unknown.
    ItemData* GetItemData(int id) const override { return *FindBy(_items, &ItemData::GetId, id); }
    ItemData* GetOrCreateItemData(int id) override { return GetItemData(id); }
    int GetItemsLevelSum() const override { return 0; }
    const ItemConfig* GetItemConfig(int id) const override { return FindBy(_table.Items, &ItemConfig::ItemId, id); }
    const std::vector<const ItemConfig*>& GetItemConfigs() const override { return _rows; }
    std::vector<const ItemStarsConfig*> GetItemStarsConfigs(int id) const override {
        std::vector<const ItemStarsConfig*> stars;
        for (const ItemStarsConfig& star : _table.ItemStars) {
            if (star.ItemId == id)
                stars.push_back(&star);
        }
        return stars;
    }
    // The level goes up before the event is raised, so listeners already see the new one.
    void Upgrade(ItemData& item) override {
        item.Upgrade();
        OnUpgradeItem(item);
    }

private:
    const BalanceConfig& _table;
    // Owns the items. The plain pointers in _items stay good while this vector grows, since each
    // item has its own allocation.
    std::vector<std::unique_ptr<ItemData>> _owned;
    std::vector<ItemData*> _items;
    std::vector<const ItemConfig*> _rows;
};

// Slots that seat whoever is hired, without a scene.
class FakeWorkerSlots final : public IWorkerSlotsSystem {
public:
    void UnblockSlot() override { ++Unblocked; }
    std::vector<const CharacterSlotData*> GetAllSlotsData() const override { return {}; }
    const CharacterSlotData* GetSlotDataById(int) const override { return nullptr; }
    // Accepts everyone and ignores the slot. A card seated twice appears twice in Seated, so a
    // test can notice it.
    bool TrySetWorker(CharacterCard& card, int) override {
        Seated.push_back(card.GetId());
        return true;
    }
    bool IsWorkerInAnySlot(int id) const override { return std::ranges::count(Seated, id) > 0; }

    int Unblocked = 0;
    std::vector<int> Seated;
};

// The records that the test has stored, without the save system's copy of the running game's.
class StoredOnly final : public ISavedTexts {
public:
    explicit StoredOnly(const Preferences& preferences) : _preferences(preferences) {}
    // Reads the preferences at each call, so a record that a test stores after SetUp reaches the
    // next load.
    std::string GetSaveDataByKey(std::string_view key) const override { return _preferences.GetString(key); }

private:
    const Preferences& _preferences;
};

// Tests a few systems on a table of the test's own, in a scope below the running game's, which supplies the rest.
class EconomyRules : public Play {
protected:
    void SetUp() override {
        game.Start(Offline({.Tutorial = false}));
        // Comes after the start of the game, so nothing written by then is left for the tests to
        // load.
        game.Get<Preferences>().DeleteAll();
        Saves::SetSource(&_records.emplace(game.Get<Preferences>()));
        game.Get<GameBalanceConfigs>().SetBalance(table);
    }
    void TearDown() override {
        // The systems go first, while the table they were built on is still in place.
        _scope.reset();
        game.Get<GameBalanceConfigs>().SetDefaultBalance();
    }

    // Takes the systems through the phases of a level, in this order, in place of those that were running.
    template <class... Systems>
    void Run(bool clearData = false) {
        // The game's container is the parent, so a type that is not bound here is resolved from
        // the running game.
        _scope = std::make_unique<Container>(&game.Get<Container>());
        _scope->BindInstance<const LevelTables>(table);
        _scope->Bind<FakeRooms>(table);
        // These pointers belong to the container that has just been replaced.
        _systems.clear();
        for (const auto& bind : _given)
            _systems.push_back(bind(*_scope));
        (_systems.push_back(&_scope->Bind<Systems>()), ...);
        _scope->Build();
        // One phase is finished for all systems before the next begins, so what one sets up here
        // is there when another loads. Within a phase the order is that of the template arguments,
        // after the given ones.
        ForEach<IInitGameLogic>([](auto& system) { system.InitGameLogic(); });
        ForEach<ILoadSystem>([&](auto& system) { system.Load(clearData); });
        ForEach<IInitSceneObjects>([](auto& system) { system.InitSceneObjects(); });
    }
    // Covers the systems of the latest Run that take part in loading; the game's own are left out.
    void Save() {
        ForEach<ILoadSystem>([&](auto& system) {
            const SaveData data = system.GetData();
            Store(data.Key, data.JsonData);
        });
    }
    void Store(std::string_view key, std::string text) { game.Get<Preferences>().SetString(key, std::move(text)); }

    // A system with the rules of a kind of level, which every later Run takes first.
    template <class T, class Rules>
    void Given(Rules rules) {
        // Keeps a copy of the rules, so each later Run can build its system from them.
        _given.push_back([rules](Container& scope) -> Object* { return &scope.Bind<T>(rules); });
    }

    template <class T>
    T& Get() {
        return _scope->Resolve<T>();
    }

    BalanceConfig table;

private:
    // Systems that do not have the phase are skipped, so a test can list them without regard to
    // the phases they take part in.
    template <class Phase>
    void ForEach(auto call) {
        for (Object* system : _systems) {
            if (auto* member = dynamic_cast<Phase*>(system))
                call(*member);
        }
    }

    // Empty until SetUp, because it needs the preferences of a started game.
    std::optional<StoredOnly> _records;
    std::unique_ptr<Container> _scope;
    std::vector<Object*> _systems;
    std::vector<std::function<Object*(Container&)>> _given;
};

} // namespace tillside
