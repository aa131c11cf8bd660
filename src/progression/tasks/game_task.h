#pragma once

#include "core/balance/rows/task_rows.h"
#include "engine/base/event.h"

namespace tillside {

// A completed task waits for the player to claim it, which finishes it.
ENUM(GameTaskState, None = 0, InProgress = 1, Completed = 2, Finished = 3);

// A task as it is stored.
struct GameTaskData {
    int Region = 0;
    int Id = 0;
    double CurrentCount = 0;
    int Param1 = 0;
    int Param2 = 0;
    GameTaskState State{};
    GameEvents Type{};
    bool RandomTask = false;

    RECORD(Region, Id, CurrentCount, Param1, Param2, State, Type, RandomTask)
};

// A list of tasks as it is stored.
struct GameTaskSaveData {
    std::vector<GameTaskData> Items;
    int TaskId = 1;
    int TasksCompleted = 0;

    RECORD(Items, TaskId, TasksCompleted)
};

// A goal that counts up to what its row asks for. Its owner decides what counts, and saves it.
class GameTask : public Object {
public:
    explicit GameTask(const TaskConfig& config);

    // The first is for its owner to raise.
    Event<GameTask&> OnStarted;
    Event<GameTask&> OnUpdated;
    Event<GameTask&> OnCompleted;
    Event<GameTask&> OnFinished;

    // What it asks for. The first parameter is a room, a currency or an upgrade, by its type.
    const TaskConfig& GetConfig() const { return _config; }
    int GetId() const { return _config.ID; }
    int GetRegion() const { return _config.Region; }
    GameEvents GetType() const { return _config.TaskType; }
    int GetParam1() const { return _param1; }
    int GetParam2() const { return _param2; }
    double GetNeedCount() const { return _needCount; }

    // How far it has come. The progress runs from 0 to 1.
    double GetCurrentCount() const { return _currentCount; }
    float GetProgress() const;
    GameTaskState GetState() const { return _state; }
    bool IsCompleted() const { return _state == GameTaskState::Completed; }
    bool IsFinished() const { return _state == GameTaskState::Finished; }
    GameTaskData GetData() const;

    // Counting, while it is in progress. Only the first keeps between 0 and the need.
    void Increment(double amount);
    void SetValue(double count);

    // Each raises its one event, whatever the state was: OnUpdated, OnCompleted, OnFinished.
    void SetState(GameTaskState state);
    void Complete();
    void Finish();

    // These tell nobody. Init takes the need from the row again.
    void Init();
    void ResetCurrentValue() { _currentCount = 0; }
    void SetNeedValue(double count) { _needCount = count; }
    void SetParams(int param1, int param2);
    void SetRandomFlag(bool flag) { _randomTask = flag; }
    // Starts over, without listeners.
    void ResetGameLogic();

private:
    const TaskConfig& _config;
    GameTaskState _state = GameTaskState::InProgress;
    double _needCount = 0;
    double _currentCount = 0;
    int _param1;
    int _param2;
    bool _randomTask = false;
};

} // namespace tillside
