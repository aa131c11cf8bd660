/*
 * Supplies the base task list with rows from the event's table, found by a running id.
 * InitGameLogic sets that id to the first task, so it must run before a saved id is restored.
 */
#include "events/level/event_task_system.h"

#include "core/balance/level_tables.h"
#include "core/tools/find.h"
#include "online/saves/save_system.h"

namespace tillside {

namespace {

constexpr int FirstTaskId = 1;
constexpr int TasksAtOnce = 3;

} // namespace

EventTaskSystem::EventTaskSystem() = default;

void EventTaskSystem::InitGameLogic() {
    _taskId = FirstTaskId;
}

void EventTaskSystem::InitSceneObjects() {
    RunTasks();
    // A copy: a listener may claim a task, which changes the list.
    for (GameTask* task : std::vector(GetTasks()))
        OnTasksCreated(*task);
}

int EventTaskSystem::GetMaxTasks() const {
    return TasksAtOnce;
}

const TaskConfig* EventTaskSystem::GetNextRow() const {
    return FindRow(_taskId);
}

const TaskConfig* EventTaskSystem::FindRowOf(const GameTaskData& saved) const {
    return FindRow(saved.Id);
}

void EventTaskSystem::OnClaimed() {
    _saves->SaveToCloud();
}

// Null when no row has the id: with rows 1, 2 and 4, the supply stops at 3.
const TaskConfig* EventTaskSystem::FindRow(int id) const {
    return FindBy(_tables->Tasks, &TaskConfig::ID, id);
}

} // namespace tillside
