#pragma once

#include "core/vocabulary/characters.h"
#include "core/vocabulary/quality.h"

#include <string>

namespace tillside {

ENUM(CharacterCardGroup, Legendary = 0, Epic = 1);

// A character whom the player can collect.
struct CharacterCardConfig {
    int CardId = 0;
    int RegionId = 0;
    int RegionUnlocked = 0;
    tillside::Quality Quality{};
    int StartLevel = 0;
    CharacterCardGroup CharacterGroup{};
    CharacterSkin Skin{};
    CharacterCardType Type{};
    int RandomWeight = 0;
    int Box1Weight = 0;
    int Box2Weight = 0;
    int Box3Weight = 0;
    int Age = 0;
    std::string Preferences;
    bool AvailableTutorial = false;
    std::string GetPlaceToken;
    bool IsAnimatedAvatar = false;

    RECORD(CardId, RegionId, RegionUnlocked, Quality, StartLevel, CharacterGroup, Skin, Type, RandomWeight, Box1Weight,
           Box2Weight, Box3Weight, Age, Preferences, AvailableTutorial, GetPlaceToken, IsAnimatedAvatar)
};

// The cost of raising a character card of a quality to a level.
struct CharacterCardUpgradeConfig {
    tillside::Quality Quality{};
    int Level = 0;
    int Price = 0;
    int Cards = 0;

    RECORD(Quality, Level, Price, Cards)
};

} // namespace tillside
