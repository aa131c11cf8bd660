#pragma once

#include "engine/data/reflect.h"

namespace tillside {

// A sound cue. Its clip has the same name.
ENUM(GameSoundType, None = 0, Tap = 1, ButtonClick = 2, OpenWindow = 3, Music = 4, RewardReceive = 5, SpendSoft = 6,
     UpgradeCardCharacter = 7, Merge = 8, BuyItem = 9, ChestOpen = 10, CardThrow = 11, CashTip = 12, EquipItem = 13,
     BuyProfit = 14, BuySecondaryUpgrade = 15, SpawnCharacter = 16, ClaimFreeHard = 17, ClaimDailyReward = 18,
     ClaimBattlePassReward = 19, ClaimMailboxReward = 20, ClaimTaskReward = 21, ItemCardUpgrade = 22,
     NewCardCharacter = 23, BoxRewardSpawn = 24, CloseWindow = 25, FinishDelivery = 26);

} // namespace tillside
