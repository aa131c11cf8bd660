#pragma once

#include "engine/base/object.h"

namespace tillside {

// Knows how far the chats with each character can go. Asking starts the character's record of chats.
class IChatSystem : public virtual Object {
public:
    // Whether the character has a next chat, and its card the level for it.
    virtual bool IsEnoughCharacterLevel(int characterId) = 0;
    // Whether all its chats are done; true for a card that doesn't exist.
    virtual bool IsChatsCapReached(int characterId) = 0;
};

} // namespace tillside
