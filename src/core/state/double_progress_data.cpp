/*
 * Moves a value towards a target and raises an event for each step that Tick adds. Completion is
 * latched: once reached, Tick does nothing until SetCurrent or SetTarget leaves the value below
 * the target.
 */
#include "core/state/double_progress_data.h"

namespace tillside {

void DoubleProgressData::Tick(float delta) {
    if (_target <= 0 || _completed)
        return;
    if (_current < _target) {
        _current += delta;
        OnProgressUpdate();
    } else {
        Complete();
    }
}

void DoubleProgressData::SetCurrent(double current) {
    _current = current;
    if (_current < _target)
        _completed = false;
    else if (!_completed)
        Complete();
}

void DoubleProgressData::SetTarget(double target) {
    _target = target;
    if (_target > _current)
        _completed = false;
}

void DoubleProgressData::ResetCallBacks() {
    OnProgressCompleted.Clear();
    OnProgressUpdate.Clear();
}

void DoubleProgressData::Complete() {
    // Set before the event, so that a listener can reopen the progress through SetTarget.
    _completed = true;
    OnProgressCompleted();
}

} // namespace tillside
