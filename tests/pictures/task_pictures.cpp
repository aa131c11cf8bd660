/*
 * Leads the first card of the task list through its states and takes a picture after each change.
 * Every picture builds on the taps and events before it, so the order of the steps matters.
 */
#include "core/bus/event_args.h"
#include "pictures/pictures.h"
#include "progression/tasks/level_tasks.h"
#include "support/skip_tasks.h"

namespace tillside {
namespace {

// The path stays the same while the task behind it changes, so each tap on it can do something
// else.
constexpr std::string_view Card = "TaskListWindow/Task1/Button";

TEST_F(Pictures, Tasks) {
    const auto picture = [this](std::string_view name, float seconds) {
        game.RunFor(seconds);
        game.Screenshot(name);
    };
    Start();
    game.Get<ITaskSystem>().OnTaskAction(GameEvents::CollectCurrency, EventArgs::Of(1, 4000));
    picture("TasksFirstLocation", 0.5f);

    game.GoToLevel(2);
    game.Tap(Card);
    picture("TaskRoomHint", 2);
    game.Tap("ItemUnlockWindow/Unlock");
    picture("TaskCompleted", 1);
    game.Tap(Card);
    picture("TaskClaimed", 0.45f);
    game.Get<ITaskSystem>().OnTaskAction(GameEvents::ServeVisitors, {});
    game.Tap(Card);
    picture("TaskTip", 1);

    SkipToTask(game, 6);
    picture("TaskListWindow", 2);
    game.Tap(Card);
    picture("TaskUpgradeHint", 2);
}

} // namespace
} // namespace tillside
