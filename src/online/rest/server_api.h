#pragma once

#include "engine/base/task.h"
#include "engine/container/inject.h"
#include "engine/net/http.h"
#include "online/rest/server_request_result.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace tillside {

class INetwork;
class RequestQueue;
struct ExceptionData;
struct PostAuthData;
struct ProjectSettings;

// The routes of the game server, with one request in flight per HTTP method. A request goes out whether or not its
// reply is awaited, and whatever the setting `Server` says; most callers want ServerSystem, which minds that setting.
class ServerApi final : public Object {
public:
    using Reply = Task<ServerRequestResultData>;

    ServerApi();
    ~ServerApi() override;

    // The origin, without a trailing slash.
    const std::string& GetApiAddress() const { return _apiAddress; }
    // Requests made from now on carry this token.
    void SetAccessToken(std::string accessToken) { _accessToken = std::move(accessToken); }

    // Start-up and the account.
    Reply Auth(const PostAuthData& authData);
    Reply GetServerTime();
    Reply SendVersionCheckRequest(std::string_view version, std::string_view platform);
    Reply RequestChangeNickname(std::string nickname);
    Reply SendExceptionEvent(const ExceptionData& exceptionData);

    // Cloud saves.
    Reply SendMainSnapShot(std::string json);
    Reply RequestMainSnapShot();
    Reply SendEventSnapShot(std::string json, std::string_view eventName);
    Reply RequestEventSnapShot(std::string_view eventName);

    // Numbers that the server keeps, and its offers. A change is signed, and rounded down.
    Reply RequestRemoteParamValue(std::string_view remoteParam);
    Reply SendRemoteParamChange(std::string remoteParam, double value);
    Reply RequestTemporaryOffers();

    // Mail. The flags ask for only the mails that were read, or whose rewards were taken.
    Reply RequestMailsList(bool readFlag = false, bool claimFlag = false);
    Reply RequestSetMailRead(int mailId);
    Reply RequestSetMailRewardObtained(int mailId);
    Reply RequestMailDelete(int mailId);

    // Live events. A name that can't stand in a path gives Error, and nothing is sent.
    Reply RequestEvents();
    Reply RequestEnteredEvents();
    Reply RequestEventsRewards();
    Reply JoinToEvent(std::string_view eventName);
    Reply IncrementEventMilestones(std::string_view eventName, uint8_t milestones);
    Reply IncrementEventPoints(std::string_view eventName, double points);
    Reply RequestLeaderboard(std::string_view eventName);
    Reply RequestClaimEventRewards(std::string_view eventName);

private:
    void OnInjected() override;

    HttpRequest MakeRequest(HttpMethod method, std::string_view path, std::string body) const;
    Reply Enqueue(HttpRequest request);
    Reply Send(HttpMethod method, std::string_view path, std::string body = {});
    // The same, with `name` in place of the "{}" in `path`.
    Reply SendNamed(HttpMethod method, std::string_view path, std::string_view name, std::string body = {});

    Inject<INetwork> _network{this};
    Inject<ProjectSettings> _settings{this};
    std::string _apiAddress;
    std::string _accessToken;
    std::map<HttpMethod, std::unique_ptr<RequestQueue>> _queues;
};

} // namespace tillside
