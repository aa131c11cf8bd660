/*
 * Keeps the events' wrappers in step with the server and pays out their claims. InitGameLogic
 * builds the wrappers, and InitSceneObjects starts the first fetch of schedule, milestones and
 * results; status changes, retries and claims start later ones. _fetching allows one fetch at a
 * time and mutes the status changes that it causes itself. A claim is journaled before its request
 * and paid once confirmed, and one that was left open is looked at again after a fetch that brings
 * the results on offer.
 */
#include "events/framework/game_event_system.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/loading/level_policy.h"
#include "core/loading/level_system.h"
#include "core/loading/loading_system.h"
#include "core/state/game_flags.h"
#include "core/state/game_system.h"
#include "engine/base/log.h"
#include "events/framework/event_claim_journal.h"
#include "events/framework/event_collect_reward_system.h"
#include "online/saves/save_system.h"
#include "online/server/server_system.h"
#include "screens/ports/event_window.h"
#include "ui/windows/windows_system.h"
#include "world/map/camera/level_view_config.h"

#include <algorithm>

namespace tillside {

class WaitingWindow;

namespace {

// Twelve retries five seconds apart give the server about a minute, beside the time of the
// requests, to offer the result of an ended event.
constexpr float ResultsRetrySeconds = 5;
constexpr int ResultsRetries = 12;

} // namespace

GameEventSystem::GameEventSystem() : _resultsRetriesLeft(ResultsRetries) {}
GameEventSystem::~GameEventSystem() = default;

const std::vector<EventRewardConfig>& GameEventSystem::Rewards() const {
    // Static because a reference to it is returned, which has to outlive the call.
    static const std::vector<EventRewardConfig> none;
    return _current ? _current->GetRewards() : none;
}

GameEventWrapper* GameEventSystem::GetEventWrapper(int id) const {
    for (const auto& wrapper : _events) {
        if (wrapper->EventId() == id)
            return wrapper.get();
    }
    return nullptr;
}

GameEventWrapper* GameEventSystem::GetEventWrapper(std::string_view name) const {
    for (const auto& wrapper : _events) {
        if (wrapper->EventName() == name)
            return wrapper.get();
    }
    return nullptr;
}

GameEventWrapper* GameEventSystem::GetActualEvent() const {
    return ChooseActualEvent(_events);
}

GameEventWrapper* GameEventSystem::GetEventWrapperToDisplay() const {
    return ChooseEventToDisplay(_events);
}

void GameEventSystem::InitGameLogic() {
    for (const EventData& row : _balance->MainGame().EventsData) {
        const GameEventBalanceBase* balance =
            _balance->Get<GameEventBalanceBase>([&](const GameEventBalanceBase& event) { return event.Id == row.Id; });
        if (!balance) {
            LogError("Event balance with id [{0}] not found", row.Id);
            continue;
        }
        // Held by pointer, so wrappers keep their address while the list grows, and _current and
        // other borrowed pointers stay good.
        auto& wrapper = _events.emplace_back(std::make_unique<GameEventWrapper>(*balance));
        wrapper->OnChangeStatus.Add(this, &GameEventSystem::OnEventStatusChanged);
    }
}

void GameEventSystem::InitSceneObjects() {
    UnlockEvents();
    // Not awaited: whoever needs the server's data listens for OnEventsInit.
    GetEventsDataFromServerAsync();
}

void GameEventSystem::Tick(float deltaTime) {
    // A fetch holds up both the retry countdown and the wrappers' own ticks.
    if (_fetching)
        return;
    // Zero or less means that no retry is set, so reaching zero asks just once. From 0.01, a tick
    // of 0.02 leaves -0.01 and fetches; later ticks pass over it until AskAgainForResults sets it
    // anew.
    if (_resultsRetryIn > 0 && (_resultsRetryIn -= deltaTime) <= 0)
        GetEventsDataFromServerAsync();
    // By index: a status change may start a fetch, which leaves the list as it is.
    for (size_t index = 0; index < _events.size(); ++index)
        _events[index]->Tick(deltaTime);
}

void GameEventSystem::UnlockEvents() {
    if (!_flags->Has(GameFlag::GameEventAvailable) && _levels->GetLevelId() >= _balance->MainGame().EventsOpenedLevel)
        _flags->Set(GameFlag::GameEventAvailable, FlagScope::Global);
}

Task<> GameEventSystem::GetEventsDataFromServerAsync() {
    if (_fetching)
        co_return;
    // Raised before any event or reply, since those may change a status, and OnEventStatusChanged
    // would otherwise start a fetch inside this one.
    _fetching = true;
    OnServerDataLoadingStart();
    // The results that the server offers, when it could say.
    std::optional<std::vector<ServerEventRewardData>> offered;
    try {
        Task<ServerEventsData> schedule = _server->GetEvents();
        Task<ServerEnteredEventsData> entered = _server->GetEnteredEvents();
        Task<ServerEventsRewardData> results = _server->GetEventsRewards();
        // The replies are applied one by one, so an error keeps what came before it. If the
        // entered events fail, the new schedule stays and the results are not applied.
        ApplySchedule(co_await schedule);
        ApplyEntered(co_await entered);
        ServerEventsRewardData reply = co_await results;
        ApplyResults(reply);
        // Stays unset when the reply failed or had no list. That must not look like an empty list,
        // because SettleLostClaims reads a missing name as a claim that the server took.
        offered = std::move(reply.data);
    } catch (const std::exception& failure) {
        LogWarning("GetEventsDataFromServerAsync error: {}", failure.what());
    }
    // Done after a failed fetch as well, since statuses may have moved with time alone.
    for (size_t index = 0; index < _events.size(); ++index)
        _events[index]->UpdateEventStatus();
    OnServerDataLoadingFinish();
    OnEventsInit();
    // Lowered only after the listeners have run, so a status they change starts no second fetch.
    // It has to be down before the lost claims are settled, as a settled one fetches again.
    _fetching = false;
    AskAgainForResults();
    if (offered)
        SettleLostClaims(*offered);
}

bool GameEventSystem::AwaitsResult() const {
    return std::ranges::any_of(_events, [](const auto& event) {
        // The event is over and the player reached a milestone in it, yet no result has arrived.
        return event->HasSchedule() && event->GetTimeToEventEnd() <= 0 && event->MilestoneId() > 0 &&
               !event->GetResult();
    });
}

void GameEventSystem::AskAgainForResults() {
    if (PlaysEvent() || !AwaitsResult()) {
        // Nothing is awaited, or an event is being played, so the next wait starts with the full
        // number of retries.
        _resultsRetriesLeft = ResultsRetries;
        return;
    }
    // The twelfth retry finds 0 left and sets no timer. Fetches started for other reasons still go
    // on.
    if (_resultsRetriesLeft > 0) {
        --_resultsRetriesLeft;
        _resultsRetryIn = ResultsRetrySeconds;
    }
}

void GameEventSystem::ApplySchedule(const ServerEventsData& reply) {
    if (!reply.data || reply.data->empty()) {
        LogWarning("Events is not exist");
        return;
    }
    for (const ServerEventData& entry : *reply.data) {
        if (GameEventWrapper* wrapper = GetEventWrapper(entry.name))
            wrapper->SetEventData(entry);
    }
    // In an event's level the current event is the one the level belongs to, even if the schedule
    // would now choose another.
    if (PlaysEvent()) {
        _eventName = _view ? _view->GetLevelName() : std::string();
        _current = GetEventWrapper(_eventName);
    } else {
        _current = GetActualEvent();
    }
    OnStatusChanged();
}

void GameEventSystem::ApplyEntered(const ServerEnteredEventsData& reply) {
    if (!reply.data || reply.data->empty()) {
        LogWarning("Entered events not found");
        return;
    }
    for (const ServerEnteredEventData& entry : *reply.data) {
        if (GameEventWrapper* wrapper = GetEventWrapper(entry.name))
            wrapper->SetMilestones(entry.milestones);
    }
}

void GameEventSystem::ApplyResults(const ServerEventsRewardData& reply) {
    if (!reply.data)
        return;
    for (const ServerEventRewardData& entry : *reply.data) {
        if (GameEventWrapper* wrapper = GetEventWrapper(entry.event_name))
            wrapper->SetEventRewardData(entry);
    }
}

bool GameEventSystem::PlaysEvent() const {
    return _policy->PlaysLiveEvent;
}

void GameEventSystem::OnEventStatusChanged(int eventId, EventStatus /*status*/) {
    if (_fetching)
        return;
    if (PlaysEvent() && _current) {
        // Another event's change doesn't concern the level being played, and starts no fetch
        // either.
        if (eventId != _current->EventId())
            return;
        // From here EventMilestoneProgressSystem sends no more points. The event window opens
        // after the others are closed, or it would go with them.
        _flags->Set(GameFlag::GameEventFinished);
        _windows->CloseAllWindows();
        _windows->OpenWindow<EventWindow>({eventId});
    }
    GetEventsDataFromServerAsync();
}

void GameEventSystem::GoToEventScene(int eventId) {
    GameEventWrapper* wrapper = GetEventWrapper(eventId);
    if (!wrapper || wrapper->Balance().Type == EventType::None)
        return;
    const GameEventBalanceBase& balance = wrapper->Balance();
    const auto& levels = _balance->MainGame().LevelConfigs;
    // Checked before the server is told and the game is paused, so a missing row leaves the player
    // where they are.
    if (std::ranges::none_of(levels, [&](const LevelConfig& level) { return level.SceneName == balance.SceneName; })) {
        LogError("Event {0} has no level row for its scene {1}", balance.Id, balance.SceneName);
        return;
    }
    _server->JoinToEvent(balance.Name);
    _game->PauseGame();
    _loadingParams = {.EventId = balance.Id, .EventName = balance.Name, .SceneName = balance.SceneName};
    _loading->LoadEventScene(_loadingParams);
}

void GameEventSystem::LeaveFromEvent() {
    _saves->SaveToCloud();
    _game->PauseGame();
    _loading->LeaveEvent();
}

Task<> GameEventSystem::CollectRewards(int eventId) {
    GameEventWrapper* wrapper = GetEventWrapper(eventId);
    if (!wrapper)
        co_return;
    // OnRewardsResult closes it again, whether the claim succeeds, fails or was under way already.
    _windows->OpenWindow<WaitingWindow>();
    std::string name = wrapper->EventName();
    bool success = false;
    // A second claim during the first is reported as a failure and writes nothing, so the journal
    // entry of the running one stays as it is.
    if (_claiming.contains(name)) {
        LogWarning("The claim of event {} is under way already", name);
    } else {
        _journal->Write(name, wrapper->GetClaimRewards());
        success = co_await SendClaim(std::move(name));
    }
    // Only a confirmed claim resets the wrapper; after a failure it keeps its result.
    if (success) {
        wrapper->Reset();
        wrapper->AssignStatus();
    }
    wrapper->OnRewardsCollected(*wrapper, success);
    OnRewardsResult(*wrapper, success);
}

// Takes the name by value, so that it lives through the wait. While it is in _claiming, neither
// CollectRewards nor SettleLostClaims sends the same claim again. A confirmed claim that is no
// longer in the journal pays nothing, but still counts as a success.
Task<bool> GameEventSystem::SendClaim(std::string eventName) {
    _claiming.insert(eventName);
    const bool success = co_await _server->ClaimEventRewards(eventName);
    _claiming.erase(eventName);
    // The journal entry stays, and the next list of results on offer decides whether it is dropped
    // or sent again.
    if (!success)
        co_return false;
    // The caller uploads the save, which carries the rewards and the claim's end together.
    if (std::optional<std::vector<Reward>> rewards = _journal->Settle(eventName))
        _collector->CollectRewards(*rewards);
    co_return true;
}

// A claim still written down when no answer is awaited lost its answer. If the server offers its result again, it never
// took the claim, and the player claims it as before; if not, it took it, and says so when asked again.
void GameEventSystem::SettleLostClaims(const std::vector<ServerEventRewardData>& offered) {
    // By name: the journal changes as claims are dropped and settled.
    std::vector<std::string> names;
    for (const EventClaim& claim : _journal->Claims())
        names.push_back(claim.EventName);
    for (std::string& name : names) {
        // Its request is still out, and the answer will deal with the journal entry.
        if (_claiming.contains(name))
            continue;
        // If the journal holds A and B and the server offers only A, A is dropped and B is sent
        // again.
        if (std::ranges::find(offered, name, &ServerEventRewardData::event_name) != offered.end())
            _journal->Drop(name);
        else
            SettleLostClaim(std::move(name));
    }
}

Task<> GameEventSystem::SettleLostClaim(std::string eventName) {
    // Ends without a new fetch, so a claim that keeps failing isn't sent round in a loop.
    if (!co_await SendClaim(eventName))
        co_return;
    LogInfo("The lost claim of event {} is confirmed and paid", eventName);
    // What this level still holds of the result is the one that was claimed.
    if (GameEventWrapper* wrapper = GetEventWrapper(eventName); wrapper && wrapper->GetResult()) {
        wrapper->Reset();
        wrapper->AssignStatus();
    }
    OnRewardsCollected(true);
    // SendClaim has taken the claim out of the journal by now, so this fetch doesn't settle it
    // again.
    GetEventsDataFromServerAsync();
    _saves->SaveToCloud();
}

void GameEventSystem::OnRewardsResult(GameEventWrapper& /*wrapper*/, bool success) {
    OnRewardsCollected(success);
    // Needed after a failure too: the new results show whether the server took the claim, and
    // SettleLostClaims acts on them.
    GetEventsDataFromServerAsync();
    _windows->CloseWindow<WaitingWindow>();
    // Uploads the paid rewards together with the journal that no longer holds the claim.
    _saves->SaveToCloud();
}

void GameEventSystem::OnMilestoneProgressComplete() {
    // The server hears only of a completion that CompleteMilestone accepts. A rise through two
    // milestones calls this twice and so sends two steps of 1.
    if (_current && _current->CompleteMilestone())
        _server->RequestIncrementEventMilestones(_current->EventName(), 1);
    OnChangedMilestoneId();
}

} // namespace tillside
