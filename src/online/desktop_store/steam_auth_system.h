#pragma once

#include "online/platform/auth_system.h"

namespace tillside {

// The login of a build for the desktop store. This build has no client for that store, so no installer binds it, and
// it never finishes. With one, it would set the ids, call SetInitialized and raise ProfileInitiateFinished.
class SteamAuthSystem final : public IAuthSystem {
public:
    void Init() override {}
    bool IsInitialized() const override { return _isInitialized; }
    void SetInitialized(bool initialized) { _isInitialized = initialized; }

    std::string GetUserId() const override { return _playerId; }
    std::string GetPlatformId() const override { return _platformId; }
    void ChangeNickname(std::string nickname) override { _playerId = std::move(nickname); }

private:
    std::string _playerId;
    std::string _platformId;
    bool _isInitialized = false;
};

} // namespace tillside
