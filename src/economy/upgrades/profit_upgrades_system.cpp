/*
 * Keeps the list of a level's upgrades with a bought mark on each, sells them and carries out
 * their effects. InitGameLogic must fill the list before Load marks the saved ids, because
 * MarkBought passes over an id it can't find. CheckBoughtUpgrades needs those marks in turn: it
 * rebuilds the customer limit from them and hires workers that are missing. A purchase runs
 * through Buy, UseUpgrade and Apply, and ends with a cloud save if the effect could be applied.
 */
#include "economy/upgrades/profit_upgrades_system.h"

#include "core/balance/level_tables.h"
#include "core/balance/save_keys.h"
#include "core/bus/app_event_provider.h"
#include "core/lifecycle/saves.h"
#include "core/loading/level_policy.h"
#include "core/loading/level_system.h"
#include "core/media/sound_events.h"
#include "core/state/game_flags.h"
#include "core/state/game_param_factory.h"
#include "economy/boosts/boost_system.h"
#include "economy/cards/card_badges.h"
#include "economy/cards/character_card_system.h"
#include "economy/cards/character_cards_factory.h"
#include "economy/currency/currency_system.h"
#include "economy/ports/balance_actions.h"
#include "economy/ports/character_slots.h"
#include "economy/ports/customer_spawning.h"
#include "economy/ports/reward_windows.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/storage/preferences.h"
#include "online/saves/save_system.h"
#include "ui/ports/badge_factory.h"
#include "ui/windows/windows_system.h"

#include <algorithm>

namespace tillside {

// Named only as the template argument of CloseWindow, for which a declaration is enough.
class ProfitUpgradesWindow;

namespace {

// The limit when nothing is bought. The Count of each bought AddCustomer row is added to it.
constexpr int CustomersWithoutUpgrades = 1;
constexpr int TutorialHireTickets = 2;

struct ProfitUpgradeSaveData {
    std::vector<int> Data; // the ids of those that are bought

    RECORD(Data)
};

} // namespace

// The pointers lead into the system's own list, so they hold only as long as no further row is
// added to it.
std::vector<const ProfitUpgradesConfig*> IProfitUpgradesSystem::GetUpgrades() const {
    std::vector<const ProfitUpgradesConfig*> forSale;
    for (const UpgradeData& upgrade : GetAllUpgradesData()) {
        if (!upgrade.IsBought)
            forSale.push_back(&upgrade.Config);
    }
    return forSale;
}

bool IProfitUpgradesSystem::IsUpgradeBought(int upgradeId) const {
    return std::ranges::any_of(GetAllUpgradesData(), [&](const UpgradeData& upgrade) {
        return upgrade.IsBought && upgrade.Config.Id == upgradeId;
    });
}

BaseProfitUpgradesSystem::BaseProfitUpgradesSystem() = default;

bool BaseProfitUpgradesSystem::CanBuy(const ProfitUpgradesConfig& config) const {
    // The row is looked up by its id, so an upgrade of another level, or one already bought, is
    // refused however much money there is.
    const bool forSale = std::ranges::any_of(
        _upgrades, [&](const UpgradeData& upgrade) { return !upgrade.IsBought && upgrade.Config.Id == config.Id; });
    return forSale && _currencies->IsEnoughCurrency(config.PriceType, config.Price);
}

bool BaseProfitUpgradesSystem::Buy(const ProfitUpgradesConfig& config) {
    // Checked again on every call, so a second attempt at the same upgrade returns before any
    // money is spent.
    if (!CanBuy(config))
        return false;
    _currencies->SpendCurrency(config.PriceType, config.Price, SpendCurrencyPlace::ProfitUpgrades);
    UseUpgrade(config);
    SoundEvents::Play(GameSoundType::BuyProfit);
    return true;
}

void BaseProfitUpgradesSystem::MarkBought(int upgradeId) {
    for (UpgradeData& upgrade : _upgrades) {
        // The mark is set, not toggled, so an id that comes twice from ReadBoughtIds does no harm.
        if (upgrade.Config.Id == upgradeId)
            upgrade.IsBought = true;
    }
}

std::vector<int> BaseProfitUpgradesSystem::GetBoughtIds() const {
    std::vector<int> ids;
    for (const UpgradeData& upgrade : _upgrades) {
        if (upgrade.IsBought)
            ids.push_back(upgrade.Config.Id);
    }
    return ids;
}

ProfitUpgradesSystem::ProfitUpgradesSystem() = default;

void ProfitUpgradesSystem::UseUpgrade(const ProfitUpgradesConfig& config) {
    // Marked before anything else, so that listeners of OnUpgradeUsed and the cloud save already
    // find the upgrade bought.
    MarkBought(config.Id);
    // This has to come before Apply: hiring adds a card, and after that the worker would no longer
    // count as new.
    if (CharacterCard* hired = config.Type == UpgradesConfigType::HireWorker ? _cards->GetById(config.Param1) : nullptr)
        PresentIfNew(*hired);
    // Apply fails only when the worker's card doesn't exist. Then neither the task event nor the
    // cloud save follows.
    if (!Apply(config))
        return;
    AppEventProvider::TriggerEvent(AppEventType::Tasks, GameEvents::BuyUpgrade, config.Id);
    _saves->SaveToCloud();
}

void ProfitUpgradesSystem::InitGameLogic() {
    for (const ProfitUpgradesConfig& row : _tables->ProfitUpgrades) {
        if (_policy->IsRowOfTheLevel(row.LocationId, _levels->GetLevelId()))
            Offer(row);
    }
}

bool ProfitUpgradesSystem::Load(bool clearData) {
    // Nothing is read, so every upgrade stays for sale as InitGameLogic left it.
    if (clearData)
        return true;
    try {
        // All ids are read before the first one is marked, so an Error while reading leaves none
        // marked rather than a part of them. Loading still counts as successful.
        for (const int id : ReadBoughtIds())
            MarkBought(id);
    } catch (const Error& error) {
        LogWarning("The bought profit upgrades can't be read, and are for sale again: {}", error.what());
    }
    return true;
}

SaveData ProfitUpgradesSystem::GetData() {
    return Saves::Write(_keys->ProfitUpgrades, ProfitUpgradeSaveData{GetBoughtIds()});
}

// Older saves list whole rows, under another key. The cloud brings that one back at every start, so it must not hide
// what has been bought since.
std::vector<int> ProfitUpgradesSystem::ReadBoughtIds() {
    std::vector<int> ids =
        Saves::Read<ProfitUpgradeSaveData>(_keys->ProfitUpgrades).value_or(ProfitUpgradeSaveData{}).Data;
    // The old ids are added to the new ones instead of replacing them: 1 and 2 in the new save
    // with 2 in the old give 1, 2, 2. The old key is deleted only after it has been read.
    if (const auto old = Saves::Read<UpgradeSaveData>(_keys->OldProfitUpgrades)) {
        for (const UpgradeData& upgrade : old->Upgrades)
            ids.push_back(upgrade.Config.Id);
        _preferences->DeleteKey(_keys->OldProfitUpgrades);
    }
    return ids;
}

void ProfitUpgradesSystem::CheckBoughtUpgrades() {
    int customers = CustomersWithoutUpgrades;
    for (const auto& [config, isBought] : GetAllUpgradesData()) {
        if (isBought && config.Type == UpgradesConfigType::AddCustomer)
            customers += config.Count;
        if (isBought && config.Type == UpgradesConfigType::HireWorker) {
            // Only a worker who was bought but isn't owned is hired again. Without the test for
            // ownership, each run would add another card and open another slot.
            if (const CharacterCard* card = _cards->GetById(config.Param1); card && !card->IsOwned())
                Apply(config);
        }
    }
    // The whole sum is set instead of added, so running this again doesn't raise the limit twice.
    // Bought rows with counts 2 and 3 give 1 + 2 + 3 = 6.
    if (GameParam* limit = GetCustomerLimit())
        limit->SetValue(customers);
}

bool ProfitUpgradesSystem::Apply(const ProfitUpgradesConfig& config) {
    switch (config.Type) {
    case UpgradesConfigType::AddCustomer: AddCustomers(config.Count); break;
    case UpgradesConfigType::ItemBoost: _boosts->PlayBoost(_boosts->GetBoostById(config.Param1)); break;
    case UpgradesConfigType::HireWorkerAny: _workerSlots->UnblockSlot(); break;
    // This case has to stay last: a label after it would jump over the initialization of `card`,
    // which C++ forbids.
    case UpgradesConfigType::HireWorker:
        CharacterCard* card = _cards->GetById(config.Param1);
        // Leaves before the follow-up action and OnUpgradeUsed, so nobody is told of a hiring that
        // didn't happen.
        if (!card)
            return false;
        Hire(*card);
        break;
    }
    if (_actions)
        _actions->DoAction(config.ActionFinish, {config.ActionParam1});
    OnUpgradeUsed(config);
    return true;
}

void ProfitUpgradesSystem::AddCustomers(int count) {
    if (GameParam* limit = GetCustomerLimit())
        limit->Change(count);
    // Runs after the limit is raised, so that the check already counts the new places.
    _spawns->CheckCustomerSpawn();
}

void ProfitUpgradesSystem::PresentIfNew(CharacterCard& card) {
    // A worker is new only if the player neither owns the card nor has collected any copies of it.
    // For others there is no window, and no tutorial tickets either.
    if (card.IsOwned() || card.GetAmount() > 0)
        return;
    _windows->OpenWindow<BoxCharacterPresentWindow>(&card);
    _windows->CloseWindow<ProfitUpgradesWindow>();
    if (_flags->Has(GameFlag::TutorialRunning))
        _currencies->AddCurrency(GameParamType::Tickets, TutorialHireTickets, GetRewardPlace::ProfitUpgrades);
}

void ProfitUpgradesSystem::Hire(CharacterCard& card) {
    _cardSystem->AddCards(card.GetId(), 1, GetRewardPlace::ProfitUpgrades);
    // The slot is opened before a worker is placed, so TrySetWorker can find the new one among the
    // empty slots.
    _workerSlots->UnblockSlot();
    // For somebody who is at work already, the new slot is left to the player to fill.
    if (!_workerSlots->IsWorkerInAnySlot(card.GetId()))
        _workerSlots->TrySetWorker(card, FirstEmptySlot);

    UpdateCardBadges(*_badges);
    if (card.GetConfig().Type == CharacterCardType::ManagerGirl)
        _badges->UpdateBadges(BadgeNotificationType::ManagerSlots);
}

GameParam* ProfitUpgradesSystem::GetCustomerLimit() const {
    // Can be null, and both callers test for that before they touch the limit.
    return _params->GetParam(GameParamOwnerType::SpawnSystem, GameParamType::Counter);
}

} // namespace tillside
