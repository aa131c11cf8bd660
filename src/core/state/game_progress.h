#pragma once

#include "core/vocabulary/game_param_type.h"
#include "core/vocabulary/owners.h"
#include "engine/base/event.h"

namespace tillside {

ENUM(GameProgressState, None = 0, Active = 1, Completed = 2, Paused = 3);

// A progress as it is stored.
struct GameProgressData {
    GameProgressOwnerType Owner{};
    int OwnerId = 0;
    GameProgressState State{};
    GameParamType Type{};
    double Target = 0;
    double Current = 0;
    bool Looped = false;
    bool Updatable = false;
    bool Save = false;

    RECORD(Owner, OwnerId, State, Type, Target, Current, Looped, Updatable, Save)
};

// A counter or a timer that runs towards a target. GameProgressFactory hands them out.
class GameProgress {
public:
    Event<> PlayEvent;
    Event<> UpdatedEvent;
    Event<> CompletedEvent;
    Event<> RemoveEvent;

    // What it is.
    GameProgressOwnerType GetOwner() const { return _data.Owner; }
    int GetOwnerId() const { return _data.OwnerId; }
    GameParamType GetType() const { return _data.Type; }
    bool IsLooped() const { return _data.Looped; }
    bool IsUpdatable() const { return _data.Updatable; }

    // How far it has come. The text is "3 / 10".
    double GetCurrentValue() const { return _data.Current; }
    double GetTargetValue() const { return _data.Target; }
    double GetLeftValue() const { return _data.Target - _data.Current; }
    float GetProgressValue() const;
    std::string ToString() const;

    // Moving it. Only Change raises UpdatedEvent.
    void Change(double delta, bool checkProgress = true);
    void SetCurrent(double current, bool checkProgress = true);
    void SetTarget(double target);
    void Tick(float deltaTime);
    // An active progress at its target completes, or if looped starts again from exactly 0. Both raise CompletedEvent.
    void CheckProgress();

    // Its state.
    GameProgressState GetState() const { return _data.State; }
    bool IsActive() const { return _data.State == GameProgressState::Active; }
    bool IsCompleted() const { return _data.State == GameProgressState::Completed; }
    bool IsPaused() const { return _data.State == GameProgressState::Paused; }
    void SetState(GameProgressState state) { _data.State = state; }
    // Active again, from 0. Without `checkProgress` nobody is told.
    GameProgress& Reset(bool checkProgress = true);
    GameProgress& Play();
    GameProgress& Pause();

    // Tells the listeners that it is going, and drops them. It stays with the factory until RemoveProgress.
    void Remove();
    void ResetCallbacks();

    // All of it at once, without events.
    const GameProgressData& GetData() const { return _data; }
    void SetData(const GameProgressData& data) { _data = data; }

private:
    GameProgressData _data;
};

} // namespace tillside
