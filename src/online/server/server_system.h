#pragma once

#include "engine/base/event.h"
#include "engine/base/task.h"
#include "engine/container/inject.h"
#include "engine/net/http.h"
#include "online/rest/server_records.h"
#include "online/rest/server_request_result.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace tillside {

class GameSystem;
class IAuthSystem;
class INetwork;
class ISaveSystem;
class ServerApi;
class SocketClient;
class WindowsSystem;
struct AuthResult;
struct ProjectSettings;

// The names of the numbers that the server keeps for a player.
namespace RemoteParams {
inline constexpr const char* Hard = "hard";
inline constexpr const char* Prestige = "prestige";
inline constexpr const char* ChainOffers = "chain_offers";
} // namespace RemoteParams

struct RemoteParamRequestResult {
    ServerRequestResult Result = ServerRequestResult::Error;
    std::string ParamName = {};
    // As the server now holds it.
    double Value = 0;
    // Of a failed request; 0 when no answer came.
    int Status = 0;

    bool Succeeded() const { return Result == ServerRequestResult::Success; }
    // The server has said no. After any other failure, a change may or may not have been made.
    bool WasRefused() const { return Status >= HttpStatus::BadRequest; }
};

// The game's connection to its server: the login, the ways in which it can end, and the calls that systems make.
// No call throws. With the setting `Server` off, those that have a result give it before they return.
class ServerSystem final : public Object {
public:
    // The socket has confirmed the login; again after every reconnect.
    Event<> OnAuthSuccess;

    ServerSystem();
    ~ServerSystem() override;

    // Logging in: with the platform's result, or by the older way that names the device.
    void SetAuthData(const AuthResult& authResult);
    Task<> LegacyAuth();
    const std::string& ServerNumericId() const { return _serverNumericId; }
    // False when the server refused the name, which then stays as it was.
    Task<bool> ChangeNickname(std::string nickname);

    // Every frame, also while paused or loading.
    void Tick();

    // Ending the run.
    void CloseConnection();
    void ReloadApplication();
    // Stops saving and leaves the player a window whose button restarts the game.
    void StopAndOfferRetry();

    // Cloud saves. A download that fails stops the run and never completes, so that nobody takes it for a new player.
    Task<std::string> RequestCloudMainSaveJson();
    // Empty when the event has no save yet.
    Task<std::string> RequestCloudEventSaveJson(std::string eventName);
    // `forceLoad` uploads even with `Server` off, as LoadToServer always does.
    void LoadJsonToCloud(std::string json, bool forceLoad = false);
    void LoadMainSaveJsonToCloud(std::string json, bool forceLoad = false);
    void LoadEventSaveJsonToCloud(std::string json, const std::string& eventName, bool forceLoad = false);
    Task<> LoadToServer(std::string json);
    bool IsUploading() const { return _lastUpload && !_lastUpload->IsDone(); }

    // Numbers that the server keeps. With `Server` off, reading fails and changing succeeds, both with 0.
    // A value that is read includes every change asked for before it arrives.
    Task<RemoteParamRequestResult> GetRemoteParamValue(std::string paramName);
    Task<RemoteParamRequestResult> ChangeRemoteParamValue(std::string paramName, double changeValue);

    // Mail. The list is the server's text; a failed request gives nothing.
    Task<std::optional<std::string>> RequestMailsList(bool readFlag = false, bool claimFlag = false);
    Task<bool> RequestMailRewardsObtain(int mailId);
    void RequestSetMailReadFlag(int mailId);
    void RequestMailDelete(int mailId);

    // Live events. A failed request gives an empty record.
    Task<ServerEventsData> GetEvents();
    Task<ServerEnteredEventsData> GetEnteredEvents();
    Task<ServerEventsRewardData> GetEventsRewards();
    Task<ServerLeaderboardData> GetLeaderboard(std::string eventName);
    void JoinToEvent(const std::string& eventName);
    void RequestIncrementEventMilestones(const std::string& eventName, uint8_t milestones);
    Task<bool> RequestIncrementEventPoints(std::string eventName, double points);
    Task<bool> ClaimEventRewards(std::string eventName);

private:
    bool IsServerOn() const;

    void OnLegacyAuthFinished(const ServerRequestResultData& reply);
    void OnLegacyAuthRefused(const ServerRequestResultData& reply);
    void ShowUserBlocked();

    void InitSocketClient(const std::string& accessToken);
    void AuthSocket(const std::string& accessToken);
    void OnMessageReceived(const std::string& message);
    void OnAnotherDevice();
    void OnServerConnectionProblem(const std::string& info);
    // The periodic save and every upload, until the restart.
    void StopSaving();
    void OfferRetry();

    Task<> FinishUploads();
    Task<std::string> TakeSaveOrStop(ServerRequestResultData reply);

    Inject<ProjectSettings> _settings{this};
    Inject<INetwork> _network{this};
    Inject<ServerApi> _api{this};
    Inject<IAuthSystem> _authSystem{this};
    Inject<GameSystem> _gameSystem{this};
    Inject<WindowsSystem> _windows{this};
    Inject<ISaveSystem> _saves{this};

    std::string _serverNumericId;
    std::unique_ptr<SocketClient> _socketClient;
    // Set while the socket's authorisation is unanswered.
    std::optional<float> _authSecondsLeft;
    std::optional<Task<ServerRequestResultData>> _lastUpload;
    std::optional<Task<ServerRequestResultData>> _lastParamChange;
    int _paramChangeCount = 0;
};

} // namespace tillside
