/*
 * Describes tutorials as flat rows, one for each step. A row joins the tutorial and step numbers
 * to an action with two text parameters, the speaker and his side, and flags for the step. The
 * rows have no parsing pass of their own, so what an import reads into them is their final form.
 */
#pragma once

#include "engine/data/reflect.h"

#include <string>

namespace tillside {

// The values run from 0 to 75 without a gap and each is written out, so moving a name within the
// list changes no number. A new action can take 76; renumbering an old one would change the
// meaning of data that holds its number.
ENUM(TutorialStepAction, None = 0, ShowTips = 1, SetGameFlag = 2, ShowGamePlayElement = 3, FocusGamePlayElement = 4,
     BlockAllButtons = 5, UnlockButtons = 6, BlockScroll = 7, UnblockScroll = 8, BlockTap = 9, UnblockTap = 10,
     MainCharArrivalWithFocus = 11, MoveCharToChar = 12, MoveCharactersToObjectives = 13, FocusOnItem = 14,
     FocusOnItemUnlockButton = 15, FocusOnItemUpgradeButton = 16, AwaitReachItemLevel = 17, FocusOnTask = 18,
     TaskRewardCollected = 19, FinishStartTutorial = 20, FocusOnItemStation = 21, SpawnRealtor = 22,
     OpenUpgradesWindow = 23, FocusUpgradesWindow = 24, CloseUpgradesWindow = 25, FocusOnCharacter = 26,
     OpenConfirmLocationWindow = 27, FocusConfirmLocationWindow = 28, PressButton = 29, PhoneWindowOpen = 30,
     PhoneWindowButtonFocus = 31, ChatContactFocus = 32, StartChatFocus = 33, FinishChatTutorial = 34,
     ChatDialogueOpened = 35, AwaitChatFinished = 36, OpenSecondaryUpgradesWindow = 37,
     FocusSecondaryUpgradesWindow = 38, OpenSecondaryUpgradeInfo = 39, FocusSecondaryUpgradeInfo = 40,
     SpawnCashTipsWithFocus = 41, FocusStoreBox = 42, BoxRewardsObtained = 43, OpenInventoryWindow = 44,
     FocusInventoryItem = 45, EquipInventoryItem = 46, OpenStoreWindow = 47, FinishTutorial = 48,
     CloseSecondaryUpgradeWindows = 49, OpenBoxInfoWindow = 50, FocusBoxInfoWindow = 51, OpenItemInfoWindow = 52,
     CharacterPresent = 53, UnlockDailyRewards = 54, OpenItemsCardUpgradeWindow = 55, FocusItemsCardUpgradeWindow = 56,
     AddItemCards = 57, CollectionItemFocus = 58, ChatButtonFocus = 59, CompletedTaskListItemPressButton = 60,
     OpenStarterPackWindow = 61, OpenLeaderboardWindow = 62, CloseLeaderboardWindow = 63, OpenTargetingWindow = 64,
     FocusTargetingWindow = 65, OpenSelectSlotCharacterWindow = 66, FocusSelectSlotCharacterWindow = 67,
     AddTutorialInQueue = 68, UpdateBadges = 69, ShowVideo = 70, HideVideo = 71, SpawnWorker = 72, FadeOutFrom = 73,
     AwaitSceneStart = 74, AddCharacterCards = 75);

ENUM(TutorialSpeakerPosition, Left = 0, Right = 1);

// One step of a tutorial.
struct TutorialConfig {
    int Region = 0; // the tutorial id
    int StepId = 0;
    // The braces give zero, which is None, so a row that sets no action holds a step without one.
    TutorialStepAction StepAction{};
    // Both parameters stay text, which lets the same two columns serve actions that need different
    // kinds of values.
    std::string StepActionParam1;
    std::string StepActionParam2;
    int SpeakerId = 0;
    TutorialSpeakerPosition Position{};
    std::string AnalyticsStep;
    bool Save = false;
    bool CloseWindows = false;
    bool ResetCamera = false;

    // A new field has to be named here as well, or code that walks the record will not see it.
    RECORD(Region, StepId, StepAction, StepActionParam1, StepActionParam2, SpeakerId, Position, AnalyticsStep, Save,
           CloseWindows, ResetCamera)
};

} // namespace tillside
