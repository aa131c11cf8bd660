#pragma once

#include "engine/data/reflect.h"

namespace tillside {

// A yes-or-no fact about the player's progress. Saves and task actions hold the numbers.
ENUM(GameFlag, None = 0, TutorialRunning = 1, TutorialFinished = 2, StoreOpened = 3, X2CashOpened = 4,
     RateGameShowed = 5, RateGameCompleted = 6, MiniGameIsRunning = 7, RandomTasksUnlocked = 8, ReturnWindowClose = 9,
     ProfitUpgradesUnlocked = 10, ChatIsRunning = 11, PhoneUsageUnlocked = 12, InventoryButtonUnlocked = 13,
     ChangeLocationButtonUnlocked = 14, Merge2GameIsAvailable = 15, MiniGameButtonUnlocked = 16,
     DailyRewardsUnlocked = 17, FreeBoxIsAvailable = 18, StarterPackSaleActivated = 19, StarterPackBought = 20,
     StarterPackSaleStarted = 21, OfflineLimitOfferIsBought = 22, HardCurrencyUnlocked = 23,
     TokensCurrencyUnlocked = 24, TicketsCurrencyUnlocked = 25, SecondaryUpgradesUnlocked = 26,
     UpgradeTutorialFinished = 27, ChatTutorialFinished = 28, CashTipsTutorialFinished = 29,
     InventoryTutorialFinished = 30, LocationsTutorialFinished = 31, StarterOfferEnabled = 32, FrameFocusPlaying = 33,
     MailBoxUnlocked = 34, ItemCardsTutorialFinished = 35, CurrencyUploaded = 36, TargetingOrderUnlocked = 37,
     BattlePassUnlocked = 38, BattlePass = 39, PiggyBankUnlocked = 40, GameReset = 41, ChainOfferUnlocked = 42,
     EventTutorialFinished = 43, GameEventAvailable = 44, GameEventFinished = 45, EventStoreUnlocked = 46,
     WorkerSlotsUnlocked = 47, ManagerSlotsTutorialFinished = 48);

} // namespace tillside
