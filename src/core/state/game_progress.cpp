/*
 * Moves a stored value towards a target and switches between active, paused and completed. Change,
 * SetCurrent, SetTarget and Reset can all lead to CheckProgress, the one place that completes a
 * progress or starts a loop again.
 */
#include "core/state/game_progress.h"

#include <fmt/core.h>

namespace tillside {

float GameProgress::GetProgressValue() const {
    // The test for 0 also keeps a progress with neither value nor target from dividing 0 by 0.
    return _data.Current == 0 ? 0 : static_cast<float>(_data.Current / _data.Target);
}

std::string GameProgress::ToString() const {
    return fmt::format("{} / {}", _data.Current, _data.Target);
}

void GameProgress::Change(double delta, bool checkProgress) {
    _data.Current += delta;
    UpdatedEvent();
    if (checkProgress)
        CheckProgress();
}

void GameProgress::SetCurrent(double current, bool checkProgress) {
    _data.Current = current;
    if (checkProgress)
        CheckProgress();
}

void GameProgress::SetTarget(double target) {
    // Lowering the target to the current value or below completes an active progress at once.
    _data.Target = target;
    CheckProgress();
}

void GameProgress::Tick(float deltaTime) {
    if (IsActive() && _data.Updatable)
        Change(deltaTime);
}

void GameProgress::CheckProgress() {
    if (!IsActive() || _data.Current < _data.Target)
        return;
    // With a target of 10 and a value of 12, a looped progress goes to 0 and the surplus 2 is
    // dropped; any other stops at 10.
    if (_data.Looped) {
        _data.Current = 0;
    } else {
        _data.Current = _data.Target;
        _data.State = GameProgressState::Completed;
    }
    // Raised last, so that listeners see the new state and may change it, for instance with Reset.
    CompletedEvent();
}

GameProgress& GameProgress::Reset(bool checkProgress) {
    _data.State = GameProgressState::Active;
    _data.Current = 0;
    if (checkProgress) {
        CheckProgress();
        UpdatedEvent();
    }
    return *this;
}

GameProgress& GameProgress::Play() {
    // The value is kept, so a completed progress that is played again completes anew at the next
    // check, unless its value or target has changed.
    if (IsCompleted() || IsPaused()) {
        _data.State = GameProgressState::Active;
        PlayEvent();
    }
    return *this;
}

GameProgress& GameProgress::Pause() {
    if (IsActive())
        _data.State = GameProgressState::Paused;
    return *this;
}

void GameProgress::Remove() {
    RemoveEvent();
    ResetCallbacks();
}

void GameProgress::ResetCallbacks() {
    for (Event<>* event : {&PlayEvent, &UpdatedEvent, &CompletedEvent, &RemoveEvent})
        event->Clear();
}

} // namespace tillside
