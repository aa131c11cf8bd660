#include "economy/cards/character_cards_inventory_system.h"

#include "economy/cards/character_cards_factory.h"
#include "economy/inventory/targets_inventory_controller.h"

namespace tillside {

CharacterCardsInventorySystem::CharacterCardsInventorySystem() = default;

// The saves are not loaded yet, so the card is at its row's start level in every level.
void CharacterCardsInventorySystem::InitGameLogic() {
    CharacterCard* card = _cards->GetById(MainCharacterCardId);
    if (!card || card->IsOwned())
        return;
    card->Unlock();
    _targets->AddTargetWithItems({.Id = MainCharacterCardId});
}

} // namespace tillside
