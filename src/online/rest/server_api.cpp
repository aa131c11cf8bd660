/*
 * Turns each server call into a method, a path and a JSON body, and sends it through the queue of
 * its HTTP method. Calls of one method therefore go out one at a time and in order, while a Get
 * and a Post may be in flight together. Fixed paths pass through Send, and paths with a name in
 * them through SendNamed, which checks the name first. OnInjected must run before any call, as it
 * sets the address and creates the queues.
 */
#include "online/rest/server_api.h"

#include "core/settings/project_settings.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/data/json.h"
#include "engine/net/network.h"
#include "engine/net/url.h"
#include "online/downloads/download_helper.h"
#include "online/rest/request_queue.h"
#include "online/rest/server_records.h"

#include <algorithm>
#include <cmath>

namespace tillside {
namespace {

using enum HttpMethod;

// In this and the records below, the member names become the JSON keys, so renaming a member
// changes what the server receives: 3 milestones travel as {"Milestones":3}.
struct ServerEventIncrementMilestonesData {
    int Milestones = 0;
    RECORD(Milestones)
};

struct ServerEventIncrementPointsData {
    double Points = 0;
    RECORD(Points)
};

struct ServerEventChangeNicknameData {
    std::string nick;
    RECORD(nick)
};

// The snapshot is a list on the wire, though SendExceptionEvent puts exactly one save into it.
struct ExceptionReport {
    std::vector<std::string> snapshot;
    std::string text;
    std::string type;
    RECORD(snapshot, text, type)
};

// Whether a name that came from outside stays one segment of the path that it is put into.
bool IsPathSegment(std::string_view name) {
    // The letter is taken as unsigned, because with a signed char the bytes of non-ASCII UTF-8
    // text would be negative and count as control characters.
    const auto isControl = [](unsigned char letter) { return letter < ' ' || letter == '\x7f'; };
    // For example, "spring_1" passes, while "a/b", "a?b" and "a..b" do not.
    return !name.empty() && name != "." && name.find_first_of("/?#") == name.npos && name.find("..") == name.npos &&
           std::ranges::none_of(name, isControl);
}

// As a coroutine it gives the caller an ordinary error reply, though nothing was queued. The name
// is encoded for the log so that a line break in it can't split the entry.
ServerApi::Reply RefuseName(std::string_view name) {
    const std::string reason = fmt::format("[{}] can't be part of a path", PercentEncode(name));
    LogWarning("Request not sent: {}", reason);
    co_return {.ResultType = ServerRequestResult::Error, .Result = reason};
}

} // namespace

ServerApi::ServerApi() = default;
ServerApi::~ServerApi() = default;

void ServerApi::OnInjected() {
    _apiAddress = _settings->GetApiAddress();
    DownloadHelper::SetBaseStorageUrl(_settings->GetStorageAddress());
    // Enqueue looks its queue up with at(), which throws for a method that isn't in this list.
    for (const HttpMethod method : {Post, Get, Patch, Delete, Put})
        _queues.emplace(method, std::make_unique<RequestQueue>(*_network));
}

ServerApi::Reply ServerApi::Auth(const PostAuthData& authData) {
    HttpRequest request = MakeRequest(Post, "/api/auth/login", ToJson(authData));
    // MakeRequest adds the current token whenever there is one, and a new login must not carry
    // that of an earlier one.
    request.Headers.Remove("Authorization");
    return Enqueue(std::move(request));
}

ServerApi::Reply ServerApi::GetServerTime() {
    return Send(Get, "/api/utils/serverTime");
}

ServerApi::Reply ServerApi::SendVersionCheckRequest(std::string_view version, std::string_view platform) {
    // Encoding matters for a version such as "1.2+5", as a bare "+" in a query is commonly read as
    // a space.
    return Send(Get, fmt::format("/api/me/clients_compatible?platform={}&version={}", PercentEncode(platform),
                                 PercentEncode(version)));
}

ServerApi::Reply ServerApi::RequestChangeNickname(std::string nickname) {
    return Send(Put, "/api/me", ToJson(ServerEventChangeNicknameData{std::move(nickname)}));
}

ServerApi::Reply ServerApi::SendExceptionEvent(const ExceptionData& exceptionData) {
    const ExceptionReport report{{exceptionData.SaveJson}, exceptionData.Text, EnumName(exceptionData.Type)};
    return Send(Post, "/api/exceptions", ToJson(report));
}

ServerApi::Reply ServerApi::SendMainSnapShot(std::string json) {
    return Send(Post, "/api/snapshot", std::move(json));
}

ServerApi::Reply ServerApi::RequestMainSnapShot() {
    return Send(Get, "/api/snapshot?limit=20&page=1");
}

ServerApi::Reply ServerApi::SendEventSnapShot(std::string json, std::string_view eventName) {
    return SendNamed(Post, "/api/snapshot/event/{}", eventName, std::move(json));
}

ServerApi::Reply ServerApi::RequestEventSnapShot(std::string_view eventName) {
    return SendNamed(Get, "/api/snapshot/event/{}", eventName);
}

ServerApi::Reply ServerApi::RequestRemoteParamValue(std::string_view remoteParam) {
    return SendNamed(Get, "/api/me/params/{}", remoteParam);
}

ServerApi::Reply ServerApi::SendRemoteParamChange(std::string remoteParam, double value) {
    // Rounds down, not to the nearest: 2.9 goes out as 2, and -0.5 as -1.
    return Send(Post, "/api/me/params", ToJson(RemoteParamData{std::move(remoteParam), ToInt(std::floor(value))}));
}

ServerApi::Reply ServerApi::RequestTemporaryOffers() {
    return Send(Get, "/api/temporary_contents?page=1&limit=100");
}

ServerApi::Reply ServerApi::RequestMailsList(bool readFlag, bool claimFlag) {
    std::string path = "/api/emails";
    if (readFlag)
        path += "?read=true";
    // Whichever parameter comes first takes the "?": both flags give
    // "?read=true&got_rewards=true", the second alone "?got_rewards=true". A false flag is left
    // out, not sent as false.
    if (claimFlag)
        path += readFlag ? "&got_rewards=true" : "?got_rewards=true";
    return Send(Get, path);
}

ServerApi::Reply ServerApi::RequestSetMailRead(int mailId) {
    return Send(Patch, fmt::format("/api/emails/{0}", mailId));
}

ServerApi::Reply ServerApi::RequestSetMailRewardObtained(int mailId) {
    // Being a Get, it waits in line with the reads, and has no fixed order relative to
    // RequestSetMailRead, which is a Patch.
    return Send(Get, fmt::format("/api/emails/{0}/rewards", mailId));
}

ServerApi::Reply ServerApi::RequestMailDelete(int mailId) {
    return Send(Delete, fmt::format("/api/emails/{0}", mailId));
}

ServerApi::Reply ServerApi::RequestEvents() {
    return Send(Get, "/api/events");
}

ServerApi::Reply ServerApi::RequestEnteredEvents() {
    return Send(Get, "/api/events/entered");
}

ServerApi::Reply ServerApi::RequestEventsRewards() {
    return Send(Get, "/api/events/rewards");
}

ServerApi::Reply ServerApi::JoinToEvent(std::string_view eventName) {
    return SendNamed(Post, "/api/events/{}/rooms", eventName);
}

ServerApi::Reply ServerApi::IncrementEventMilestones(std::string_view eventName, uint8_t milestones) {
    return SendNamed(Patch, "/api/events/{}/rooms/milestones", eventName,
                     ToJson(ServerEventIncrementMilestonesData{milestones}));
}

ServerApi::Reply ServerApi::IncrementEventPoints(std::string_view eventName, double points) {
    // Each call is rounded down by itself: 12.7 goes out as 12, and 0.6 sent twice as 0 both
    // times.
    return SendNamed(Patch, "/api/events/{}/rooms/points", eventName,
                     ToJson(ServerEventIncrementPointsData{std::floor(points)}));
}

ServerApi::Reply ServerApi::RequestLeaderboard(std::string_view eventName) {
    return SendNamed(Get, "/api/events/{}/rooms", eventName);
}

ServerApi::Reply ServerApi::RequestClaimEventRewards(std::string_view eventName) {
    return SendNamed(Post, "/api/events/{}/rewards", eventName);
}

HttpRequest ServerApi::MakeRequest(HttpMethod method, std::string_view path, std::string body) const {
    HttpRequest request{.Method = method, .Url = _apiAddress + std::string(path), .Body = std::move(body)};
    // The token is read when the request is built, so one that waits in a queue keeps the token of
    // that moment.
    if (!_accessToken.empty())
        request.Headers.Set("Authorization", "Bearer " + _accessToken);
    // Get and Delete requests are sent without a body here, so they need no content type.
    if (method == Post || method == Patch || method == Put)
        request.Headers.Set("Content-Type", "application/json");
    return request;
}

ServerApi::Reply ServerApi::Enqueue(HttpRequest request) {
    RequestQueue& queue = *_queues.at(request.Method);
    return queue.Enqueue(std::move(request));
}

ServerApi::Reply ServerApi::Send(HttpMethod method, std::string_view path, std::string body) {
    return Enqueue(MakeRequest(method, path, std::move(body)));
}

ServerApi::Reply ServerApi::SendNamed(HttpMethod method, std::string_view path, std::string_view name,
                                      std::string body) {
    // Checked before encoding, because percent-encoding leaves dots alone and ".." would still
    // climb the path.
    if (!IsPathSegment(name))
        return RefuseName(name);
    // The path is a parameter, so fmt can't check it at compile time and needs fmt::runtime. It
    // must hold a single "{}": "/api/events/{}/rooms" with "spring 1" becomes
    // "/api/events/spring%201/rooms".
    return Send(method, fmt::format(fmt::runtime(path), PercentEncode(name)), std::move(body));
}

} // namespace tillside
