#pragma once

#include "engine/data/reflect.h"

namespace tillside {

// The receiver of an event on the bus.
ENUM(AppEventType, Analytics = 0, Tasks = 1, Tutorial = 2, Chat = 3, Merge2Tasks = 4, Collections = 5);

// What happened. Saved tasks hold the numbers; 51 and 52 have two names each, of which the first is printed.
ENUM(GameEvents, None = 0, TaskAvailable = 1, TaskStart = 2, TaskCompleted = 3, TaskFinished = 4, ReachItem = 5,
     CollectCurrency = 6, SpendCurrency = 7, Install = 8, Launch = 9, TutorialStep = 10, TutorialFinish = 11,
     LevelStart = 12, LevelFinish = 13, CameraFocused = 14, CollectTokens = 15, SceneLoaded = 16, Login = 17,
     OnlineRewardGet = 18, MessageSent = 19, AnswerChosen = 20, ReachMergeItem = 21, CharacterUnlock = 22,
     BoxesFreeReward = 23, OpenBox = 24, StoreBuyCards = 25, UpgradeCharacterCard = 26, GetAnyCard = 27,
     StartCameraFocused = 28, OnlineRewardAvailable = 29, InAppPurchased = 30, ReachRank = 31, BuildItem = 32,
     SoftTutorialStep = 33, OnlineTime = 34, NewChatStarted = 35, ReachAllItems = 36, ServeVisitors = 37,
     BuyUpgrade = 38, SellItem = 39, CharacterArrivedToPoint = 40, CharacterArrivedToTransform = 41,
     TutorialButtonPressed = 42, TargetItemLevelReached = 43, ItemStationUnpacked = 44, ButtonPressedTargetTimes = 45,
     ChatOpened = 46, ChatFinished = 47, TutorialCashTipCollected = 48, TutorialBoxRewardsObtained = 49,
     LoadingStep = 50, InAppPurchasedForHard = 51, ProgressLTE = 51, CollectCashTip = 52, FinishLTE = 52,
     BattlePassLevelChange = 53, BattlePassTaskComplete = 54, PiggyBank = 55, UpgradeItemCard = 56,
     ItemStarReached = 57, FirstLaunch = 58, LoadingStepExecution = 59, FadeOutFinished = 60, SceneStarted = 61);

} // namespace tillside
