#pragma once

#include "world/characters/behaviours/base_character_behaviour.h"
#include "world/characters/logic/logic_system.h"

namespace tillside {

using CharacterLogic = Logic<BaseCharacterBehaviour>;

// The thinking half of every character in the level.
class CharacterLogicSystem final : public LogicSystem<BaseCharacterBehaviour> {
public:
    // Starts the character off with one behaviour. Null for a kind that has no pool.
    BaseCharacterBehaviour* AddCharacter(CharacterView& view, CharacterBehaviourType type, Route route = {}) {
        return AddLogic(view, type, route);
    }
    void RemoveCharacter(const CharacterView& view) { RemoveLogic(view); }

    // Adds to the behaviours that a character has, and runs the next step of them all.
    BaseCharacterBehaviour* AddNewBehaviour(CharacterView& view, CharacterBehaviourType type) {
        return AddBehaviour(view, type);
    }
};

} // namespace tillside
