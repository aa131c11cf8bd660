/*
 * Works out one boost's strength from its factor and stack, and runs its clock. Play raises the
 * stack and sets or extends the time, Tick uses the time up, and Stop empties both. The factor is
 * not part of BoostData, so SetData leaves it as it was.
 */
#include "economy/boosts/boost.h"

#include <cmath>

namespace tillside {

float Boost::GetBoostValue() const {
    // A boost whose replays add time does not grow stronger by them.
    return _data.Counter != 0 && !_config.IncludePrevDuration ? _k * static_cast<float>(_data.Counter) : _k;
}

float Boost::GetNextBoostValue() const {
    return _k * static_cast<float>(_data.Counter + 1);
}

float Boost::GetPrevBoostValue() const {
    // Below two plays there is no earlier stack to compare with, so the answer is the neutral
    // factor 1, not K.
    if (_data.Counter < 2)
        return 1;
    return _config.IncludePrevDuration ? _k : _k * static_cast<float>(_data.Counter - 1);
}

float Boost::GetBoostValueForItemsCards() const {
    // Steps multiply here instead of adding: a K of 2 stacked 3 times gives 8, where GetBoostValue
    // can give 6. An empty stack gives 1.
    return static_cast<float>(std::pow(_k, _data.Counter));
}

float Boost::GetNextBoostValueForItemsCards() const {
    return static_cast<float>(std::pow(_k, _data.Counter + 1));
}

float Boost::GetNextUpgradeDuration() const {
    return DurationAt(_data.Counter);
}

float Boost::GetMaxBoostTime() const {
    return DurationAt(_config.MaxCount);
}

void Boost::Play() {
    _data.State = BoostState::Active;
    // A MaxCount of 0 or less means no cap. At the cap the stack stays, but the time below is
    // still renewed.
    if (_config.MaxCount <= 0 || !IsBoostCap())
        ++_data.Counter;
    // The stack has grown by now, so the added time is that of this very play: with a Duration of
    // 60 and a NextDurationDelta of 30, the first play adds 60 and the second 90.
    if (IsTimed())
        _data.LeftDuration =
            _config.IncludePrevDuration ? _data.LeftDuration + GetNextUpgradeDuration() : _config.Duration;
    ValueChangedEvent();
    PlayEvent(*this);
    UpdateEvent(*this);
}

void Boost::Stop() {
    _data.State = BoostState::Paused;
    _data.LeftDuration = 0;
    SetCounter(0);
    UpdateEvent(*this);
}

void Boost::Tick(float deltaTime) {
    if (IsFinished() || !IsTimed())
        return;
    _data.LeftDuration -= deltaTime;
    UpdateEvent(*this);
    if (_data.LeftDuration <= 0) {
        _data.State = BoostState::Paused;
        _data.LeftDuration = 0;
        // The stack is still whole here, so listeners can read how high it was.
        FinishedEvent(*this);
    }
}

void Boost::SetCounter(int counter) {
    _data.Counter = counter;
    ValueChangedEvent();
}

void Boost::SetBoostK(float k) {
    _k = k;
    _data.State = k == 0 ? BoostState::Paused : BoostState::Active;
    SetCounter(k == 0 ? 0 : 1);
}

void Boost::SetData(BoostData data, bool clear) {
    // State None is neither active nor finished, and the stack and time go back to 0; only the
    // target is kept.
    if (clear && _config.ClearMigrates)
        data = {.State = BoostState::None, .TargetId = _data.TargetId};
    _data = data;
    _data.Id = _config.Id;
    ValueChangedEvent();
}

void Boost::Reset() {
    PlayEvent.Clear();
    UpdateEvent.Clear();
    FinishedEvent.Clear();
    ValueChangedEvent.Clear();
}

float Boost::DurationAt(int stack) const {
    // Stacks of 0 and 1 both last the plain Duration; a stack of 3 adds two deltas.
    float duration = _config.Duration;
    for (int count = 1; count < stack; ++count)
        duration += _config.NextDurationDelta;
    return duration;
}

} // namespace tillside
