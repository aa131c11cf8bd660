#pragma once

#include <string>

namespace tillside {

// The keys under which the services that every kind of level runs keep their records. Each level binds one;
// the defaults are the main game's.
struct SaveKeys {
    std::string Items = "ITEMS";
    std::string Boosts = "BOOSTS";
    std::string ProfitUpgrades = "PROFIT_UPGRADES";
    std::string CardCharacters = "CARD_CHARACTERS";
    std::string CardStore = "CARD_STORE";
    std::string StarterSale = "STARTER_SALE";
    std::string Tasks = "TASKS";
    std::string WorkerSlots = "WORKER_SLOTS";
};

} // namespace tillside
