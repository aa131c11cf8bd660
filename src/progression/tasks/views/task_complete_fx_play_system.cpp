#include "progression/tasks/views/task_complete_fx_play_system.h"

#include "progression/tasks/game_task.h"
#include "progression/tasks/views/task_list_item.h"
#include "progression/tasks/views/task_window_base.h"
#include "ui/windows/windows_system.h"
#include "world/views/effects/effects.h"

#include <utility>

namespace tillside {

TaskCompleteFxPlaySystem::TaskCompleteFxPlaySystem() = default;

void TaskCompleteFxPlaySystem::InitSceneObjects() {
    auto* window = _windows->GetWindow<TaskWindowBase>();
    if (!window)
        return;
    window->OnTaskComplete.Add(this, &TaskCompleteFxPlaySystem::Redraw);
    window->OnTaskRemove.Add(this, &TaskCompleteFxPlaySystem::Redraw);
    for (TaskListItem* card : window->GetItems())
        Redraw(*card);
}

// By the card's state and not by the event: the task that follows a claim may be completed from the start.
void TaskCompleteFxPlaySystem::Redraw(TaskListItem& card) {
    TaskCompleteFx*& effect = _effects[&card];
    if (!card.GetTask() || !card.GetTask()->IsCompleted())
        _factory->Remove(std::exchange(effect, nullptr));
    else if (!effect)
        effect = &_factory->Spawn(card.GetNode());
}

} // namespace tillside
