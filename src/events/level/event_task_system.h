#pragma once

#include "core/lifecycle/lifecycle.h"
#include "progression/tasks/base_task_system.h"

namespace tillside {

class ISaveSystem;
struct LevelTables;

// The tasks of an event's level: three at a time, dealt in the order of their ids from the event's whole table, and
// a cloud save after every claim. The id of the next row travels in the list's record. The first id without a row
// ends the supply for good.
class EventTaskSystem : public BaseTaskSystem, public IInitGameLogic, public IInitSceneObjects {
public:
    EventTaskSystem();

    void InitGameLogic() override;
    // Deals the free places, then announces every running task, so that the windows see the restored ones too.
    void InitSceneObjects() override;

private:
    int GetMaxTasks() const override;
    const TaskConfig* GetNextRow() const override;
    void AdvanceChain() override { ++_taskId; }
    const TaskConfig* FindRowOf(const GameTaskData& saved) const override;
    void OnClaimed() override;
    void RestoreChain(const GameTaskSaveData& record) override { _taskId = record.TaskId; }
    void SaveChain(GameTaskSaveData& record) const override { record.TaskId = _taskId; }

    const TaskConfig* FindRow(int id) const;

    Inject<LevelTables> _tables{this};
    Inject<ISaveSystem> _saves{this};

    int _taskId = 1;
};

class Event1TaskSystem final : public EventTaskSystem {};
class Event2TaskSystem final : public EventTaskSystem {};

} // namespace tillside
