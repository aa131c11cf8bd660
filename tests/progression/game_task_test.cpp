/*
 * Holds a single task to its counting rules without starting a game: a config row goes in, amounts
 * move the count, and the result, the calls heard and the stored JSON are compared.
 */
#include "engine/data/json.h"
#include "progression/tasks/game_task.h"

#include <gtest/gtest.h>

namespace tillside {
namespace {

TaskConfig Row(GameEvents type, float count, std::string var1 = "") {
    TaskConfig row;
    row.Region = 2;
    row.ID = 7;
    row.TaskType = type;
    row.Count = count;
    row.Var1 = std::move(var1);
    return row;
}

TEST(GameTask, CountsBetweenZeroAndItsNeedAndThenStandsStill) {
    const TaskConfig row = Row(GameEvents::ServeVisitors, 10);
    GameTask task(row);
    std::string heard;
    task.OnUpdated.Add(&task, [&](GameTask&) { heard += "u"; });
    task.OnCompleted.Add(&task, [&](GameTask&) { heard += "C"; });

    // Amount and expected count: 3 less 5 stops at 0, 8 and 7 stop at the need of 10, and the
    // finished task ignores the last -1. Four steps are thus heard as updates, the fourth also as
    // completion.
    const std::pair<double, double> steps[] = {{3, 3}, {-5, 0}, {8, 8}, {7, 10}, {-1, 10}};
    for (const auto& [amount, count] : steps) {
        task.Increment(amount);
        EXPECT_EQ(task.GetCurrentCount(), count) << amount;
    }
    EXPECT_EQ(heard, "uuuuC");

    task.ResetGameLogic();
    // A set value is not cut to the need as an increment is, but progress still ends at 1.
    task.SetValue(15);
    EXPECT_EQ(task.GetCurrentCount(), 15);
    EXPECT_EQ(task.GetProgress(), 1);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(heard, "uuuuC");
}

TEST(GameTask, OfLaunchingNeedsOneAndStartsOverWithIt) {
    const TaskConfig row = Row(GameEvents::Launch, 5, "1.5");
    GameTask task(row);
    EXPECT_EQ(task.GetParam1(), 0);
    task.ResetGameLogic();
    // The launch is already counted: 1 of 1, where the row's 5 would give 0.2.
    EXPECT_EQ(task.GetProgress(), 1);
    EXPECT_FALSE(task.IsCompleted());
}

TEST(GameTask, KeepsItsStoredForm) {
    const TaskConfig row = Row(GameEvents::SellItem, 10, "4");
    GameTask task(row);
    task.Increment(2.5);
    EXPECT_EQ(ToJson(GameTaskSaveData{.Items = {task.GetData()}}),
              R"({"Items":[{"Region":2,"Id":7,"CurrentCount":2.5,"Param1":4,"Param2":0,"State":1,"Type":39,)"
              R"("RandomTask":false}],"TaskId":1,"TasksCompleted":0})");
}

} // namespace
} // namespace tillside
