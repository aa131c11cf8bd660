#pragma once

#include "core/lifecycle/lifecycle.h"
#include "progression/tasks/base_task_system.h"

namespace tillside {

class GameFlags;
class GameParam;
class GameParamFactory;
class GameProgress;
class GameProgressFactory;
class ISaveSystem;
class LevelSystem;
class Preferences;
struct LevelTables;

// The chain of tasks of a location, whose last claim opens the way to the next.
class GameTaskSystem final : public BaseTaskSystem,
                             public IInitGameLogic,
                             public IInitNewLevelLogic,
                             public IInitSceneObjects {
public:
    GameTaskSystem();

    // Once, when the list and the progress stand.
    Event<> OnSaveLoad;

    // The location's rows in table order, and how many of them have been claimed.
    const std::vector<const TaskConfig*>& GetRows() const { return _rows; }
    GameProgress& GetProgress() const { return *_progress; }

    void InitGameLogic() override;
    void InitNewLevelLogic() override;
    void InitSceneObjects() override;

private:
    int GetMaxTasks() const override;
    const TaskConfig* GetNextRow() const override;
    void AdvanceChain() override;
    const TaskConfig* FindRowOf(const GameTaskData& saved) const override;
    void OnClaimed() override;

    // A save may have been made with other rows than today's.
    void UpdateTarget();
    void CheckForTasksFix();
    void ReopenUnfinishedProgress();

    void ScaleSoftCurrencyTasks();

    Inject<LevelTables> _tables{this};
    Inject<LevelSystem> _levels{this};
    Inject<GameParamFactory> _params{this};
    Inject<GameProgressFactory> _progresses{this};
    Inject<GameFlags> _flags{this};
    Inject<ISaveSystem> _saves{this};
    Inject<Preferences> _preferences{this};

    std::vector<const TaskConfig*> _rows;
    // The id of the next row to hand out.
    GameParam* _currentTask = nullptr;
    GameParam* _maxTasks = nullptr;
    GameParam* _randomTaskNumber = nullptr;
    GameProgress* _progress = nullptr;
};

} // namespace tillside
