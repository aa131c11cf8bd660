#pragma once

#include "core/balance/rows/character_card_rows.h"
#include "core/balance/rows/currency_rows.h"
#include "economy/boosts/boost_system.h"

#include <vector>

// The parts of the formulas that every kind of level computes alike. Each level's formula hub rounds and combines
// them in its own way.
namespace tillside {

// Taken in double and then narrowed, so that the result is the same with every maths library.
float Power(float base, int exponent);

// A progression's value at a level: each level multiplies the one before by K1 and adds K2.
float ProgressionBase(const ProgressionConfig& row, int level, float value);

// The row that prices a card's next level. A level beyond the table costs what its last row does; an empty table
// gives a row of zeros.
CharacterCardUpgradeConfig NextCardUpgrade(const std::vector<CharacterCardUpgradeConfig>& rows, int quality, int level);

// Which boosts count towards a value: a room's own (never a global one), or the global ones.
inline bool IsOwnedBy(const BoostConfig& boost, int sourceId) {
    return !boost.Global && boost.SourceId == sourceId;
}

inline bool IsGlobal(const BoostConfig& boost) {
    return boost.Global;
}

// Calls `apply` with each accepted boost that has a stack.
void ForEachStacked(const std::vector<Boost*>& boosts, auto accepts, auto apply) {
    for (const Boost* boost : boosts) {
        if (boost->GetCounter() > 0 && accepts(boost->GetConfig()))
            apply(*boost);
    }
}

float SumOf(const std::vector<Boost*>& boosts, auto accepts) {
    float sum = 0;
    ForEachStacked(boosts, accepts, [&](const Boost& boost) { sum += boost.GetBoostValue(); });
    return sum;
}

inline float ValueOrZero(const Boost* boost) {
    return boost ? boost->GetBoostValue() : 0;
}

} // namespace tillside
