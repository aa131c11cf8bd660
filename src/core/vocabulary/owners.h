#pragma once

#include "engine/data/reflect.h"

namespace tillside {

// The system that a game param belongs to. Saves hold the numbers.
ENUM(GameParamOwnerType, LevelSystem = 0, CurrencySystem = 1, GameSystem = 2, TutorialSystem = 3, PiggyBank = 4,
     X2Cash = 5, PlayTimeSystem = 6, DailyRewardsSystem = 7, GameTaskSystem = 8, SpawnSystem = 9, ChatSystem = 10,
     Merge2TaskSystem = 11, InAppSystem = 12, CashTipsSystem = 13, LevelOffline = 14, OverAllSoftBoostUpgrade = 15,
     RewardSystem = 16, ProductOrderSystem = 17, BattlePassSystem = 18, StartSoftBoostUpgrade = 19,
     EventCurrencySystem = 20, GameResetSystem = 21);

// The system that a game progress belongs to. Saves hold the numbers.
ENUM(GameProgressOwnerType, None = 0, WheelFortune = 1, X2Cash = 2, GameTaskSystem = 3, DailyRewardSystem = 4,
     OrderSystem = 5, SpawnSystem = 6, MergeSystem = 7, Merge2TaskSystem = 8, BoxFreeRewardSystem = 9,
     PlayTimeSystem = 10, SaveSystem = 11, ProductOrderSystem = 12, BattlePassSystem = 13, PiggyBank = 14,
     EventSaveSystem = 15, CharacterCardsOffersSystem = 16);

} // namespace tillside
