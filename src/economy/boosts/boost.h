#pragma once

#include "core/balance/rows/boost_rows.h"
#include "engine/base/event.h"

namespace tillside {

ENUM(BoostState, None = 0, Active = 1, Paused = 2);

// The boosts that the formulas know by id.
namespace BoostIds {
inline constexpr int Equipment = 1;
inline constexpr int OverallSoft = 2;
inline constexpr int AllItems = 10;
} // namespace BoostIds

// A boost as it is stored.
struct BoostData {
    int Id = 0;
    BoostState State = BoostState::Paused;
    float LeftDuration = 0;
    int Counter = 0;
    int TargetId = 0;

    RECORD(Id, State, LeftDuration, Counter, TargetId)
};

// A multiplier of income or speed: a factor K, stacked a number of times, which may run out.
class Boost final : public Object {
public:
    explicit Boost(const BoostConfig& config) : _config(config), _data{.Id = config.Id}, _k(config.K) {}

    Event<Boost&> PlayEvent;
    // Every frame while a timed boost runs.
    Event<Boost&> UpdateEvent;
    Event<Boost&> FinishedEvent;
    // Whenever the stack or K has changed, by whichever operation.
    Event<> ValueChangedEvent;

    // Its state.
    const BoostConfig& GetConfig() const { return _config; }
    BoostState GetState() const { return _data.State; }
    bool IsActive() const { return _data.State == BoostState::Active; }
    bool IsFinished() const { return _data.State == BoostState::Paused; }
    int GetCounter() const { return _data.Counter; }
    bool IsBoostCap() const { return _data.Counter >= _config.MaxCount; }
    int GetTargetId() const { return _data.TargetId; }
    // Whether it runs out; one that doesn't is left as it is by Tick.
    bool IsTimed() const { return _config.Duration > 0; }

    // Its strength. An empty stack gives K, not 0.
    float GetCurrentK() const { return _k; }
    float GetBoostValue() const;
    float GetNextBoostValue() const;
    float GetPrevBoostValue() const;
    float GetBoostValueForItemsCards() const;
    float GetNextBoostValueForItemsCards() const;

    // Its time, in seconds.
    float GetLeftDuration() const { return _data.LeftDuration; }
    float GetProgress() const { return _data.LeftDuration / GetNextUpgradeDuration(); }
    float GetNextUpgradeDuration() const;
    float GetMaxBoostTime() const;

    // Running it. Play adds to the stack and Stop empties it; running out alone leaves it as it is.
    void Play();
    void Stop();
    void Tick(float deltaTime);

    // Setting it outright. A K of 0 switches the boost off, and any other on with a stack of one.
    void SetCounter(int counter);
    void SetTargetId(int id) { _data.TargetId = id; }
    void SetBoostK(float k);

    // With `clear`, a boost that ends with its location starts over instead.
    const BoostData& GetData() const { return _data; }
    void SetData(BoostData data, bool clear = false);
    // Drops the listeners.
    void Reset();

private:
    float DurationAt(int stack) const;

    const BoostConfig& _config;
    BoostData _data;
    float _k;
};

} // namespace tillside
