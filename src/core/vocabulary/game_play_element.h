#pragma once

#include "engine/data/reflect.h"

namespace tillside {

// A widget of the HUD, as tutorials, hints and flying icons find it.
ENUM(GamePlayElement, None = 0, X2CashButton = 1, Soft = 2, Hard = 3, Tokens = 4, Exp = 5, ProfitUpgradesButton = 6,
     PhoneButton = 7, InventoryButton = 8, ChangeLocationButton = 9, Merge2MiniGameButton = 10, StoreButton = 11,
     SettingButtons = 12, DailyRewards = 13, InAppPackButton = 14, SecondaryUpgradesButton = 15, Tickets = 16,
     CharacterCards = 17, MailButton = 18, ItemsCardUpgradeButton = 19, TargetingOrderButton = 20, BattlePass = 21,
     PiggyBank = 22, ChainOffer = 23, EventProgressButton = 24, EventLeaveButton = 25, Event1LeaderboardButton = 26,
     ContactsButton = 27, GalleryButton = 28, EventButton = 29, EventStoreButton = 30, Event2LeaderboardButton = 31);

} // namespace tillside
