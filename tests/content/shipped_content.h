#pragma once

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "support/engine/engine_test.h"

#include <map>

namespace tillside {

// The tables and texts that come with the game.
class ShippedContent : public EngineTest {
protected:
    ShippedContent();

    // The translations of each token, in the order of Language. They are read from the sheets, where an empty cell is
    // still empty.
    using Texts = std::map<std::string, std::vector<std::string>, std::less<>>;
    static Texts ReadTexts();

    // The rows of the locations, without those of the live events' scenes.
    std::vector<LevelConfig> Locations() const;

    GameBalanceConfigs configs;
    const BalanceConfig& balance;
};

} // namespace tillside
