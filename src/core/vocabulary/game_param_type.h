#pragma once

#include "engine/data/reflect.h"

namespace tillside {

// What a value is: a currency, a counter, a kind of reward, a formula or a store group.
// Saves hold the numbers and reward strings the names, so neither may change.
ENUM(GameParamType, None = 0, Soft = 1, Hard = 2, Tokens = 3, Exp = 4, Tickets = 5, Rank = 6, CycleDelay = 7,
     GameLevel = 8, CurrentTask = 9, TaskProgress = 10, MaxOfflineTime = 12, Timer = 13, TutorialId = 14,
     TutorialStepId = 15, Counter = 17, Box1 = 21, Box2 = 22, Box3 = 23, MaxTasks = 28, RandomTaskNumber = 29,
     TaskBox = 30, CharacterCards = 31, ChatId = 32, ChatStepId = 33, ChatThreadId = 34, CharacterId = 35, Boost = 36,
     CharacterCardUpgradeCards = 37, CharacterCardUpgradePrice = 38, InventoryItemLevel = 40,
     InventoryItemSoftBoost = 41, InventoryItemExp = 42, InventoryItemExpProgress = 43, MiniGameTickets = 44,
     TavokiGold = 45, CommonCards = 47, RareCards = 48, EpicCards = 49, LegendaryCards = 50, AdTickets = 51,
     OffersStoreGroup = 52, ChestsStoreGroup = 53, HardStoreGroup = 54, TimeSkipsStoreGroup = 55,
     OtherCurrencyStoreGroup = 56, Income = 57, ItemIncome = 58, ItemPrice = 59, CashTips = 60, Chance = 61, Level = 62,
     MaxOfflineSecondaryBoost = 63, OverAllSoftBoost = 64, InventoryItem = 65, TicketsStoreGroup = 66,
     TokensStoreGroup = 67, CharactersStoreGroup = 68, ItemCards = 69, Collection = 70, Photo = 71, InAppOffer = 72,
     StarterPack = 73, OrdersCounter = 74, BattlePassPoints = 75, BattlePass = 76, CashTipsValue = 77, AmountLevel = 78,
     StartSoftBoost = 79, Prestige = 80, BoostsStoreGroup = 81, LevelPlayTime = 82, ItemCardLevel = 83,
     ChainOfferPack = 84, CharacterMainStoreGroup = 85, CharacterStoreGroup = 86, CharCardsOffer = 87,
     ItemStarsBoostValue = 88);

} // namespace tillside
