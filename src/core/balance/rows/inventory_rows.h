/*
 * Describes equipment as rows of the balance. Plain columns hold what a row says, and OnParsed
 * then unpacks the text of BoostValue into Boosts, a list of typed effects, so code that needs the
 * effects does not have to split text.
 */
#pragma once

#include "core/vocabulary/characters.h"
#include "core/vocabulary/game_param_type.h"
#include "core/vocabulary/quality.h"

#include <string>
#include <vector>

namespace tillside {

ENUM(InventoryItemType, None = 0, Equip = 1);

// One effect of a piece of equipment.
struct InventoryItemBoost {
    GameParamType Type{};
    float Value = 0;

    RECORD(Type, Value)
};

// A piece of equipment.
struct InventoryItemConfig {
    int Id = 0;
    InventoryItemType Type{};
    std::string BoostValue;
    float BoostK = 0;
    float ExpValue = 0;
    int MaxLevel = 0;
    CharacterBodyPart SlotType{};
    std::string SpriteName;
    std::string NameToken;
    InventoryItemQuality Quality{};
    std::string SkeletonName;
    int Box1Weight = 0;
    int Box2Weight = 0;
    int Box3Weight = 0;

    // Filled from the text at import.
    std::vector<InventoryItemBoost> Boosts;
    void OnParsed();

    // Boosts is recorded beside its source BoostValue, so a reader of the record can get the
    // effects already unpacked.
    RECORD(Id, Type, BoostValue, BoostK, ExpValue, MaxLevel, SlotType, SpriteName, NameToken, Quality, SkeletonName,
           Box1Weight, Box2Weight, Box3Weight, Boosts)
};

} // namespace tillside
