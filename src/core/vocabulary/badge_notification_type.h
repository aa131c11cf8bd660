#pragma once

#include "engine/data/reflect.h"

namespace tillside {

// What a notification badge counts. Asked to update None, every badge updates.
ENUM(BadgeNotificationType, None = 0, Store = 1, X2Cash = 2, LuckyWheel = 3, DailyRewardsAll = 4, ProfitUpgrades = 5,
     SecondaryUpgrades = 6, Locations = 7, PhoneNotifications = 8, CharactersToUpgrade = 9, ChatsToProceed = 10,
     StoreOffers = 11, StoreBoxes = 12, MailBox = 13, StoreHard = 14, ItemCards = 15, Collection = 16, BattlePass = 17,
     PiggyBank = 18, InventoryButton = 19, TargetingWindow = 20, ManagerSlots = 21, StoreCharacterOffers = 22);

} // namespace tillside
