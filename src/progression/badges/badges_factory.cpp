/*
 * Works out the number on each badge from the current state of the game's systems. Subscribe ties
 * the systems' events to the badges they can change, and GetCount answers for one badge type when
 * asked. Some types are sums of others, so GetCount and SumOf call each other; this ends because
 * the parts of a sum are not sums themselves. Systems that may be absent are tested before use and
 * then count as 0.
 */
#include "progression/badges/badges_factory.h"

#include "core/state/game_flags.h"
#include "core/state/game_progress.h"
#include "economy/cards/card_badges.h"
#include "economy/cards/character_cards_factory.h"
#include "economy/cards/character_slot_data.h"
#include "economy/currency/currency_system.h"
#include "economy/formulas/math.h"
#include "economy/inventory/inventory_system.h"
#include "economy/ports/character_slots.h"
#include "economy/ports/collections_system.h"
#include "economy/upgrades/profit_upgrades_system.h"
#include "engine/base/numbers.h"
#include "progression/tasks/level_tasks.h"
#include "screens/locations/locations.h"
#include "screens/ports/battle_pass.h"
#include "screens/ports/chat_system.h"
#include "screens/ports/mailbox.h"
#include "screens/ports/piggy_bank.h"
#include "store/window/store_badges_system.h"
#include "world/items/items_card_system.h"

#include <algorithm>

namespace tillside {

namespace {

using Badge = BadgeNotificationType;

template <class List, class Test>
int CountIf(const List& items, Test test) {
    // The cast gives a plain int, which the counts return and which std::min needs to be the same
    // type on both sides.
    return static_cast<int>(std::count_if(items.begin(), items.end(), test));
}

} // namespace

BadgesFactory::BadgesFactory() = default;

void BadgesFactory::Subscribe() {
    // Soft currency decides which upgrades are affordable, so a change of the balance can alter
    // that badge with no upgrade bought.
    RecountOn(_currencies->Soft()->UpdatedEvent, {Badge::ProfitUpgrades, Badge::Locations});
    RecountOn(_currencies->Tokens()->UpdatedEvent,
              {Badge::PhoneNotifications, Badge::CharactersToUpgrade, Badge::ItemCards});
    RecountOn(_currencies->Tickets()->UpdatedEvent, {Badge::PhoneNotifications, Badge::ChatsToProceed});
    RecountOn(_profitUpgrades->OnUpgradeUsed, {Badge::ProfitUpgrades, Badge::TargetingWindow});
    RecountOn(_tasks->OnTaskFinished, {Badge::Store, Badge::Locations});
    if (_inventory)
        RecountOn(_inventory->OnItemAmountChange, {Badge::InventoryButton});
    // Both the locations and their task progress may be missing; in either case there is no event
    // to listen to.
    if (GameProgress* taskProgress = _locations ? _locations->GetTaskProgress() : nullptr)
        RecountOn(taskProgress->CompletedEvent, {Badge::Locations});
    RecountOn(_mailbox->OnMailsUpdate, {Badge::MailBox});
    RecountOn(_workerSlots->OnSlotsDataUpdate, {Badge::TargetingWindow});
    if (_managerSlots)
        RecountOn(_managerSlots->OnSlotsDataUpdate, {Badge::ManagerSlots});
}

// Badges that stand for a yes or no give 1 or 0, so they add up with real counts in a sum. A type
// that isn't listed gives 0.
int BadgesFactory::GetCount(BadgeNotificationType type) const {
    switch (type) {
    case Badge::Store: return GetPossibleOffers();
    case Badge::StoreOffers: return _store->GetStoreOffersCount();
    case Badge::StoreBoxes: return _store->GetStoreBoxesCount();
    case Badge::StoreHard: return _store->GetStoreHardCount();
    case Badge::StoreCharacterOffers: return _store->GetStoreCharacterOfferCount();

    case Badge::PhoneNotifications:
        // With 2 characters to upgrade, 1 chat, 4 unseen collection items and a manager slot to
        // fill, the phone shows 8.
        return SumOf({Badge::CharactersToUpgrade, Badge::ChatsToProceed, Badge::Collection, Badge::ManagerSlots});
    case Badge::CharactersToUpgrade: return CountCharactersToUpgrade();
    case Badge::ChatsToProceed: return CountChatsToProceed();
    case Badge::Collection:
        return _collections ? _collections->GetNotSeenItemsCount(ICollectionsSystem::AllCollections) : 0;
    case Badge::ManagerSlots: return _managerSlots && _managerSlots->IsSlotAssignRequired() ? 1 : 0;

    // The flag is tested first, so a feature that is still locked shows no badge even when there
    // is something to count.
    case Badge::ProfitUpgrades: return _flags->Has(GameFlag::ProfitUpgradesUnlocked) ? CountAffordableUpgrades() : 0;
    case Badge::Locations:
        return _flags->Has(GameFlag::ChangeLocationButtonUnlocked) && _locations && _locations->CanMoveOn() ? 1 : 0;
    case Badge::TargetingWindow: return _flags->Has(GameFlag::WorkerSlotsUnlocked) ? CountWorkersToPlace() : 0;
    case Badge::ItemCards: return _itemCards ? _itemCards->GetAvailableUpgradeItemsCount() : 0;
    case Badge::InventoryButton: return CountNewEquipment();
    case Badge::MailBox: return _mailbox->GetUnreadCount();
    case Badge::BattlePass: return GetPossibleBattlePass();
    case Badge::PiggyBank: return GetPossiblePiggyBank();
    default: return 0;
    }
}

int BadgesFactory::SumOf(std::initializer_list<BadgeNotificationType> types) const {
    int sum = 0;
    for (const Badge type : types)
        sum += GetCount(type);
    return sum;
}

int BadgesFactory::GetPossibleOffers() const {
    // This gate covers the sum alone: the four parts still give their own counts when they are
    // asked for one by one.
    if (!_flags->Has(GameFlag::StoreOpened))
        return 0;
    return SumOf({Badge::StoreOffers, Badge::StoreBoxes, Badge::StoreHard, Badge::StoreCharacterOffers});
}

int BadgesFactory::GetPossibleBattlePass() const {
    // Despite its name, the call gives a number of rewards, which goes to the badge as it is.
    return _battlePass ? _battlePass->RewardsIsAvailable() : 0;
}

int BadgesFactory::GetPossiblePiggyBank() const {
    return _piggyBank && _piggyBank->BankIsFull() ? 1 : 0;
}

int BadgesFactory::CountAffordableUpgrades() const {
    // Each price is held against the whole balance, not against what the others would leave: with
    // 100 soft currency, unbought upgrades at 60 and 70 count as 2.
    return CountIf(_profitUpgrades->GetAllUpgradesData(), [this](const UpgradeData& upgrade) {
        return !upgrade.IsBought && _currencies->IsEnoughCurrency(GameParamType::Soft, upgrade.Config.Price);
    });
}

int BadgesFactory::CountCharactersToUpgrade() const {
    return CountCardsToUpgrade(*_cards, *_math, *_currencies);
}

int BadgesFactory::CountChatsToProceed() const {
    // Without a single ticket the answer is 0, and the cards aren't looked at.
    if (!_chats || !_currencies->IsEnoughCurrency(GameParamType::Tickets, 1))
        return 0;
    return CountIf(_cards->GetByCardLevel(1), [this](const CharacterCard* card) {
        // A character counts once if its level is enough and its chats haven't reached their cap,
        // however many chats it could still have.
        return _chats->IsEnoughCharacterLevel(card->GetId()) && !_chats->IsChatsCapReached(card->GetId());
    });
}

int BadgesFactory::CountNewEquipment() const {
    if (!_inventory)
        return 0;
    return CountIf(_inventory->GetAllItems(), [](const InventoryItem* item) { return item->Data.IsNew; });
}

int BadgesFactory::CountWorkersToPlace() const {
    const int emptySlots = CountIf(_workerSlots->GetAllSlotsData(), [](const CharacterSlotData* slot) {
        return slot->GetState() == CharacterSlotState::Empty;
    });
    const int idleWorkers = CountIf(_cards->GetByCardLevel(1), [this](const CharacterCard* card) {
        return card->GetConfig().Type == CharacterCardType::WorkerGirl &&
               !_workerSlots->IsWorkerInAnySlot(card->GetId());
    });
    // A placement needs both a free slot and an idle worker, so the smaller number counts: 3 empty
    // slots and 2 idle workers give 2.
    return std::min(emptySlots, idleWorkers);
}

} // namespace tillside
