/*
 * Gathers, as compile-time names, the classes, rule values and effect names that one event's level
 * is built from. EventLevelInstaller reads them as members of its Services parameter, so a missing
 * or misspelled member shows up when that template is instantiated, not at run time. The
 * namespace-level aliases are further names for shared classes, not new types, and the struct
 * exposes them under the names that the installer expects. Event2Services derives from the struct
 * and redeclares what differs; since nothing here is virtual, the type given as the template
 * argument decides which member is found.
 */
#pragma once

#include "core/balance/event_balance.h"
#include "core/balance/save_keys.h"
#include "economy/boosts/boost_system.h"
#include "economy/boosts/items_boost_system.h"
#include "economy/cards/character_card_system.h"
#include "economy/cards/character_cards_factory.h"
#include "economy/income/calculation_offline_system.h"
#include "events/framework/event1_cheats_system.h"
#include "events/level/event1_currency_system.h"
#include "events/level/event1_math_system.h"
#include "events/level/event_badges_factory.h"
#include "events/level/event_profit_upgrades_system.h"
#include "events/level/event_reward_generate_system.h"
#include "events/level/event_reward_system.h"
#include "events/level/event_start_tutorial_system.h"
#include "events/level/event_store_box_storage_system.h"
#include "events/level/event_task_logic_system.h"
#include "events/level/event_task_system.h"
#include "events/level/event_tutorial_actions.h"
#include "phone/gallery/gallery_system.h"
#include "progression/tasks/hints/tasks_tutorial_system.h"
#include "progression/tutorial/tutorial_system.h"
#include "store/purchases/starter_pack_sale_system.h"
#include "world/characters/slots/worker_slots_system.h"
#include "world/characters/spawning/spawn_character_system.h"
#include "world/characters/spawning/worker_spawn_system.h"
#include "world/items/item_caps.h"
#include "world/items/items_factory.h"

namespace tillside {

// The first template's services: the event's own, and the main game's run on the event's tables, under its keys and
// by the rules given below.
using Event1ItemsFactory = BaseItemsFactory;
using Event1ItemsBoostSystem = ItemsBoostSystem;
using Event1GallerySystem = GallerySystem;
using Event1RewardGenerateSystem = EventRewardGenerateSystem;
using Event1CharacterCardSystem = CharacterCardSystem;
using Event1CharacterCardsFactory = CharacterCardsFactory;
using Event1SpawnCharacterSystem = SpawnCharacterSystem;
using Event1WorkerSpawnSystem = WorkerSpawnSystem;
using Event1WorkerSlotsSystem = WorkerSlotsSystem;
using Event1StarterPackSaleSystem = StarterPackSaleSystem;
using Event1RewardSystem = EventRewardSystem;
using Event1BoostSystem = BoostSystem;
using Event1TutorialSystem = TutorialSystem;
using Event1TasksTutorialSystem = TasksTutorialSystem;
using Event1CalculationOfflineSystem = CalculationOfflineSystem;
using Event1BadgesFactory = EventBadgesFactory;
using Event1StoreBoxStorageSystem = EventStoreBoxStorageSystem;
using Event1CalculateItemsCapSystem = CalculateItemsCapLevelSystem;
using Event1ProfitUpgradesSystem = EventProfitUpgradesSystem;

// What the first template's installer binds: its table, the keys of the records that its services write apart, its
// classes with their rules, and the look of its cash effects.
struct Event1Services {
    using Balance = Event1Balance;
    // The number selects the key set: 1 here, 2 in Event2Services. BindLevelData binds the result,
    // and EventProfitUpgradesSystem both reads and writes its record under the ProfitUpgrades key,
    // so the number has to stay the same between sessions for a record to be found again.
    static SaveKeys Keys() { return SaveKeys::ForEvent(1); }
    // Everybody but the passers-by comes to the festival in its costume.
    static CharacterLooks Looks() { return {.VariedTownsfolk = false, .Everyone = "cat1"}; }
    // The empty initializer keeps the default UploadAfterUse = false, so UseUpgrade ends without a
    // call to SaveToCloud.
    static EventUpgradeRules UpgradeRules() { return {}; }
    // Named apart from its return type, because a member called CardRules would hide that type
    // inside the struct. Event2Services doesn't redeclare it, so both templates get this rule.
    static CardRules CardsRules() { return {.BoostsFollowEveryCard = true}; }
    // After the event's introduction, or once the offer is switched on; the pack's window opens with it.
    static StarterSaleRules SaleRules() {
        // Designated initializers have to follow the order in which StarterSaleRules declares its
        // fields, so these lines can't be reordered on their own. Event2Services inherits the
        // whole set.
        return {.SaleId = EventStarterId,
                .DefaultId = std::nullopt,
                .StartsAtSetUp = GameFlag::EventTutorialFinished,
                .Trigger = GameFlag::StarterOfferEnabled,
                .OpensWindow = true};
    }
    // Passed on by InstallBindings together with CashFxGroup. A derived set that wants its own
    // look redeclares both, as Event2Services does, or it would mix its own effect with the
    // inherited group.
    static constexpr const char* CashFx = "Event1CashFx";
    static constexpr const char* CashFxGroup = "Event1CashFxs";

    using ItemsFactory = Event1ItemsFactory;
    using ItemsBoostSystem = Event1ItemsBoostSystem;
    using GallerySystem = Event1GallerySystem;
    using RewardGenerateSystem = Event1RewardGenerateSystem;
    using CharacterCardSystem = Event1CharacterCardSystem;
    using CharacterCardsFactory = Event1CharacterCardsFactory;
    using SpawnCharacterSystem = Event1SpawnCharacterSystem;
    using WorkerSpawnSystem = Event1WorkerSpawnSystem;
    using WorkerSlotsSystem = Event1WorkerSlotsSystem;
    using StarterPackSaleSystem = Event1StarterPackSaleSystem;
    using CurrencySystem = Event1CurrencySystem;
    using CheatsSystem = Event1CheatsSystem;
    using RewardSystem = Event1RewardSystem;
    using BoostSystem = Event1BoostSystem;
    using MathSystem = Event1MathSystem;
    using TutorialSystem = Event1TutorialSystem;
    using TutorialActions = EventTutorialActions;
    using TaskSystem = Event1TaskSystem;
    using GameTaskLogicSystem = Event1GameTaskLogicSystem;
    using TasksTutorialSystem = Event1TasksTutorialSystem;
    using CalculationOfflineSystem = Event1CalculationOfflineSystem;
    using BadgesFactory = Event1BadgesFactory;
    using StoreBoxStorageSystem = Event1StoreBoxStorageSystem;
    using CalculateItemsCapSystem = Event1CalculateItemsCapSystem;
    using ProfitUpgradesSystem = Event1ProfitUpgradesSystem;
    using StartTutorialSystem = Event1StartTutorialSystem;
};

} // namespace tillside
