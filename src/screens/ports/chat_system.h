#pragma once

#include "engine/base/object.h"

namespace tillside {

// Knows how far the chats with each character can go.
class IChatSystem : public virtual Object {
public:
    // Whether the character has a next chat, and its card the level for it.
    virtual bool IsEnoughCharacterLevel(int characterId) const = 0;
    // Whether all its chats are done.
    virtual bool IsChatsCapReached(int characterId) const = 0;
};

} // namespace tillside
