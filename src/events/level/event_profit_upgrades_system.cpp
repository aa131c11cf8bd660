/*
 * Sells an event's one-time upgrades, applies their effects and keeps the record of the bought
 * ones. InitGameLogic offers the rows of the table; UseUpgrade then applies one, marks it bought,
 * announces it, starts a tutorial if the row asks for one and, by rule, uploads the save. Load and
 * GetData use the same key, so a purchase written in one session is marked again in the next.
 */
#include "events/level/event_profit_upgrades_system.h"

#include "core/balance/level_tables.h"
#include "core/balance/save_keys.h"
#include "core/lifecycle/saves.h"
#include "core/state/game_flags.h"
#include "core/state/game_param_factory.h"
#include "economy/boosts/boost_system.h"
#include "economy/cards/card_badges.h"
#include "economy/cards/character_card_system.h"
#include "economy/cards/character_cards_factory.h"
#include "economy/currency/currency_system.h"
#include "economy/ports/character_slots.h"
#include "economy/ports/customer_spawning.h"
#include "economy/ports/tutorial.h"
#include "engine/base/numbers.h"
#include "online/saves/save_system.h"
#include "ui/ports/badge_factory.h"

namespace tillside {

namespace {

constexpr int TutorialHireTickets = 2;

} // namespace

EventProfitUpgradesSystem::EventProfitUpgradesSystem(EventUpgradeRules rules) : _rules(rules) {}

void EventProfitUpgradesSystem::UseUpgrade(const ProfitUpgradesConfig& config) {
    // A failed effect ends the call here: no mark, no event, no tutorial and no upload follow.
    if (!Apply(config))
        return;
    MarkBought(config.Id);
    OnUpgradeUsed(config);
    Finish(config);
    // Stands after MarkBought, because GetData leaves out rows that aren't marked.
    if (_rules.UploadAfterUse)
        _saves->SaveToCloud();
}

void EventProfitUpgradesSystem::InitGameLogic() {
    for (const ProfitUpgradesConfig& row : _tables->ProfitUpgrades)
        Offer(row);
}

// Only the ids are read: the effects of the bought rows live on in what they changed, which is kept elsewhere.
bool EventProfitUpgradesSystem::Load(bool clearData) {
    if (clearData)
        return true;
    if (const auto saved = Saves::Read<UpgradeSaveData>(_keys->ProfitUpgrades)) {
        for (const UpgradeData& upgrade : saved->Upgrades)
            MarkBought(upgrade.Config.Id);
    }
    return true;
}

SaveData EventProfitUpgradesSystem::GetData() {
    UpgradeSaveData record;
    for (const UpgradeData& upgrade : GetAllUpgradesData()) {
        if (upgrade.IsBought)
            record.Upgrades.push_back(upgrade);
    }
    return Saves::Write(_keys->ProfitUpgrades, record);
}

bool EventProfitUpgradesSystem::Apply(const ProfitUpgradesConfig& config) {
    switch (config.Type) {
    case UpgradesConfigType::AddCustomer: AddCustomers(config.Count); break;
    case UpgradesConfigType::ItemBoost: _boosts->PlayBoost(_boosts->GetBoostById(config.Param1)); break;
    // The slots count it when the level is next entered.
    case UpgradesConfigType::HireWorkerAny: break;
    case UpgradesConfigType::HireWorker:
        CharacterCard* card = _cards->GetById(config.Param1);
        if (!card)
            return false;
        Hire(*card);
        break;
    }
    return true;
}

void EventProfitUpgradesSystem::AddCustomers(int count) {
    // A row with Count 3 raises the limit by 3; without such a parameter only the spawn check
    // below runs.
    if (GameParam* limit = _params->GetParam(GameParamOwnerType::SpawnSystem, GameParamType::Counter))
        limit->Change(count);
    _spawns->CheckCustomerSpawn();
}

void EventProfitUpgradesSystem::Hire(CharacterCard& card) {
    // Has to be asked before AddCards hands over a copy. A card with amount 0 and level 0 brings 2
    // tickets while a tutorial runs; with amount 1 it brings none.
    if (card.GetAmount() <= 0 && card.GetLevel() <= 0 && _flags->Has(GameFlag::TutorialRunning))
        _currencies->AddCurrency(GameParamType::Tickets, TutorialHireTickets, GetRewardPlace::ProfitUpgrades);
    _cardSystem->AddCards(card.GetId(), 1, GetRewardPlace::ProfitUpgrades);
    // The slot is unblocked before the worker is placed, so that the search for the first empty
    // one can find it.
    _workerSlots->UnblockSlot();
    _workerSlots->TrySetWorker(card, FirstEmptySlot);
    UpdateCardBadges(*_badges);
}

void EventProfitUpgradesSystem::Finish(const ProfitUpgradesConfig& config) {
    if (config.ActionFinish != TaskAction::StartTutorial)
        return;
    // Text that doesn't parse as a number starts nothing; "12" starts tutorial 12.
    if (const std::optional<int> tutorialId = ParseNumber<int>(config.ActionParam1))
        _tutorial->StartTutorial(*tutorialId, 0);
}

} // namespace tillside
