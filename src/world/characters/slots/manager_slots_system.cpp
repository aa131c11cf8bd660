/*
 * Takes the managers' row of slots from its creation through the save to the start of the scene,
 * and seats cards in it on request. InitGameLogic must come before Load, because loading fills
 * only slots that already exist.
 */
#include "world/characters/slots/manager_slots_system.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/balance/save_keys.h"
#include "core/state/game_flags.h"
#include "economy/cards/character_card_system.h"
#include "economy/cards/character_cards_factory.h"
#include "economy/ports/tutorial.h"

#include <algorithm>

namespace tillside {
namespace {} // namespace

ManagerSlotsSystem::ManagerSlotsSystem() = default;

bool ManagerSlotsSystem::IsSlotAssignRequired() const {
    const auto isIdleManager = [this](const auto& card) {
        return card->IsOwned() && card->GetConfig().Type == CharacterCardType::ManagerGirl &&
               !IsManagerInAnySlot(card->GetId());
    };
    // The row is asked first, so a row with no empty slot spares the search through the cards.
    return _managerSlots.HasEmptySlot() && std::ranges::any_of(_cardsFactory->GetCards(), isIdleManager);
}

bool ManagerSlotsSystem::TrySetManager(CharacterCard& card, int slotId) {
    CharacterSlotData* slot = _managerSlots.FindSeatFor(card, slotId);
    if (!slot)
        return false;
    slot->SetWorker(card);
    OnSlotsDataUpdated();
    return true;
}

void ManagerSlotsSystem::InitGameLogic() {
    _managerSlots.Create(_balance->MainGame().ManagerSetMaxSlots, CharacterSlotState::Empty);
}

// The flag is ignored, so the saved managers come back whether it is set or not.
bool ManagerSlotsSystem::Load(bool /*clearData*/) {
    _managerSlots.Load(_keys->ManagerSlots, *_cardsFactory);
    return true;
}

SaveData ManagerSlotsSystem::GetData() {
    return _managerSlots.Save(_keys->ManagerSlots);
}

void ManagerSlotsSystem::InitSceneObjects() {
    // Starts the tutorial at each scene start until the flag is set.
    if (!_flags->Has(GameFlag::ManagerSlotsTutorialFinished))
        _tutorial->StartTutorial(_balance->MainGame().ManagerSetTutorialId, 0);
    OnSlotsDataUpdated();
}

// The boosts are refreshed before the update goes out, so whoever reacts to it finds them current.
void ManagerSlotsSystem::OnSlotsDataUpdated() {
    _characterCardSystem->UpdateWorkerCharacterBoosts();
    OnSlotsDataUpdate();
}

} // namespace tillside
