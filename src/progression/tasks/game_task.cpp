/*
 * Counts one goal toward its need and moves it from InProgress to Completed and Finished, telling
 * listeners on the way. Increment clamps the sum and hands it to SetValue, which raises OnUpdated
 * and then calls Complete once the need is met. Listeners run inside these calls, and counting has
 * no effect once the state has left InProgress.
 */
#include "progression/tasks/game_task.h"

#include "engine/base/numbers.h"

#include <algorithm>

namespace tillside {

GameTask::GameTask(const TaskConfig& config)
    : _config(config),
      _param1(ParseNumber<int>(config.Var1).value_or(0)),
      _param2(ParseNumber<int>(config.Var2).value_or(0)) {
    Init();
}

float GameTask::GetProgress() const {
    // Tested before the need is looked at, so an untouched task reads 0 even when its need is 0.
    if (_currentCount == 0)
        return 0;
    return _currentCount >= _needCount ? 1 : static_cast<float>(_currentCount / _needCount);
}

GameTaskData GameTask::GetData() const {
    return {GetRegion(), GetId(), _currentCount, _param1, _param2, _state, GetType(), _randomTask};
}

void GameTask::Increment(double amount) {
    SetValue(std::max(0.0, std::min(_currentCount + amount, _needCount)));
}

void GameTask::SetValue(double count) {
    if (_state != GameTaskState::InProgress)
        return;
    _currentCount = count;
    // Listeners see the new count while the state is still InProgress; completion follows as a
    // separate event.
    OnUpdated(*this);
    if (_currentCount >= _needCount)
        Complete();
}

void GameTask::SetState(GameTaskState state) {
    _state = state;
    OnUpdated(*this);
}

void GameTask::Complete() {
    _state = GameTaskState::Completed;
    OnCompleted(*this);
}

void GameTask::Finish() {
    _state = GameTaskState::Finished;
    OnFinished(*this);
}

void GameTask::Init() {
    _needCount = GetType() == GameEvents::Launch ? 1 : _config.Count;
}

void GameTask::SetParams(int param1, int param2) {
    _param1 = param1;
    _param2 = param2;
}

void GameTask::ResetGameLogic() {
    for (Event<GameTask&>* event : {&OnStarted, &OnUpdated, &OnCompleted, &OnFinished})
        event->Clear();
    _state = GameTaskState::InProgress;
    _currentCount = GetType() == GameEvents::Launch ? 1 : 0;
}

} // namespace tillside
