#pragma once

#include "engine/data/reflect.h"

namespace tillside {

// Where a gain came from. There is no 0.
ENUM(GetRewardPlace, None = 1, ItemUpgradeWindow = 2, Offline = 3, OnlineReward = 4, DailyRewards = 5,
     CardCharacter = 6, ProfitUpgrades = 7, LocationChangeWindow = 8, Store = 9, StoreBoxFreeReward = 10,
     StoreWindowBox = 11, StoreWindowTimeSkip = 12, StoreWindowTokens = 13, StoreCardToken = 14, StarterPack = 15,
     CashTips = 16, StoreWindowTickets = 17, Task = 18, Mailbox = 19, OfferPack = 20, BattlePass = 21, PiggyBank = 22,
     GameReset = 23, ChainOffers = 24, Cheats = 25, GameEvent = 26, WorkerCycle = 27, Tutorial = 28);

// What a spend paid for.
ENUM(SpendCurrencyPlace, None = 0, ItemUnlockWindow = 1, ItemUpgradeWindow = 2, ReturnToGameWindow = 3, ChatWindow = 4,
     BuyResourcesWindow = 5, MiniGame = 6, StoreWindowBox = 7, StoreWindowTimeSkip = 8, StoreWindowTokens = 9,
     StoreCardToken = 10, SecondaryUpgrades = 11, StoreWindowTickets = 12, BannerCurrencyOffer = 13,
     ItemCardsUpgrade = 14, TargetingOrder = 15, CharacterCardsWindow = 16, StoreWindowBoosts = 17,
     ProfitUpgrades = 18);

} // namespace tillside
