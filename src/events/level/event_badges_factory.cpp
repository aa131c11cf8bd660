/*
 * Works out the numbers on a live event's badges and names the changes after which they are
 * counted again. Subscribe ties currency, upgrade and task events to groups of badge types, and
 * GetCount gives the number for one type. No count is stored in this class; it comes from the
 * services' current state at the time of the call.
 */
#include "events/level/event_badges_factory.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/loading/level_system.h"
#include "core/state/game_flags.h"
#include "core/tools/find.h"
#include "economy/cards/card_badges.h"
#include "economy/cards/character_cards_factory.h"
#include "economy/currency/currency_system.h"
#include "economy/formulas/math.h"
#include "economy/upgrades/profit_upgrades_system.h"
#include "progression/tasks/level_tasks.h"
#include "store/window/store_badges_system.h"

#include <algorithm>

namespace tillside {

namespace {

using Badge = BadgeNotificationType;

// The only level from which the event's purse is held against the price of the next location.
constexpr int LevelThatMovesOn = 1;

} // namespace

EventBadgesFactory::EventBadgesFactory() = default;

void EventBadgesFactory::Subscribe() {
    // A null currency is skipped, and its badges then get no recount from it.
    if (GameParam* soft = _currencies->Soft())
        RecountOn(soft->UpdatedEvent, {Badge::ProfitUpgrades, Badge::Locations});
    if (GameParam* tokens = _currencies->Tokens())
        RecountOn(tokens->UpdatedEvent, {Badge::PhoneNotifications, Badge::CharactersToUpgrade, Badge::ItemCards});
    if (GameParam* tickets = _currencies->Tickets())
        RecountOn(tickets->UpdatedEvent, {Badge::PhoneNotifications, Badge::ChatsToProceed});
    RecountOn(_profitUpgrades->OnUpgradeUsed, {Badge::ProfitUpgrades});
    // Locations is listed here as well as under the soft currency, because CanMoveOn also needs a
    // flag, which can change without the purse doing so.
    RecountOn(_tasks->OnTaskFinished, {Badge::Store, Badge::Locations});
}

int EventBadgesFactory::GetCount(BadgeNotificationType type) const {
    switch (type) {
    // Until the flag is set this badge stays at 0 whatever the store holds, while StoreBoxes below
    // counts the same boxes regardless.
    case Badge::Store: return _flags->Has(GameFlag::StoreOpened) ? _store->GetStoreBoxesCount() : 0;
    case Badge::StoreOffers: return _store->GetStoreOffersCount();
    case Badge::StoreBoxes: return _store->GetStoreBoxesCount();
    case Badge::StoreHard: return _store->GetStoreHardCount();
    case Badge::ProfitUpgrades: return _flags->Has(GameFlag::ProfitUpgradesUnlocked) ? CountAffordableUpgrades() : 0;
    case Badge::Locations: return CanMoveOn() ? 1 : 0;
    case Badge::PhoneNotifications:
    case Badge::CharactersToUpgrade: return CountCardsToUpgrade(*_cards, *_math, *_currencies);
    default: return 0;
    }
}

int EventBadgesFactory::CountAffordableUpgrades() const {
    const auto affordable = [this](const ProfitUpgradesConfig* row) {
        return _currencies->IsEnoughCurrency(GameParamType::Soft, row->Price);
    };
    // Each row is held against the whole purse by itself: with 100 soft, rows priced 60 and 70
    // count as 2, though the purse can't pay for both.
    return static_cast<int>(std::ranges::count_if(_profitUpgrades->GetUpgrades(), affordable));
}

bool EventBadgesFactory::CanMoveOn() const {
    const int levelId = _levels->GetLevelId();
    if (levelId != LevelThatMovesOn || !_flags->Has(GameFlag::ChangeLocationButtonUnlocked))
        return false;
    // On level 1 this looks up row 2 in the main game's table, not the event's; without such a row
    // the result is false.
    const LevelConfig* next = FindBy(_balance->MainGame().LevelConfigs, &LevelConfig::Id, levelId + 1);
    return next && _currencies->IsEnoughCurrency(GameParamType::Soft, next->SoftToProceed);
}

} // namespace tillside
