#pragma once

#include "engine/base/event.h"

#include <string>

namespace tillside {

// What a login through the platform gave.
struct AuthResult {
    // The player's nickname and user id on the portal.
    std::string PlayerTavokiId;
    std::string PlatformTavokiId;
    // The player's id on the game server, and its bearer token.
    std::string UserNumericId;
    std::string AccessToken;
    bool IsAuthComplete = false;
    bool IsBaned = false;
};

// The player's account on the platform that distributes the game.
class IAuthSystem : public virtual Object {
public:
    // The platform has accepted or refused the player.
    Event<> ProfileInitiateFinished;

    // Starts the login.
    virtual void Init() = 0;
    virtual bool IsInitialized() const = 0;

    // The nickname, and the platform's id for the player. Both are empty before a login.
    virtual std::string GetUserId() const = 0;
    virtual std::string GetPlatformId() const = 0;
    virtual void ChangeNickname(std::string nickname) = 0;
};

} // namespace tillside
