#pragma once

#include "core/lifecycle/lifecycle.h"
#include "core/vocabulary/game_events.h"
#include "engine/container/inject.h"
#include "minigame/merge2/merge_board.h"

namespace tillside {

class EventArgs;
class GameBalanceConfigs;
class GameResources;
class Merge2GameTask;
class Merge2TaskSystem;

// Counts the merges for the board's tasks, and pays a claimed task on the board: the object that it asked for becomes
// the box of the task's id.
class Merge2TasksLogicSystem final : public IInitGameLogic {
public:
    Merge2TasksLogicSystem();

    void InitGameLogic() override;

private:
    // An object of the level that a task asks for may stand on the board already.
    void CheckIfComplete(Merge2GameTask& task);
    void OnTaskAction(GameEvents eventType, const EventArgs& args);
    void IncrementTasks(const std::vector<Merge2GameTask*>& tasks, const EventArgs& args);
    void OnTaskFinished(Merge2GameTask& task);
    IMergeSlotView* FindCellOfLevel(int level) const;

    Inject<Merge2TaskSystem> _tasks{this};
    Inject<IMergeSlotsHolder> _board{this};
    Inject<IMerge2SpawnSystem> _spawn{this};
    Inject<GameBalanceConfigs> _balance{this};
    Inject<GameResources> _resources{this};
};

} // namespace tillside
