/*
 * Ties the level's worker slots to the upgrades that hire and to the workers who walk about.
 * InitGameLogic sizes the row with every slot blocked, Load puts the saved cards back, and
 * InitSceneObjects opens slots by the bought upgrades and spawns their workers. The order matters,
 * since each step works on the slots as the one before left them. Later seating goes through
 * TrySetWorker, which also refreshes the boosts.
 */
#include "world/characters/slots/worker_slots_system.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/balance/level_tables.h"
#include "core/balance/save_keys.h"
#include "core/loading/level_policy.h"
#include "core/loading/level_system.h"
#include "core/state/game_flags.h"
#include "economy/cards/character_card_system.h"
#include "economy/cards/character_cards_factory.h"
#include "economy/ports/tutorial.h"
#include "economy/upgrades/profit_upgrades_system.h"
#include "world/characters/spawning/worker_spawn_system.h"

#include <algorithm>

namespace tillside {
namespace {

bool Hires(const ProfitUpgradesConfig& row) {
    return row.Type == UpgradesConfigType::HireWorker || row.Type == UpgradesConfigType::HireWorkerAny;
}

bool HasHired(const UpgradeData& upgrade) {
    return upgrade.IsBought && Hires(upgrade.Config);
}

CharacterSkin SkinOf(const CharacterSlotData& slot) {
    return slot.GetCharacterCard()->GetConfig().Skin;
}

CharacterCard* FindBySkin(const ICharacterCardFactory& cards, CharacterSkin skin) {
    for (const auto& card : cards.GetCards()) {
        if (card->GetConfig().Skin == skin)
            return card.get();
    }
    return nullptr;
}

} // namespace

WorkerSlotsSystem::WorkerSlotsSystem() = default;

bool WorkerSlotsSystem::TrySetWorker(CharacterCard& card, int slotId) {
    if (!Seat(card, slotId))
        return false;
    OnSlotsDataUpdated();
    return true;
}

// From the table, since the upgrades may be listed after the slots.
void WorkerSlotsSystem::InitGameLogic() {
    const auto count = std::ranges::count_if(_tables->ProfitUpgrades, [this](const ProfitUpgradesConfig& row) {
        return Hires(row) && _policy->IsRowOfTheLevel(row.LocationId, _levelSystem->GetLevelId());
    });
    _workerSlots.Create(static_cast<int>(count), CharacterSlotState::Blocked);
}

bool WorkerSlotsSystem::Load(bool clearData) {
    // With clearData set, nothing is read and the slots stay blocked, as InitGameLogic made them.
    if (!clearData)
        _workerSlots.Load(_keys->WorkerSlots, *_cardsFactory);
    return true;
}

SaveData WorkerSlotsSystem::GetData() {
    return _workerSlots.Save(_keys->WorkerSlots);
}

void WorkerSlotsSystem::InitSceneObjects() {
    InitSlots();
    // Comes after InitSlots, because Seat refuses a slot that is still blocked.
    TransferFromObsoleteSpawnLogic();
    if (AwaitsTutorial())
        _profitUpgradesSystem->OnUpgradeUsed.Add(this, &WorkerSlotsSystem::OnSlotUpgradeBought);
    OnSlotsDataUpdated();
}

bool WorkerSlotsSystem::Seat(CharacterCard& card, int slotId) {
    CharacterSlotData* slot = _workerSlots.FindSeatFor(card, slotId);
    if (!slot)
        return false;
    // The worker is swapped or spawned before SetWorker, because SkinOf must still read the card
    // that is about to be replaced.
    if (slot->GetState() == CharacterSlotState::Busy)
        _workerSpawnSystem->SwapCharacters(SkinOf(*slot), card.GetConfig().Skin);
    else
        _workerSpawnSystem->SpawnWorker(card.GetConfig().Skin);
    slot->SetWorker(card);
    return true;
}

// The bought upgrades decide which slots are open, whatever the save says.
void WorkerSlotsSystem::InitSlots() {
    const auto open = std::ranges::count_if(_profitUpgradesSystem->GetAllUpgradesData(), HasHired);
    for (CharacterSlotData& slot : _workerSlots) {
        // With 2 hiring upgrades bought and 4 slots, slots 1 and 2 are open and 3 and 4 are
        // blocked. A busy slot that stays open needs its worker spawned here, since loading
        // restored only the card.
        if (slot.GetSlotId() > open)
            slot.ChangeState(CharacterSlotState::Blocked);
        else if (slot.GetState() == CharacterSlotState::Blocked)
            slot.ChangeState(CharacterSlotState::Empty);
        else if (slot.GetState() == CharacterSlotState::Busy)
            _workerSpawnSystem->SpawnWorker(SkinOf(slot));
    }
}

// A worker whose slot isn't open stays a card.
void WorkerSlotsSystem::TransferFromObsoleteSpawnLogic() {
    std::vector<CharacterSkin> skins = _workerSpawnSystem->TakeObsoleteData();
    // Removed before the numbering starts, so these entries use up no slot.
    std::erase(skins, CharacterSkin::Character0);
    for (int slotId = 1; const CharacterSkin skin : skins) {
        if (CharacterCard* card = FindBySkin(*_cardsFactory, skin))
            Seat(*card, slotId);
        // The id moves on even when no card has the skin or the seat is refused. Of three skins
        // where the second has no card, the others go to slots 1 and 3.
        ++slotId;
    }
}

bool WorkerSlotsSystem::AwaitsTutorial() const {
    return _policy->WorkerSlotsAwaitTutorial && !_flags->Has(GameFlag::WorkerSlotsUnlocked) &&
           _levelSystem->GetLevelId() >= _balance->MainGame().WorkerSelectLevelId;
}

void WorkerSlotsSystem::OnSlotUpgradeBought(const ProfitUpgradesConfig& config) {
    if (config.Type != UpgradesConfigType::HireWorkerAny)
        return;
    // One purchase is enough: unsubscribing keeps later ones from starting the tutorial again.
    _profitUpgradesSystem->OnUpgradeUsed.RemoveAll(this);
    _tutorial->StartTutorial(_balance->MainGame().WorkerSelectTutorialId, 0);
}

// Seat doesn't call this itself, so a scene start that moves several workers causes a single
// update at its end.
void WorkerSlotsSystem::OnSlotsDataUpdated() {
    _characterCardSystem->UpdateWorkerCharacterBoosts();
    OnSlotsDataUpdate();
}

} // namespace tillside
