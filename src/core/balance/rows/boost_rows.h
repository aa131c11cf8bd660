#pragma once

#include "core/vocabulary/game_param_type.h"

namespace tillside {

ENUM(BoostSourceType, None = 0, ItemBoost = 1, InventoryItemsBoost = 2, AllItemsBoost = 3, ItemCycleBoost = 4,
     OverAllSoftBoost = 5, TargetItemBoost = 6, Store = 7, ItemCardBoost = 8, CharacterCardBoost = 9);

// A multiplier of income or speed, which may stack and may run out.
struct BoostConfig {
    int Id = 0;
    tillside::BoostSourceType BoostSourceType{};
    int SourceId = 0;
    int TargetId = 0;
    int Sort = 0;
    GameParamType TargetParam{};
    float BaseValue = 0;
    float K = 0;
    float Duration = 0; // seconds, with 0 or less for no limit
    float NextDurationDelta = 0;
    int MaxCount = 0;
    bool IncludePrevDuration = false;
    bool Global = false;
    bool ClearMigrates = false;

    RECORD(Id, BoostSourceType, SourceId, TargetId, Sort, TargetParam, BaseValue, K, Duration, NextDurationDelta,
           MaxCount, IncludePrevDuration, Global, ClearMigrates)
};

} // namespace tillside
