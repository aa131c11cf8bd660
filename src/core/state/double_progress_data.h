#pragma once

#include "engine/base/event.h"

namespace tillside {

// A countdown that its owner keeps and ticks itself.
class DoubleProgressData {
public:
    explicit DoubleProgressData(double target = 0) : _target(target) {}

    Event<> OnProgressCompleted;
    Event<> OnProgressUpdate;

    bool IsProgressCompleted() const { return _completed; }
    double GetCurrentValue() const { return _current; }
    double GetTargetValue() const { return _target; }
    float GetProgressValue() const { return static_cast<float>(_current / _target); }
    float GetLeftValue() const { return static_cast<float>(_target - _current); }

    // Completes on the tick after the one that reaches the target. Without a target it stands still.
    void Tick(float delta);
    // Completes at once when that is the target or beyond.
    void SetCurrent(double current);
    void SetTarget(double target);

    void ResetCallBacks();

private:
    void Complete();

    double _current = 0;
    double _target;
    bool _completed = false;
};

} // namespace tillside
