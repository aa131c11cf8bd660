/*
 * Keeps one event's schedule, server result and status, and picks events out of a list. The
 * setters only store what the server said; the status follows when AssignStatus or
 * UpdateEventStatus runs, so the data has to go in first. Between fetches, Tick moves the status
 * by the clock. Each change of status passes through ChangeStatus, which tells the listeners.
 */
#include "events/framework/game_event_wrapper.h"

#include "engine/base/log.h"
#include "online/time/main_time_system.h"

#include <limits>

namespace tillside {
namespace {

constexpr std::string_view ServerDatePattern = "yyyy-MM-ddTHH:mm:ssZ";

DateTime ReadServerDate(std::string_view text) {
    return DateTime::ParseExact(text, ServerDatePattern).value_or(DateTime());
}

} // namespace

std::vector<Reward> RewardsForPlace(const std::vector<LeaderboardRewardConfig>& ranges, int place) {
    if (place < 1)
        return {};
    // The ranges must stand in ascending order of PlaceTo. With ends at 1, 3 and 10, place 2 takes
    // the second range and place 11 falls through to nothing.
    for (const LeaderboardRewardConfig& range : ranges) {
        if (range.PlaceTo >= place)
            return range.Rewards;
    }
    return {};
}

GameEventWrapper* ChooseActualEvent(const GameEventList& events) {
    if (events.empty())
        return nullptr;
    GameEventWrapper* actual = events.front().get();
    // Compared in single precision, as the first choice ever made was.
    double best = std::numeric_limits<float>::max();
    const DateTime now = MainTimeSystem::TimeNow();
    for (const auto& event : events) {
        // An event that was never given a schedule still has the default date as its end, so it is
        // passed over here like one that is over.
        if (event->EndDateTime() <= now)
            continue;
        // Negative once the event has begun: one that started two hours ago gives -7200 and beats
        // one due in an hour, at 3600. On a tie the earlier in the list stays.
        const double distance = (event->StartDateTime() - now).TotalSeconds();
        if (distance < best) {
            best = distance;
            actual = event.get();
        }
    }
    return actual;
}

GameEventWrapper* ChooseEventToDisplay(const GameEventList& events) {
    for (const auto& event : events) {
        if (event->GetStatus() != EventStatus::EventIsRunning &&
            (event->MilestoneId() > 0 || event->LeaderboardRewardsCount() > 0))
            return event.get();
    }
    return ChooseActualEvent(events);
}

void GameEventWrapper::SetEventData(const ServerEventData& record) {
    _schedule = record;
    _start = ReadServerDate(record.start_at);
    _end = ReadServerDate(record.end_at);
}

void GameEventWrapper::SetEventRewardData(const ServerEventRewardData& record) {
    _result = record;
    _milestoneId = record.milestones;
}

double GameEventWrapper::GetTimeToEventStart() const {
    if (EventId() == 0 || !_schedule)
        return std::numeric_limits<double>::max();
    return (_start - MainTimeSystem::TimeNow()).TotalSeconds();
}

double GameEventWrapper::GetTimeToEventEnd() const {
    if (EventId() == 0 || !_schedule)
        return -1;
    return (_end - MainTimeSystem::TimeNow()).TotalSeconds();
}

bool GameEventWrapper::EventIsRunning() const {
    const DateTime now = MainTimeSystem::TimeNow();
    return _start < now && now < _end;
}

bool GameEventWrapper::CompleteMilestone() {
    // With three rewards, counts 0 to 2 may rise and 3 is refused. The size becomes an int before
    // the subtraction, so an empty list gives -1 and refuses at 0 instead of wrapping round.
    if (_milestoneId > static_cast<int>(GetRewards().size()) - 1) {
        LogWarning("OnMilestoneProgressComplete Error: milestone id greater than rewards count");
        return false;
    }
    ++_milestoneId;
    OnChangedMilestoneId();
    return true;
}

std::vector<Reward> GameEventWrapper::GetRewardsForLeaderboardPosition() const {
    return _result ? GetRewardsForLeaderboardPosition(_result->position) : std::vector<Reward>();
}

std::vector<Reward> GameEventWrapper::GetRewardsForLeaderboardPosition(int position) const {
    return RewardsForPlace(GetLeaderboardConfigs(), position);
}

std::vector<Reward> GameEventWrapper::GetClaimRewards() const {
    std::vector<Reward> rewards;
    for (const EventRewardConfig& milestone : GetRewards()) {
        // Compares Ids, not places in the list: a count of 2 pays Ids 1 and 2 but not 3. Reset
        // clears the count and the result, so the rewards have to be read before it.
        if (milestone.Id <= _milestoneId)
            rewards.push_back(milestone.RewardData);
    }
    for (const Reward& reward : GetRewardsForLeaderboardPosition())
        rewards.push_back(reward);
    return rewards;
}

void GameEventWrapper::AssignStatus() {
    if (_result)
        ChangeStatus(EventStatus::AfterEventAwait);
    else
        ChangeStatus(EventIsRunning() ? EventStatus::EventIsRunning : EventStatus::NoEvent);
}

void GameEventWrapper::UpdateEventStatus() {
    AssignStatus();
    _leaderboardRewardsCount = static_cast<int>(GetRewardsForLeaderboardPosition().size());
}

void GameEventWrapper::ChangeStatus(EventStatus status) {
    if (_status == status)
        return;
    LogInfo("Change event {0} status to {1}", EventId(), EnumName(status));
    // Set before the event fires, so that a listener calling GetStatus gets the new status.
    _status = status;
    OnChangeStatus(EventId(), status);
}

void GameEventWrapper::Tick(float deltaTime) {
    _seconds += deltaTime;
    if (_seconds < 1)
        return;
    _seconds = 0;
    OnTimeUpdate();
    // An end without milestones goes straight to EventFinished; with at least one, the status
    // becomes AfterEventAwait even before a result has come.
    if (_status == EventStatus::EventIsRunning && GetTimeToEventEnd() <= 0)
        ChangeStatus(_milestoneId <= 0 ? EventStatus::EventFinished : EventStatus::AfterEventAwait);
    else if (_status == EventStatus::NoEvent && EventIsRunning())
        ChangeStatus(EventStatus::EventIsRunning);
}

void GameEventWrapper::Reset() {
    OnTimeUpdate.Clear();
    _result.reset();
    _milestoneId = 0;
}

} // namespace tillside
