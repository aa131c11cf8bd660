/*
 * Turns rises of the soft currency into milestone progress and leaderboard points.
 * InitSceneObjects takes the currency and its baseline, and Initialize binds the event once its
 * data is in; rises that come between the two are held and replayed. After that a rise counts
 * towards the milestone and also joins _pendingPoints, which Tick sends in batches. Progress goes
 * into the save, pending points don't.
 */
#include "events/framework/event_milestone_progress_system.h"

#include "core/lifecycle/saves.h"
#include "core/state/game_flags.h"
#include "core/state/game_param.h"
#include "economy/currency/currency_system.h"
#include "engine/base/log.h"
#include "events/framework/game_event_system.h"
#include "online/server/server_system.h"

#include <cmath>

namespace tillside {

EventMilestoneProgressSystem::EventMilestoneProgressSystem() = default;

void EventMilestoneProgressSystem::OnInjected() {
    _events->OnEventsInit.Add(this, &EventMilestoneProgressSystem::Initialize);
}

void EventMilestoneProgressSystem::InitSceneObjects() {
    _soft = _currency->Soft();
    _soft->UpdatedEvent.Add(this, &EventMilestoneProgressSystem::OnSoftChanged);
    _lastSoft = _soft->GetValue();
}

bool EventMilestoneProgressSystem::Load(bool clearData) {
    if (std::optional<EventProgressData> record = Saves::Read<EventProgressData>(KEY); record && !clearData)
        _record = *record;
    return true;
}

SaveData EventMilestoneProgressSystem::GetData() {
    return Saves::Write(KEY, _record);
}

// Runs after each fetch of event data, not just the first, and reads the target anew from the
// event's milestone. An early return leaves _event as it was, so while it is null rises go on
// being held.
void EventMilestoneProgressSystem::Initialize() {
    GameEventWrapper* event = _events->CurrentEvent();
    if (!event) {
        LogWarning("Error: Current Event WRAPPER not found. System not initialized.");
        return;
    }
    if (event->GetRewards().empty()) {
        LogError("Error: Current Event REWARDS not found. System not initialized.");
        return;
    }
    _event = event;
    _target = TargetAt(_event->MilestoneId());
    OnEventProgressSystemLoading();
    if (_heldPoints > 0) {
        const double held = std::exchange(_heldPoints, 0);
        TryChangeMileStoneProgress(held);
        _pendingPoints += held;
    }
}

double EventMilestoneProgressSystem::TargetAt(int milestoneId) const {
    const auto& rows = _event->GetRewards();
    // With five rows, an id of -1 gives row 0 and an id of 7 gives row 4. The list must not be
    // empty, which Initialize has checked before it sets _event.
    const size_t index = std::min<size_t>(static_cast<size_t>(std::max(milestoneId, 0)), rows.size() - 1);
    return rows[index].TargetCount;
}

void EventMilestoneProgressSystem::OnSoftChanged() {
    const double value = _soft->GetValue();
    const double delta = value - _lastSoft;
    // The baseline follows spending too: 100, then 60, then 90 earns 30 points.
    _lastSoft = value;
    if (delta < 0)
        return;
    if (!_event) {
        _heldPoints += delta;
        return;
    }
    TryChangeMileStoneProgress(delta);
    _pendingPoints += delta;
}

void EventMilestoneProgressSystem::TryChangeMileStoneProgress(double delta) {
    const int last = static_cast<int>(_event->GetRewards().size()) - 1;
    double& progress = _record.MilestoneProgress;
    if (_event->MilestoneId() > last) {
        // Beyond the last milestone the bar fills once more and stays. With a target of 100, a
        // rise of 30 takes 90 to 120, and later rises are ignored.
        if (progress >= _target)
            return;
        progress += delta;
    } else {
        progress += delta;
        // One rise may finish several milestones. With targets of 10, 20 and 50, and an id that
        // goes up by one each time, 35 points finish the first two and leave 5 towards 50.
        while (progress >= _target && _event->MilestoneId() <= last) {
            const int reached = _event->MilestoneId();
            _events->OnMilestoneProgressComplete();
            // Completion goes to the system's current event, which is this one unless the level lost it.
            if (_event->MilestoneId() == reached)
                break;
            progress -= _target;
            _target = TargetAt(_event->MilestoneId());
        }
    }
    OnChangedMilestoneProgress();
}

void EventMilestoneProgressSystem::Tick(float deltaTime) {
    _requestTimer -= deltaTime;
    // The timer runs on below zero while there is nothing to send, so after a quiet spell the next
    // whole point goes out without another full interval.
    if (_requestTimer > 0 || _pendingPoints < 1 || !_event || _flags->Has(GameFlag::GameEventFinished))
        return;
    _requestTimer = REQUEST_INTERVAL;
    SendPoints();
}

void EventMilestoneProgressSystem::ResetGameLogic() {
    if (_pendingPoints >= 1 && _event && !_flags->Has(GameFlag::GameEventFinished))
        SendPoints();
}

Task<> EventMilestoneProgressSystem::SendPoints() {
    // Only whole points travel; the fraction is dropped.
    const double points = std::floor(_pendingPoints);
    // Emptied before the wait, so that points earned meanwhile gather apart and no second request
    // carries these. From 7.6, 7 are sent; if the request fails after 2 more came in, 9 are
    // pending.
    _pendingPoints = 0;
    if (!co_await _server->RequestIncrementEventPoints(_event->EventName(), points))
        _pendingPoints += points;
}

} // namespace tillside
