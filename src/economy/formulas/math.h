#pragma once

#include "core/vocabulary/game_param_type.h"
#include "engine/base/object.h"

namespace tillside {

class ItemData;

// The one source of every number that grows with a level.
class IMath : public virtual Object {
public:
    // `type` picks the formula, and `targetParam1` names what the value belongs to: a room, a card's quality or a piece
    // of equipment. A type without a formula gives 0.
    virtual double GetValue(GameParamType type, int level, float value = 0, int targetParam1 = 0,
                            float targetParam2 = 0) const = 0;

    // The common questions about a room at its present level: one unit's income, the next level's price, and the
    // seconds that one production takes.
    double IncomeOf(const ItemData& item) const;
    double UpgradePriceOf(const ItemData& item) const;
    double CycleTimeOf(const ItemData& item) const;
};

// Formulas of which there are an older and a newer generation.
class IMathReworked : public virtual Object {
public:
    virtual void SetMathLogic(bool isNewLogic) = 0;
};

} // namespace tillside
