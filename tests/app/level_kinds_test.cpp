// The main game's level services, run on the tables, keys and policy of another kind of level: a live event's.
#include "core/balance/event_balance.h"
#include "core/balance/save_keys.h"
#include "core/lifecycle/lifecycle.h"
#include "core/loading/level_policy.h"
#include "core/state/item_data.h"
#include "core/tools/find.h"
#include "economy/boosts/boost_system.h"
#include "economy/boosts/items_boost_system.h"
#include "economy/cards/character_card_system.h"
#include "economy/cards/character_cards_factory.h"
#include "economy/formulas/math_system.h"
#include "economy/upgrades/profit_upgrades_system.h"
#include "engine/storage/preferences.h"
#include "online/saves/save_system.h"
#include "support/play.h"
#include "world/items/items_factory.h"

#include <map>

namespace tillside {
namespace {

using testing::UnorderedElementsAre;

// An event's asset whose rooms, prices and boosts are none of the main game's.
constexpr std::string_view FairTable = R"({
  "Id": 1, "Name": "fair", "Type": "Event1", "SceneName": "Fair", "StartVisitorsCount": 4, "SpawnVisitorsDelay": 2.5,
  "Items": [
    {"Region": 1, "ItemId": 901, "StartLevel": 1, "Value": 700, "CycleTime": 9, "UpgradePrice": 50, "UpgradePriceK": 1.5,
     "IncomeK": 2},
    {"Region": 1, "ItemId": 902, "StartLevel": 0, "Value": 1400, "CycleTime": 11, "UpgradePrice": 90,
     "UpgradePriceK": 1.5, "IncomeK": 2}
  ],
  "Boosts": [
    {"Id": 77, "BoostSourceType": "AllItemsBoost", "TargetParam": "Soft", "K": 3, "Duration": 60}
  ],
  "ProfitUpgrades": [
    {"LocationId": 1, "Id": 951, "Type": "ItemBoost", "Price": 10, "PriceType": "Soft", "Param1": 77},
    {"LocationId": 1, "Id": 952, "Type": "AddCustomer", "Price": 30, "PriceType": "Soft", "Count": 1}
  ]
})";

// The keys that an event renames; the rest keep the main game's names in the event's own save.
SaveKeys FairKeys() {
    SaveKeys keys;
    keys.Items = "EVENT1_ITEMS";
    keys.Boosts = "EVENT1_BOOSTS";
    keys.ProfitUpgrades = "EVENT1_PROFIT_UPGRADES";
    keys.CardCharacters = "EVENT1_CARD_CHARACTERS";
    keys.CardStore = "EVENT1_CARD_STORE";
    keys.StarterSale = "EVENT1_STARTER_SALE";
    keys.Tasks = "EVENT_TASKS";
    return keys;
}

class LevelKinds : public Play {
protected:
    void SetUp() override {
        game.Start(Offline({.Tutorial = false}));
        game.RunFor(30);
        game.Get<ISaveSystem>().Save();
        _mainRecords = Records();
        _fair.LoadFromJson(FairTable);
    }

    // The fair's level, below the running main level, which lends it whatever it doesn't bind itself.
    void BuildFair() {
        _scope = std::make_unique<Container>(&game.Get<Container>());
        _scope->BindInstance<const LevelTables>(_fair);
        _scope->BindSelf<SaveKeys>(FairKeys());
        _scope->BindSelf<LevelPolicy>(LevelPolicy{.RoomsOfTheLocation = false});
        _systems = {&_scope->Bind<BaseItemsFactory>(),      &_scope->Bind<ItemsBoostSystem>(),
                    &_scope->Bind<BoostSystem>(),           &_scope->Bind<MathSystem>(),
                    &_scope->Bind<CharacterCardsFactory>(), &_scope->Bind<CharacterCardSystem>(),
                    &_scope->Bind<ProfitUpgradesSystem>()};
        _scope->Build();
        ForEach<IInitGameLogic>([](auto& system) { system.InitGameLogic(); });
        ForEach<ILoadSystem>([](auto& system) { system.Load(false); });
    }

    // Keeps what the fair's systems hand in, as the save system would, and gives their keys.
    std::vector<std::string> SaveFair() {
        std::vector<std::string> keys;
        ForEach<ILoadSystem>([&](auto& system) {
            const SaveData data = system.GetData();
            game.Get<Preferences>().SetString(data.Key, data.JsonData);
            keys.push_back(data.Key);
        });
        return keys;
    }

    std::map<std::string, std::string> Records() const {
        std::map<std::string, std::string> records;
        const auto& preferences = game.Get<Preferences>();
        for (const std::string& key : preferences.GetKeys())
            records[key] = preferences.GetString(key);
        return records;
    }

    template <class T>
    T& Get() {
        return _scope->Resolve<T>();
    }

    Event1Balance _fair;
    std::map<std::string, std::string> _mainRecords;

private:
    template <class Phase>
    void ForEach(auto call) {
        for (Object* system : _systems) {
            if (auto* member = dynamic_cast<Phase*>(system))
                call(*member);
        }
    }

    std::unique_ptr<Container> _scope;
    std::vector<Object*> _systems;
};

TEST_F(LevelKinds, AnEventsLevelEarnsFromItsOwnRowsAndKeepsItsOwnRecords) {
    BuildFair();
    auto& rooms = Get<IItemsFactory>();
    auto& math = Get<IMath>();
    std::vector<int> ids;
    for (const ItemData* room : rooms.GetItemsData())
        ids.push_back(room->GetId());
    ASSERT_THAT(ids, UnorderedElementsAre(901, 902)) << "every room of the event's rows, and none of the main game's";
    const ItemData& stall = *rooms.GetItemData(901);
    EXPECT_EQ(math.IncomeOf(stall), 700);
    EXPECT_EQ(math.CycleTimeOf(stall), 9);

    // Its own profit upgrades are on offer, and one of them starts its own boost for a minute.
    std::vector<int> offered;
    for (const ProfitUpgradesConfig* row : Get<IProfitUpgradesSystem>().GetUpgrades())
        offered.push_back(row->Id);
    EXPECT_THAT(offered, UnorderedElementsAre(951, 952));
    Get<IProfitUpgradesSystem>().UseUpgrade(*FindBy(_fair.ProfitUpgrades, &ProfitUpgradesConfig::Id, 951));
    const Boost& boost = *Get<IBoostSystem>().GetBoostById(77);
    EXPECT_TRUE(boost.IsActive());
    for (int second = 0; second < 180; ++second)
        Get<IBoostSystem>().Advance(1);
    EXPECT_FALSE(boost.IsActive()) << "the event's boost lasts the minute of its row";

    const std::vector<std::string> written = SaveFair();
    EXPECT_THAT(written, UnorderedElementsAre("EVENT1_ITEMS", "EVENT1_BOOSTS", "EVENT1_CARD_CHARACTERS",
                                              "EVENT1_CARD_STORE", "EVENT1_PROFIT_UPGRADES"));
    std::map<std::string, std::string> mainAfter = Records();
    for (const std::string& key : written)
        mainAfter.erase(key);
    // The upload that a profit upgrade asks for restarts the save system's own timer.
    for (auto* records : {&mainAfter, &_mainRecords}) {
        records->erase("MAIN_DATA");
        records->erase("MAIN_LAST_MODIFY_DATE");
    }
    EXPECT_EQ(mainAfter, _mainRecords) << "the main level's records are untouched";
}

TEST_F(LevelKinds, AnEventsRecordsComeBackUnderItsOwnKeys) {
    BuildFair();
    Get<IProfitUpgradesSystem>().UseUpgrade(*FindBy(_fair.ProfitUpgrades, &ProfitUpgradesConfig::Id, 951));
    SaveFair();
    BuildFair();
    EXPECT_TRUE(Get<IProfitUpgradesSystem>().IsUpgradeBought(951));
    EXPECT_FALSE(Get<IProfitUpgradesSystem>().IsUpgradeBought(952));
}

} // namespace
} // namespace tillside
