/*
 * Each pass finishes the front task in the task system, presses its claim button and closes
 * windows until none is open.
 */
#include "support/skip_tasks.h"

#include "progression/tasks/game_task.h"
#include "progression/tasks/level_tasks.h"
#include "support/game_driver.h"
#include "ui/buttons/base_button.h"
#include "ui/windows/windows_system.h"

namespace tillside {

void SkipToTask(GameDriver& game, int taskId) {
    auto& tasks = game.Get<ITaskSystem>();
    auto& windows = game.Get<WindowsSystem>();
    // A front task whose id is already taskId or higher ends the loop, so nothing is completed
    // then.
    while (!tasks.GetTasks().empty() && tasks.GetTasks().front()->GetId() < taskId) {
        tasks.CompleteCurrentTask();
        game.Find<BaseButton>("TaskListWindow/Task1/Button").SimulateClick();
        // Past the window of a new rank, if there is one.
        do {
            windows.CloseAllWindows();
            game.RunFor(0.6f);
        } while (windows.IsWindowOpened());
    }
}

} // namespace tillside
