#pragma once

#include "engine/base/task.h"
#include "engine/container/inject.h"
#include "online/platform/auth_system.h"
#include "online/platform/payment_system.h"

#include <memory>

namespace tillside {

class INetwork;
class IShell;
class PortalClient;
class ServerSystem;
class WindowsSystem;
struct HttpResponse;
struct ProjectSettings;

// Login and payments through the Tavoki portal, which owns the player's account.
class TavokiSystem final : public IAuthSystem, public IPaymentSystem {
public:
    TavokiSystem();
    ~TavokiSystem() override;

    // Logs in to the portal and, through it, to the game server. Without a usable answer the run stops with the retry
    // window, and ProfileInitiateFinished is not raised.
    void Init() override;
    const AuthResult& GetAuthResult() const { return _authResult; }
    // Forgets the login and closes the game.
    void LogOut();

    // The profile. Only a desktop store has a client to initialise.
    bool IsInitialized() const override { return false; }
    std::string GetUserId() const override { return _authResult.PlayerTavokiId; }
    std::string GetPlatformId() const override { return _authResult.PlatformTavokiId; }
    void ChangeNickname(std::string nickname) override;
    // For a web page that knows the player already.
    void RequestPlatformIdWebGL(std::string id) { _authResult.PlatformTavokiId = std::move(id); }

    void PostPayment(const InAppsConfig& offer, Callback<bool> callBack) override;

private:
    void OnInjected() override;

    Task<> LogIn();
    Task<bool> LogInToPortal();
    // False when the reply neither accepts nor refuses the player.
    bool ReadHandshake(const HttpResponse& response);
    bool ReadAcceptance(const std::string& message);
    void ReadRefusal(const std::string& message);

    Task<> PayAndReport(InAppsConfig offer, Callback<bool> callBack);
    Task<bool> Pay(InAppsConfig offer);
    Task<bool> AskToConfirm(InAppsConfig offer);

    Inject<ProjectSettings> _settings{this};
    Inject<INetwork> _network{this};
    Inject<IShell> _shell{this};
    Inject<ServerSystem> _server{this};
    Inject<WindowsSystem> _windows{this};
    std::unique_ptr<PortalClient> _portal;
    AuthResult _authResult;
};

} // namespace tillside
