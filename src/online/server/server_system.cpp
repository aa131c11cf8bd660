/*
 * Turns a login into an authorised socket connection, and reacts when that connection is refused
 * or lost. The login arrives through SetAuthData or is requested by LegacyAuth; once accepted, it
 * leads to InitSocketClient, then to AuthSocket when the socket is connected, and is complete when
 * OnMessageReceived gets the server's confirmation. _authSecondsLeft holds a value only while that
 * confirmation is awaited, and Tick counts it down. A connection problem stops saving before the
 * retry window opens.
 */
#include "online/server/server_system.h"

#include "core/settings/project_settings.h"
#include "core/state/game_system.h"
#include "core/tools/device_info.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/data/json.h"
#include "engine/engine.h"
#include "engine/frame/time.h"
#include "engine/platform/device.h"
#include "online/platform/auth_system.h"
#include "online/ports/system_windows.h"
#include "online/rest/server_api.h"
#include "online/saves/save_system.h"
#include "online/server/login_replies.h"
#include "online/server/socket_client.h"
#include "ui/windows/windows_system.h"

namespace tillside {
namespace {

// Runs from the sending of the token to the server's confirmation; the time taken to connect is
// not counted.
constexpr float AuthorisationTimeoutSeconds = 20;

struct SocketAuthPayload {
    std::string token;
    RECORD(token)
};

struct SocketAuthMessage {
    std::string event = "auth";
    SocketAuthPayload payload;
    RECORD(event, payload)
};

// An empty record for a text that can't be read.
template <class T>
T ReadOrEmpty(std::string_view json) {
    try {
        return FromJson<T>(json);
    } catch (const Error&) {
        return {};
    }
}

} // namespace

ServerSystem::ServerSystem() = default;
ServerSystem::~ServerSystem() = default;

bool ServerSystem::IsServerOn() const {
    return _settings->Server;
}

void ServerSystem::SetAuthData(const AuthResult& authResult) {
    if (!IsServerOn())
        return;
    // Stored before the branch, so the id is known for a blocked player too.
    _serverNumericId = authResult.UserNumericId;
    if (authResult.IsAuthComplete)
        InitSocketClient(authResult.AccessToken);
    else
        ShowUserBlocked();
}

Task<> ServerSystem::LegacyAuth() {
    if (!IsServerOn())
        co_return;

    const std::string platform = DescribeDevice().Platform;
    const ServerRequestResultData reply = co_await _api->Auth({.id = _authSystem->GetUserId(),
                                                               .platform_id = _authSystem->GetPlatformId(),
                                                               .platform = platform,
                                                               .device = DeviceInfo::Current().GetFingerprint(),
                                                               .distribution_platform = platform});
    if (reply.Succeeded())
        OnLegacyAuthFinished(reply);
    else
        OnLegacyAuthRefused(reply);
}

void ServerSystem::OnLegacyAuthFinished(const ServerRequestResultData& reply) {
    // An unreadable reply becomes an empty acceptance, so IsComplete catches it together with one
    // that lacks the token or the id.
    const auto acceptance = ReadOrEmpty<LoginAcceptance>(reply.Result);
    if (!acceptance.IsComplete()) {
        LogError("Failed to read access token");
        StopAndOfferRetry();
        return;
    }

    _serverNumericId = acceptance.user_numeric_id;
    if (!acceptance.nick.empty())
        _authSystem->ChangeNickname(acceptance.nick);
    InitSocketClient(acceptance.access_token);
}

void ServerSystem::OnLegacyAuthRefused(const ServerRequestResultData& reply) {
    LogWarning("Auth failed with ERROR: {}", reply.Result);
    // Only status 0 leads to a retry. Any other refusal is searched for a block, and whatever
    // names none ends at the update window, including a text that is not JSON, whose Error is
    // logged on the way.
    if (reply.Status == 0) {
        StopAndOfferRetry();
        return;
    }

    try {
        if (std::optional<std::string> blockedId = ParseFromErrorUserNumericId(reply.Text)) {
            _serverNumericId = std::move(*blockedId);
            ShowUserBlocked();
            return;
        }
    } catch (const Error& error) {
        LogError("{}", error.what());
    }
    _windows->OpenWindow<AppUpdateRequiredWindow>();
}

void ServerSystem::ShowUserBlocked() {
    _windows->OpenWindow<CriticalErrorWindow>({"USER_BLOCKED_TITLE", "USER_BLOCKED_MSG", "USER_BLOCKED_ERROR_CODE"});
}

void ServerSystem::InitSocketClient(const std::string& accessToken) {
    // The token goes to the API first, and both listeners are in place before Connect, so no
    // message or failure of the new connection can be missed. The callback holds its own copy of
    // the token, because the caller's string may be gone by the time the socket connects.
    _api->SetAccessToken(accessToken);
    _socketClient = std::make_unique<SocketClient>(*_network);
    _socketClient->OnMessageReceived.Add(this, &ServerSystem::OnMessageReceived);
    _socketClient->OnConnectionWithServerProblem.Add(this, &ServerSystem::OnServerConnectionProblem);
    _socketClient->Connect(_api->GetApiAddress() + "/api/ws", {this, [this, accessToken] { AuthSocket(accessToken); }});
}

void ServerSystem::AuthSocket(const std::string& accessToken) {
    _authSecondsLeft = AuthorisationTimeoutSeconds;
    _socketClient->SendMessage(ToJson(SocketAuthMessage{.payload = {accessToken}}));
}

// By the unscaled time, which also runs during a pause.
void ServerSystem::Tick() {
    // No value means that no confirmation is awaited. After a timeout CloseConnection clears the
    // value, so the problem is reported once and not again on the next frame.
    if (!_authSecondsLeft)
        return;
    *_authSecondsLeft -= Time::UnscaledDelta();
    if (*_authSecondsLeft <= 0)
        OnServerConnectionProblem("AuthorizationTimeout");
}

void ServerSystem::OnMessageReceived(const std::string& message) {
    // Messages that can't be read and those without an event end in the same log line; an event
    // other than the two below is ignored.
    const std::optional<std::string> event = ReadSocketEvent(message);
    if (!event) {
        LogInfo("msgData do not contains EVENT key");
    } else if (event == "Authorization complete") {
        // Stops the countdown, which would otherwise close a connection that has just been
        // authorised.
        _authSecondsLeft.reset();
        OnAuthSuccess();
    } else if (event == "Authorization from another device") {
        OnAnotherDevice();
    }
}

void ServerSystem::OnAnotherDevice() {
    CloseConnection();
    _gameSystem->PauseGame();
    // The cloud save now belongs to the other device.
    _saves->SetBlockOnQuitSaveLoad();
    _windows->OpenWindow<AnotherDeviceAuthWindow>();
}

void ServerSystem::OnServerConnectionProblem(const std::string& info) {
    CloseConnection();
    _gameSystem->PauseGame();
    // Before anything else runs, even a listener of the log: nothing may be saved or sent from here on.
    StopSaving();
    LogWarning("Server connection problem with reason: [{}]", info);
    OfferRetry();
}

void ServerSystem::CloseConnection() {
    _authSecondsLeft.reset();
    // There is no client until a login has been accepted.
    if (_socketClient)
        _socketClient->CloseConnection();
}

void ServerSystem::ReloadApplication() {
    // Set before the restart, so that nothing which saves while the game shuts down can still
    // upload.
    _saves->SetBlockOnQuitSaveLoad();
    Engine::Current().Restart();
}

void ServerSystem::StopAndOfferRetry() {
    StopSaving();
    OfferRetry();
}

// Two switches are needed: the first ends the periodic save but not explicit ones, and the second
// refuses uploads whoever asks for them.
void ServerSystem::StopSaving() {
    _saves->SetActive(false);
    _saves->SetBlockOnQuitSaveLoad();
}

void ServerSystem::OfferRetry() {
    _windows->OpenWindow<RetryConnectionWindow>();
}

} // namespace tillside
