// The calls that the game's systems make through ServerSystem.

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/data/json.h"
#include "engine/net/http.h"
#include "online/platform/auth_system.h"
#include "online/rest/server_api.h"
#include "online/server/halt.h"
#include "online/server/server_system.h"

namespace tillside {
namespace {

// A reply without a value must not pass for a balance of 0.
struct RemoteParamReply {
    // Compared with nothing in ReadRemoteParam: the caller is handed the name as the server
    // spelled it.
    std::string name;
    // Left empty by a failed or unreadable reply, which lets ReadRemoteParam tell such a reply
    // from a true value of 0.
    std::optional<int> value;
    RECORD(name, value)
};

// The words of a refusal, `{"code": "..."}`.
struct RefusalReply {
    std::string code;
    RECORD(code)
};

// A claim whose first answer was lost is refused as already claimed when it is sent again: the server holds it as
// done, and nothing has been granted for it yet, since only an answer that came grants.
bool IsClaimAlreadyHeld(const ServerRequestResultData& reply) {
    // Only a conflict, 409, can mean an earlier claim, so the text of other refusals isn't parsed.
    if (reply.Status != HttpStatus::Conflict)
        return false;
    // A refusal whose text isn't the expected JSON counts as an ordinary refusal; the error must
    // not reach the caller of ClaimEventRewards.
    try {
        return FromJson<RefusalReply>(reply.Text).code == "already claimed";
    } catch (const Error&) {
        return false;
    }
}

// An empty record unless the reply succeeded and can be read.
template <class T>
T ReadReply(std::string_view request, const ServerRequestResultData& reply) {
    // Parsing is the part that can throw, and the calls of ServerSystem promise not to. The price
    // is that a caller can't tell a failed request from a record that is really empty; only the
    // log tells an unreadable one.
    try {
        return reply.Succeeded() ? FromJson<T>(reply.Result) : T();
    } catch (const Error& error) {
        LogError("{} ERROR: {}", request, error.what());
        return {};
    }
}

// A refusal keeps its status: 409 is at least 400, so WasRefused is true and the caller knows that
// nothing changed. With no answer the status is 0, WasRefused is false, and the change may have
// been made.
RemoteParamRequestResult ReadRemoteParam(const ServerRequestResultData& reply) {
    const auto param = ReadReply<RemoteParamReply>("RemoteParam", reply);
    if (!param.value)
        return {.Status = reply.Status};
    return {ServerRequestResult::Success, param.name, static_cast<double>(*param.value)};
}

// Logs a failure in one place for the mail calls and passes the outcome on.
bool CheckMailReply(const ServerRequestResultData& reply) {
    if (!reply.Succeeded())
        LogWarning("Mails request failed with ERROR [{}]", reply.Result);
    return reply.Succeeded();
}

} // namespace

Task<bool> ServerSystem::ChangeNickname(std::string nickname) {
    const ServerRequestResultData reply = co_await _api->RequestChangeNickname(nickname);
    if (!reply.Succeeded()) {
        LogWarning("Change nickname request failed with ERROR [{}]", reply.Result);
        co_return false;
    }
    // The local name follows the server's, so a refused name never shows up in the game. The
    // string is moved only now, after the request has used it.
    _authSystem->ChangeNickname(std::move(nickname));
    co_return true;
}

Task<std::string> ServerSystem::RequestCloudMainSaveJson() {
    if (!IsServerOn())
        co_return "";
    // The wait must come before the request is made: see FinishUploads.
    co_await FinishUploads();
    co_return co_await TakeSaveOrStop(co_await _api->RequestMainSnapShot());
}

// The name is taken by value because a coroutine outlives the call: a reference to the caller's
// string could dangle after the first co_await.
Task<std::string> ServerSystem::RequestCloudEventSaveJson(std::string eventName) {
    if (!IsServerOn())
        co_return "";
    co_await FinishUploads();
    ServerRequestResultData reply = co_await _api->RequestEventSnapShot(eventName);
    // Checked before TakeSaveOrStop, which would treat the missing save as a failure and stop the
    // run. The main save has no such exception.
    if (reply.Status == HttpStatus::NotFound)
        co_return "";
    co_return co_await TakeSaveOrStop(std::move(reply));
}

// Uploads and downloads travel in different queues, and a download that overtook one would restore an older save.
Task<> ServerSystem::FinishUploads() {
    // Awaits a copy of the handle, since another upload may replace _lastUpload during the wait.
    // An upload that failed also ends the wait; its result isn't looked at.
    if (const std::optional<Task<ServerRequestResultData>> upload = _lastUpload)
        co_await *upload;
}

Task<std::string> ServerSystem::TakeSaveOrStop(ServerRequestResultData reply) {
    if (!reply.Succeeded()) {
        LogWarning("Json request failed with ERROR [{}]", reply.Result);
        StopAndOfferRetry();
        // The awaiting caller stays suspended here, so the line below is reached only with a reply
        // that succeeded.
        co_await Halt();
    }
    co_return std::move(reply.Result);
}

void ServerSystem::LoadJsonToCloud(std::string json, bool forceLoad) {
    // The task is dropped, but the upload goes on, and IsUploading and FinishUploads still see it
    // through _lastUpload.
    if (IsServerOn() || forceLoad)
        LoadToServer(std::move(json));
}

void ServerSystem::LoadMainSaveJsonToCloud(std::string json, bool forceLoad) {
    LoadJsonToCloud(std::move(json), forceLoad);
}

// Event saves and main saves share _lastUpload, so a download of either kind waits for the newest
// upload of both.
void ServerSystem::LoadEventSaveJsonToCloud(std::string json, const std::string& eventName, bool forceLoad) {
    if (IsServerOn() || forceLoad)
        _lastUpload = _api->SendEventSnapShot(std::move(json), eventName);
}

// Not a coroutine itself: the upload is handed over and _lastUpload is set during the call,
// whether or not the caller awaits the task.
Task<> ServerSystem::LoadToServer(std::string json) {
    _lastUpload = _api->SendMainSnapShot(std::move(json));
    return FinishUploads();
}

Task<RemoteParamRequestResult> ServerSystem::GetRemoteParamValue(std::string paramName) {
    if (!IsServerOn())
        co_return {ServerRequestResult::Error, paramName};
    // Reads and changes travel in different queues, and a read that crossed a change would tell the total before it.
    while (true) {
        // With the count at 3 before the read and 4 after it, a change was asked for meanwhile, so
        // the answer may lack it: the loop awaits that change and reads again. A failed read is
        // returned at once.
        const int changesBefore = _paramChangeCount;
        // A copy, since ChangeRemoteParamValue may replace the handle during the wait.
        if (const std::optional<Task<ServerRequestResultData>> change = _lastParamChange)
            co_await *change;
        const RemoteParamRequestResult answer = ReadRemoteParam(co_await _api->RequestRemoteParamValue(paramName));
        if (!answer.Succeeded() || _paramChangeCount == changesBefore)
            co_return answer;
    }
}

Task<RemoteParamRequestResult> ServerSystem::ChangeRemoteParamValue(std::string paramName, double changeValue) {
    if (!IsServerOn())
        co_return {ServerRequestResult::Success, paramName};
    const Task<ServerRequestResultData> change = _api->SendRemoteParamChange(paramName, changeValue);
    // The handle and the count are both updated before the first co_await, so a read that starts
    // or finishes while this change is under way notices it. A change that fails counts too.
    _lastParamChange = change;
    ++_paramChangeCount;
    co_return ReadRemoteParam(co_await change);
}

// With `Server` off the result holds a text; nullopt is kept for a request that failed.
Task<std::optional<std::string>> ServerSystem::RequestMailsList(bool readFlag, bool claimFlag) {
    if (!IsServerOn())
        co_return "";
    const ServerRequestResultData reply = co_await _api->RequestMailsList(readFlag, claimFlag);
    co_return CheckMailReply(reply) ? std::optional(reply.Result) : std::nullopt;
}

Task<bool> ServerSystem::RequestMailRewardsObtain(int mailId) {
    if (!IsServerOn())
        co_return false;
    // False also covers an answer that never came, so it doesn't prove that the server left the
    // mail untouched.
    co_return CheckMailReply(co_await _api->RequestSetMailRewardObtained(mailId));
}

// Sent without waiting: the outcome is neither awaited nor reported to the caller.
void ServerSystem::RequestSetMailReadFlag(int mailId) {
    _api->RequestSetMailRead(mailId);
}

void ServerSystem::RequestMailDelete(int mailId) {
    _api->RequestMailDelete(mailId);
}

Task<ServerEventsData> ServerSystem::GetEvents() {
    if (!IsServerOn())
        co_return {};
    co_return ReadReply<ServerEventsData>("RequestEvents", co_await _api->RequestEvents());
}

Task<ServerEnteredEventsData> ServerSystem::GetEnteredEvents() {
    if (!IsServerOn())
        co_return {};
    co_return ReadReply<ServerEnteredEventsData>("RequestEnteredEvents", co_await _api->RequestEnteredEvents());
}

Task<ServerEventsRewardData> ServerSystem::GetEventsRewards() {
    if (!IsServerOn())
        co_return {};
    co_return ReadReply<ServerEventsRewardData>("RequestEventsRewards", co_await _api->RequestEventsRewards());
}

Task<ServerLeaderboardData> ServerSystem::GetLeaderboard(std::string eventName) {
    if (!IsServerOn())
        co_return {};
    co_return ReadReply<ServerLeaderboardData>("RequestLeaderboard", co_await _api->RequestLeaderboard(eventName));
}

void ServerSystem::JoinToEvent(const std::string& eventName) {
    _api->JoinToEvent(eventName);
}

void ServerSystem::RequestIncrementEventMilestones(const std::string& eventName, uint8_t milestones) {
    _api->IncrementEventMilestones(eventName, milestones);
}

// With `Server` off this counts as done, unlike RequestMailRewardsObtain, which then gives false.
Task<bool> ServerSystem::RequestIncrementEventPoints(std::string eventName, double points) {
    if (!IsServerOn())
        co_return true;
    co_return (co_await _api->IncrementEventPoints(eventName, points)).Succeeded();
}

Task<bool> ServerSystem::ClaimEventRewards(std::string eventName) {
    if (!IsServerOn())
        co_return true;
    const ServerRequestResultData reply = co_await _api->RequestClaimEventRewards(eventName);
    // Must be asked before Succeeded: the repeated claim arrives as a refusal, and giving false
    // for it would withhold the rewards for good. A 409 with another code still ends as false.
    if (IsClaimAlreadyHeld(reply)) {
        LogWarning("The claim of event {} was already made; its rewards are granted now", eventName);
        co_return true;
    }
    co_return reply.Succeeded();
}

} // namespace tillside
