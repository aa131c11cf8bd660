#pragma once

#include "core/balance/event_balance.h"
#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "events/framework/event_status.h"
#include "online/rest/server_records.h"

#include <memory>
#include <optional>
#include <vector>

namespace tillside {

// The rewards of a leaderboard place: those of the first range that reaches down to it. A place below 1, which the
// server gives a player outside the page it returns, earns nothing.
std::vector<Reward> RewardsForPlace(const std::vector<LeaderboardRewardConfig>& ranges, int place);

// One event that the game knows: its asset, what the server last said of it, and where it stands for the player. The
// game event system feeds it and talks to the server on its behalf.
class GameEventWrapper final : public Object {
public:
    explicit GameEventWrapper(const GameEventBalanceBase& balance) : _balance(balance) {}

    Event<> OnChangedMilestoneId;
    Event<GameEventWrapper&, bool> OnRewardsCollected;
    // Once a second of play.
    Event<> OnTimeUpdate;
    Event<int, EventStatus> OnChangeStatus;

    // The asset.
    const GameEventBalanceBase& Balance() const { return _balance; }
    const std::string& EventName() const { return _balance.Name; }
    int EventId() const { return _balance.Id; }
    const std::vector<EventRewardConfig>& GetRewards() const { return _balance.Rewards; }
    const std::vector<LeaderboardRewardConfig>& GetLeaderboardConfigs() const { return _balance.Leaderboard; }

    // What the server said. A date that isn't "yyyy-MM-ddTHH:mm:ssZ" exactly is the first day of year 1.
    void SetEventData(const ServerEventData& record);
    void SetEventRewardData(const ServerEventRewardData& record);
    void SetMilestones(int value) { _milestoneId = value; }
    bool HasSchedule() const { return _schedule.has_value(); }
    const std::optional<ServerEventRewardData>& GetResult() const { return _result; }
    DateTime StartDateTime() const { return _start; }
    DateTime EndDateTime() const { return _end; }

    // Time. Without a schedule the start is endlessly far and the end is -1.
    double GetTimeToEventStart() const;
    double GetTimeToEventEnd() const;
    bool EventIsRunning() const;

    // Milestones reached, 0 for none.
    int MilestoneId() const { return _milestoneId; }
    // Counts one more reached milestone; false, changing nothing, once all of them are.
    bool CompleteMilestone();

    // The rewards of the place in the server's result, none without one.
    std::vector<Reward> GetRewardsForLeaderboardPosition() const;
    std::vector<Reward> GetRewardsForLeaderboardPosition(int position) const;
    int LeaderboardRewardsCount() const { return _leaderboardRewardsCount; }
    // What a claim grants: every reached milestone's reward, then those of the place.
    std::vector<Reward> GetClaimRewards() const;

    // Status.
    EventStatus GetStatus() const { return _status; }
    // From the server's data alone: a result waits, or the dates tell.
    void AssignStatus();
    // The same, and the count of the place's rewards.
    void UpdateEventStatus();
    void ChangeStatus(EventStatus status);
    // The one-second clock. Whatever is over the second is dropped.
    void Tick(float deltaTime);

    // After a claim the server granted: the result and the milestones go, and so do the listeners of the clock.
    void Reset();

private:
    const GameEventBalanceBase& _balance;
    std::optional<ServerEventData> _schedule;
    std::optional<ServerEventRewardData> _result;
    DateTime _start;
    DateTime _end;
    float _seconds = 0;
    int _milestoneId = 0;
    EventStatus _status = EventStatus::NoEvent;
    int _leaderboardRewardsCount = 0;
};

using GameEventList = std::vector<std::unique_ptr<GameEventWrapper>>;

// Of the events that haven't ended, the one whose start is nearest, counted back for one that runs: so a running event
// comes before a future one, and the one that began first before the others. When all have ended, the first of the
// list. Null for an empty list.
GameEventWrapper* ChooseActualEvent(const GameEventList& events);
// The first event that is over and has rewards waiting, or else the actual one.
GameEventWrapper* ChooseEventToDisplay(const GameEventList& events);

} // namespace tillside
