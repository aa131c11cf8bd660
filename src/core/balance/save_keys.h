#pragma once

#include <string>

namespace tillside {

// The keys under which a level's services keep their records, in the level's own save; each level binds one, and a
// level service takes every key of its records from here. The defaults are the main game's, which stored saves
// carry. Another kind of level renames the records that its services write apart and keeps the other names, which
// cannot meet the main game's since its save is a save of its own.
struct SaveKeys {
    std::string Items = "ITEMS";
    std::string Boosts = "BOOSTS";
    std::string ProfitUpgrades = "PROFITS";
    std::string CardCharacters = "CARD_CHARACTERS";
    std::string CardStore = "CARD_STORE";
    std::string StarterSale = "STARTER_SALE";
    std::string Tasks = "TASKS";
    std::string WorkerSlots = "WORKER_SLOTS";
    std::string WorkersSpawn = "WORKERS_SPAWN";
    std::string Orders = "ProductOrderSystem";
    std::string Offline = "OFFLINE";
    std::string InApps = "INNAPP";
    // Claims of event rewards that the server has not confirmed yet.
    std::string EventClaims = "EVENT_CLAIMS";
    // Kept on the device beside the save: the events whose claim this device has paid the server's part of.
    std::string EventClaimsPaidHere = "EVENT_CLAIMS_PAID_HERE";

    // Records of what only the main level has.
    std::string ManagerSlots = "MANAGER_SLOTS";
    std::string Inventory = "INVENTORY";
    std::string CardItems = "CARD_ITEMS";
    std::string BoxFreeReward = "BOX_FREE_REWARD";
    std::string GameReset = "RUNNER_DATA";
    std::string MathRework = "MATH_REWORK_SYSTEM";
    std::string BattlePass = "BATTLEPASS";
    std::string BattlePassTasks = "BATTLEPASS_TASKS";
    std::string DailyRewards = "DAILY_REWARDS";
    std::string Gallery = "GALLERY";
    std::string Collections = "COLLECTIONS_DATA";
    std::string Chats = "CHATS_SYSTEM";
    std::string CharacterCardsOffers = "CHARACTER_CARDS_OFFERS";

    // The boxes stored in a level that keeps them apart from the main game's.
    std::string Boxes = "BOXES";

    // Records of the merge board, in a level that has one.
    std::string MergeBoard = "MERGE_SYSTEM";
    std::string Merge2Tasks = "MERGE2_TASKS";

    // Older forms of records, read once and then deleted.
    std::string OldProfitUpgrades = "PROFIT_UPGRADES";
    std::string OldSpawnCharacters = "SPAWN_CHARACTERS";
    std::string OldCollections = "COLLECTIONS";
    std::string OldChats = "CHATS";

    // A live event's: its number names the records that its services write apart ("EVENT1_ITEMS" and so on), and
    // its tasks keep one name in every event.
    static SaveKeys ForEvent(int number) {
        const std::string prefix = "EVENT" + std::to_string(number) + "_";
        SaveKeys keys;
        keys.Items = prefix + "ITEMS";
        keys.Boosts = prefix + "BOOSTS";
        keys.ProfitUpgrades = prefix + "PROFIT_UPGRADES";
        keys.CardCharacters = prefix + "CARD_CHARACTERS";
        keys.CardStore = prefix + "CARD_STORE";
        keys.StarterSale = prefix + "STARTER_SALE";
        keys.Tasks = "EVENT_TASKS";
        return keys;
    }
};

} // namespace tillside
