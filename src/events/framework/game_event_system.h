#pragma once

#include "core/lifecycle/lifecycle.h"
#include "core/loading/loader_state.h"
#include "engine/base/task.h"
#include "engine/container/inject.h"
#include "events/framework/game_event_wrapper.h"

#include <memory>
#include <set>

namespace tillside {

class EventClaimJournal;
class EventCollectRewardSystem;
class GameBalanceConfigs;
class GameFlags;
class GameSystem;
class ISaveSystem;
class LevelSystem;
class LevelViewConfig;
class LoadingSystem;
class ServerSystem;
class WindowsSystem;
struct LevelPolicy;

// The live events that the game knows, as the server schedules them: which one is current, where each stands for the
// player, and the ways in and out of an event's level. Every kind of level has one.
class GameEventSystem final : public IInitGameLogic, public IInitSceneObjects, public ITickableSystem {
public:
    GameEventSystem();
    ~GameEventSystem() override;

    Event<> OnServerDataLoadingStart;
    Event<> OnServerDataLoadingFinish;
    // A schedule has chosen the current event.
    Event<> OnStatusChanged;
    Event<bool> OnRewardsCollected;
    Event<> OnChangedMilestoneId;
    // At the very end of every fetch, once the statuses are set.
    Event<> OnEventsInit;

    // The current event: the one that the level plays or offers. Null when there is none.
    GameEventWrapper* CurrentEvent() const { return _current; }
    int EventId() const { return _current ? _current->EventId() : 0; }
    int MilestoneId() const { return _current ? _current->MilestoneId() : 0; }
    EventStatus GetEventStatus() const { return _current ? _current->GetStatus() : EventStatus::EventFinished; }
    const std::vector<EventRewardConfig>& Rewards() const;

    // Finding events, null for none.
    GameEventWrapper* GetEventWrapper(int id) const;
    GameEventWrapper* GetEventWrapper(std::string_view name) const;
    // A running event before a future one, the one that starts first, and the first of the list when all are over.
    // Null only when the game knows no event.
    GameEventWrapper* GetActualEvent() const;
    // An ended event whose rewards wait, or else the actual one.
    GameEventWrapper* GetEventWrapperToDisplay() const;

    // Asks the server for the schedule, the entered events and the results, and sets every status from them. A fetch
    // asked for while one runs is dropped.
    Task<> GetEventsDataFromServerAsync();

    // Entering and leaving an event's level. An event without a level row is refused and logged.
    void GoToEventScene(int eventId);
    void LeaveFromEvent();
    // Claims an ended event's rewards from the server, and grants them once it agrees. A claim whose answer was lost is
    // sent again after a fetch in which the server no longer offers that result, and paid on its confirmation.
    Task<> CollectRewards(int eventId);
    // One more milestone of the current event is reached.
    void OnMilestoneProgressComplete();

    void InitGameLogic() override;
    void InitSceneObjects() override;
    void Tick(float deltaTime) override;

private:
    void UnlockEvents();
    void ApplySchedule(const ServerEventsData& reply);
    void ApplyEntered(const ServerEnteredEventsData& reply);
    void ApplyResults(const ServerEventsRewardData& reply);
    void OnEventStatusChanged(int eventId, EventStatus status);
    void OnRewardsResult(GameEventWrapper& wrapper, bool success);
    // The journal holds the claim. True when the server confirmed it, and its rewards are then paid.
    Task<bool> SendClaim(std::string eventName);
    void SettleLostClaims(const std::vector<ServerEventRewardData>& offered);
    Task<> SettleLostClaim(std::string eventName);
    bool PlaysEvent() const;
    // An event is over with milestones reached, and the server doesn't report its result yet.
    bool AwaitsResult() const;
    void AskAgainForResults();

    Inject<GameFlags> _flags{this};
    Inject<LevelSystem> _levels{this};
    Inject<GameSystem> _game{this};
    Inject<LoadingSystem> _loading{this};
    Inject<GameBalanceConfigs> _balance{this};
    Inject<ServerSystem> _server{this};
    Inject<ISaveSystem> _saves{this};
    Inject<LevelPolicy> _policy{this};
    InjectOptional<LevelViewConfig> _view{this};
    Inject<EventCollectRewardSystem> _collector{this};
    Inject<EventClaimJournal> _journal{this};
    Inject<WindowsSystem> _windows{this};

    std::vector<std::unique_ptr<GameEventWrapper>> _events;
    GameEventWrapper* _current = nullptr;
    std::string _eventName;
    bool _fetching = false;
    // The server reports a result a moment after the end, so a fetch at the end may come too early; it is asked again a
    // few times.
    float _resultsRetryIn = 0;
    int _resultsRetriesLeft;
    // Events whose claim awaits its answer: one at a time each, so that two confirmations can't meet.
    std::set<std::string, std::less<>> _claiming;
    // The loading chain reads them after this call returns.
    EventLoadingParams _loadingParams;
};

} // namespace tillside
