#pragma once

#include "engine/data/reflect.h"

namespace tillside {

class CharacterCard;

ENUM(CharacterSlotState, Blocked = 0, Empty = 1, Busy = 2);

// A seat for one character card.
class CharacterSlotData {
public:
    static constexpr int NoCharacter = -1;

    CharacterSlotData(int slotId, CharacterSlotState state) : _slotId(slotId), _state(state) {}

    // Counted from 1.
    int GetSlotId() const { return _slotId; }
    CharacterSlotState GetState() const { return _state; }
    void ChangeState(CharacterSlotState state) { _state = state; }

    // Null, and NoCharacter, while nobody sits in it.
    CharacterCard* GetCharacterCard() const { return _characterCard; }
    int GetCharacterId() const;
    // A blocked slot takes nobody. A seated card can be replaced but never taken out.
    void SetWorker(CharacterCard& card);

private:
    int _slotId;
    CharacterSlotState _state;
    CharacterCard* _characterCard = nullptr;
};

} // namespace tillside
