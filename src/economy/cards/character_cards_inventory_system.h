#pragma once

#include "core/lifecycle/lifecycle.h"
#include "engine/container/inject.h"

namespace tillside {

class ICharacterCardFactory;
class TargetsInventoryController;

// Unlocks the main character's card, which makes its character the wearer of the equipment.
class CharacterCardsInventorySystem final : public IInitGameLogic {
public:
    CharacterCardsInventorySystem();

    void InitGameLogic() override;

private:
    Inject<ICharacterCardFactory> _cards{this};
    Inject<TargetsInventoryController> _targets{this};
};

} // namespace tillside
