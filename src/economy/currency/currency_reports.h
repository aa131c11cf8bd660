#pragma once

#include "core/vocabulary/game_param_type.h"
#include "core/vocabulary/places.h"

#include <string>

namespace tillside {

class GameFlags;

// Tells the tasks and analytics of changes to the wallet. Analytics hears nothing during a tutorial.
class CurrencyReports {
public:
    CurrencyReports(const GameFlags& flags, std::string playerId) : _flags(flags), _playerId(std::move(playerId)) {}

    // Amounts are positive both ways; `total` is the balance afterwards.
    void Gained(GameParamType type, double amount, double total, GetRewardPlace place) const;
    void Spent(GameParamType type, double amount, double total, SpendCurrencyPlace place) const;

private:
    const GameFlags& _flags;
    std::string _playerId;
};

} // namespace tillside
