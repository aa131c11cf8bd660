// The main game's level services, run as a level of another kind: a fair, with its own scene, tables, keys, policy
// and list of systems, in a save of its own, as a live event is.
#include "core/balance/event_balance.h"
#include "core/balance/save_keys.h"
#include "core/bus/app_event_provider.h"
#include "core/loading/level_policy.h"
#include "core/state/game_param_factory.h"
#include "core/state/item_data.h"
#include "economy/boosts/boost_system.h"
#include "economy/boosts/items_boost_system.h"
#include "economy/boxes/reward_generate_system.h"
#include "economy/boxes/store_box_storage_system.h"
#include "economy/cards/character_card_system.h"
#include "economy/cards/character_cards_factory.h"
#include "economy/currency/currency_conversion_system.h"
#include "economy/currency/currency_listener_system.h"
#include "economy/currency/currency_system.h"
#include "economy/formulas/math_system.h"
#include "economy/income/calculation_system.h"
#include "economy/inventory/inventory_system.h"
#include "economy/inventory/targets_inventory_controller.h"
#include "economy/ports/balance_actions.h"
#include "economy/ports/collections_system.h"
#include "economy/ports/gallery_system.h"
#include "economy/ports/tutorial.h"
#include "economy/rewards/reward_system.h"
#include "economy/upgrades/profit_upgrades_system.h"
#include "engine/assets/assets.h"
#include "engine/data/json.h"
#include "engine/storage/preferences.h"
#include "online/saves/event_save_wrapper.h"
#include "online/saves/packed_save.h"
#include "online/saves/save_system.h"
#include "store/level/base_level_installer.h"
#include "support/play.h"
#include "ui/ports/badge_factory.h"
#include "world/bindings/crowd_bindings.h"
#include "world/bindings/world_view_bindings.h"
#include "world/characters/slots/worker_slots_system.h"
#include "world/characters/spawning/spawn_character_system.h"
#include "world/characters/spawning/worker_spawn_system.h"
#include "world/items/characters_management_system.h"
#include "world/items/item_caps.h"
#include "world/items/item_purchase_system.h"
#include "world/items/item_stars_system.h"
#include "world/items/items_bubble_system.h"
#include "world/items/items_factory.h"
#include "world/items/product_order_system.h"
#include "world/map/points/map_points_factory.h"
#include "world/map/queues/queue_system.h"

#include <map>

namespace tillside {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;
using testing::UnorderedElementsAre;

constexpr const char* FairName = "fair";
// The fair's scene, which a developer's setting loads in place of the reached location's.
constexpr const char* FairMap = R"("MapId": 9)";

// The fair's asset: stalls, prices, a boost and profit upgrades that are none of the main game's.
const LevelTables& FairTables() {
    static const Event1Balance fair = [] {
        Event1Balance table;
        table.LoadFromJson(Assets::Current().Read("balance/Fair.json"));
        return table;
    }();
    return fair;
}

// The fair's own versions of what the main game has more of: it teaches nothing, shows no badges, its rows name no
// actions, and it has no photos or collections.
class FairTutorial final : public ITutorial {
public:
    void StartTutorial(int /*tutorialId*/, int /*stepId*/) override {}
    void AddInQueue(int /*tutorialId*/, int /*stepId*/) override {}
};

class FairBadges final : public IBadgeFactory {
public:
    void UpdateBadges(BadgeNotificationType /*type*/) override {}
    void UpdateBadges(BadgeNotificationType /*type*/, int /*count*/) override {}
};

class FairActions final : public IActionsResponseSystem {
public:
    void DoAction(TaskAction /*actionType*/, const std::vector<std::string>& /*args*/) override {}
};

class FairGallery final : public IGallerySystem {
public:
    const std::vector<PhotoConfig>& GetAllAvailablePhotos() const override { return _none; }
    void UnlockGalleryItem(int /*id*/) override {}
    bool IsGalleryItemUnlocked(int /*id*/) const override { return false; }

private:
    std::vector<PhotoConfig> _none;
};

class FairCollections final : public ICollectionsSystem {
public:
    int GetNotSeenItemsCount(int /*collectionId*/) const override { return 0; }
    void FinishCollectionByInApp(int /*id*/) override {}
};

// A record that the fair can't take back, as one written by a newer version of the game.
class RefusedRecord final : public ILoadSystem {
public:
    bool Load(bool /*clearData*/) override { return false; }
    SaveData GetData() override { return {"REFUSED", "{}"}; }
};

} // namespace

// What a new kind of level supplies: its tables, keys and policy, and its own list of systems, which names none of
// the main game's own. Its records go into the fair's save, as the way into an event arranges.
class FairLevelInstaller final : public BaseLevelInstaller {
public:
    // Whether the fair's first record is one that it refuses.
    static inline bool Refuses = false;

    void InstallBindings(Container& scope) override {
        if (Refuses)
            scope.Bind<RefusedRecord>();
        scope.BindInstance<const LevelTables>(FairTables());
        scope.BindSelf<SaveKeys>(SaveKeys::ForEvent(1));
        scope.BindSelf<LevelPolicy>(LevelPolicy{.WorkerSlotsAwaitTutorial = false, .RoomsOfTheLocation = false});
        scope.Bind<AppEventProvider>();
        BaseLevelInstaller::InstallBindings(scope);

        scope.Bind<BaseItemsFactory>();
        scope.Bind<ItemsBoostSystem>();
        scope.Bind<ItemStarsSystem>();
        scope.Bind<MapPointsFactory>();
        scope.Bind<ProductOrderSystem>();
        scope.Bind<CharactersManagementSystem>();
        scope.Bind<CharacterCardSystem>();
        BindCharacters(scope);
        scope.Bind<CharacterCardsFactory>();
        scope.Bind<CalculateHardCurrency>();
        scope.Bind<CurrencySystem>();
        scope.Bind<CurrencyListenerSystem>();
        scope.Bind<QueueSystem>();
        scope.Bind<RewardGenerateSystem>();
        scope.Bind<StoreBoxStorageSystem>();
        scope.Bind<InventorySystem>();
        scope.Bind<TargetsInventoryController>();
        scope.Bind<RewardSystem>();
        scope.Bind<BoostSystem>();
        scope.Bind<MathSystem>();
        scope.Bind<ProfitUpgradesSystem>();
        scope.Bind<SpawnCharacterSystem>();
        scope.Bind<WorkerSpawnSystem>();
        scope.Bind<WorkerSlotsSystem>();
        scope.Bind<CalculationSystem>();
        scope.Bind<FairTutorial>();
        scope.Bind<FairBadges>();
        scope.Bind<FairActions>();
        scope.Bind<FairGallery>();
        scope.Bind<FairCollections>();
        BindTraffic(scope);
        scope.Bind<CalculateItemsCapLevelSystem>();
        scope.BindSelf<ItemPurchaseSystem>();
        scope.Bind<ItemsBubbleSystem>();
        BindWorldViews(scope, {.CashFx = "CashFx", .CashFxGroup = "CashFxs"});
    }

    // As the way into an event does: the main game's save is left behind, and the fair's own is the only one.
    void Initialize() override {
        _saves->ResetGameLogic();
        _saves->RegisterSaveWrapper(_scope->Create<EventSaveWrapper>(FairName));
        _saves->SetLevelContainer(_scope.Get());
    }

    void LoadSave(bool clearData) override { LoadSystemsOrWipeSave(clearData); }

private:
    Inject<SaveSystem> _saves{this};
};
REGISTER_COMPONENT(FairLevelInstaller);

namespace {

class LevelKinds : public Play {
protected:
    // The server keeps the fair's saves as it keeps those of the events that it runs.
    void SetUp() override { world.Server.ScheduleEvents({{FairName, TimeSpan::FromDays(-1), TimeSpan::FromDays(2)}}); }
    void TearDown() override { FairLevelInstaller::Refuses = false; }

    static Launch AtTheFair() {
        Launch launch = PastTutorial();
        launch.Settings = FairMap;
        return launch;
    }

    // What the device keeps, read while the game is closed.
    std::map<std::string, std::string> Records() const {
        std::map<std::string, std::string> records;
        const Preferences preferences(game.GetDataPath() + "/preferences.db");
        for (const std::string& key : preferences.GetKeys())
            records[key] = preferences.GetString(key);
        return records;
    }

    static std::vector<std::string> ChangedKeys(const std::map<std::string, std::string>& before,
                                                const std::map<std::string, std::string>& after) {
        std::vector<std::string> changed;
        for (const auto& [key, value] : after) {
            const auto old = before.find(key);
            if (old == before.end() || old->second != value)
                changed.push_back(key);
        }
        for (const auto& [key, value] : before) {
            if (!after.contains(key))
                changed.push_back(key);
        }
        return changed;
    }

    double FairCoins() const {
        return game.Get<GameParamFactory>().GetParamValue(GameParamOwnerType::CurrencySystem, GameParamType::Soft);
    }

    // The keys of the records in the fair's last upload.
    std::vector<std::string> UploadedKeys() const {
        const std::vector<HttpRequest> uploads =
            world.Server.GetRequests(fmt::format("POST /api/snapshot/event/{}", FairName));
        if (uploads.empty())
            return {};
        std::vector<std::string> keys;
        const std::optional<PackedSaveData> save = Unpack(FromJson<PackedSaveSaveData>(uploads.back().Body));
        for (const auto& [key, json] : save.value().SystemsData)
            keys.push_back(key);
        return keys;
    }
};

TEST_F(LevelKinds, AFairServesAndEarnsFromItsOwnRowsAndKeepsItsOwnRecords) {
    game.Start(PastTutorial());
    game.RunFor(30);
    game.Close();
    // A start takes in the cloud's copy of the main game, which the device then holds as it is.
    game.Start(PastTutorial());
    game.Kill();
    const std::map<std::string, std::string> mainRecords = Records();

    game.Start(AtTheFair());
    std::vector<int> stalls;
    for (const ItemData* room : game.Get<IItemsFactory>().GetItemsData())
        stalls.push_back(room->GetId());
    ASSERT_THAT(stalls, UnorderedElementsAre(901, 902))
        << "every stall of the fair's rows, and none of the main game's";

    // Every coin that a visitor pays is the price of one of the fair's products.
    std::vector<double> takings;
    GameParam& coins = *game.Get<GameParamFactory>().GetParam(GameParamOwnerType::CurrencySystem, GameParamType::Soft);
    double last = coins.GetValue();
    coins.UpdatedEvent.Add(&game.Find("CurrencyWindow"), [&] {
        takings.push_back(coins.GetValue() - last);
        last = coins.GetValue();
    });
    game.RunFor(180);
    ASSERT_GE(takings.size(), 10u) << "visitors come and are served";
    EXPECT_THAT(takings, Each(testing::AnyOf(300.0, 1000.0)));

    game.Close();
    const std::vector<std::string> written = UploadedKeys();
    EXPECT_THAT(written, IsSupersetOf({"EVENT1_ITEMS", "EVENT1_BOOSTS", "EVENT1_PROFIT_UPGRADES"}));
    for (const char* mainKey : {"ITEMS", "BOOSTS", "PROFITS", "CARD_CHARACTERS"})
        EXPECT_THAT(written, Not(Contains(mainKey)));
    // Every start online takes in the cloud's copy of the main game and stamps the time of that, before any level.
    std::vector<std::string> changed = ChangedKeys(mainRecords, Records());
    std::erase(changed, "MAIN_LAST_MODIFY_DATE");
    EXPECT_THAT(changed, ElementsAre(EventSaveWrapper::Key))
        << "of all that the device keeps, only the fair's own snapshot is new, and the main level's records are "
           "untouched";
}

TEST_F(LevelKinds, ARecordThatTheFairRefusesWipesTheFairsSaveAndNoneOfTheMainGames) {
    game.Start(PastTutorial());
    game.Kill();
    const std::map<std::string, std::string> mainRecords = Records();

    game.Start(AtTheFair());
    const double fresh = FairCoins();
    game.RunFor(60);
    ASSERT_GT(FairCoins(), fresh) << "visitors pay";
    game.Close();

    FairLevelInstaller::Refuses = true;
    errors.Expect("RefusedRecord] is not loaded");
    game.Start(AtTheFair());
    EXPECT_EQ(FairCoins(), fresh) << "the systems after the refusal start afresh";
    game.Kill();
    std::map<std::string, std::string> after = Records();
    for (const auto& [key, value] : mainRecords) {
        if (key != EventSaveWrapper::Key && key != "MAIN_LAST_MODIFY_DATE")
            EXPECT_EQ(after[key], value) << key;
    }
}

} // namespace
} // namespace tillside
