// A festival's tasks: three at a time in the order of their ids, claimed on their cards, counted by the festival's
// own upgrades, kept in the festival's save, and its introduction.
#include "core/balance/level_tables.h"
#include "core/bus/event_args.h"
#include "core/state/game_flags.h"
#include "economy/currency/currency_system.h"
#include "economy/upgrades/profit_upgrades_system.h"
#include "events/festival_play.h"
#include "events/level/event1_services.h"
#include "progression/tasks/game_task.h"
#include "progression/tasks/level_tasks.h"
#include "progression/tasks/views/task_list_item.h"
#include "progression/tutorial/views/tutorial_arrow.h"
#include "screens/tooltips/tips_window.h"
#include "support/follow_tutorial.h"
#include "ui/windows/windows_system.h"

#include <gmock/gmock.h>

namespace tillside {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum GameParamType;

constexpr std::string_view Cards = "Event1TaskListWindow/Panel/Cards";

class EventTasks : public FestivalPlay {
protected:
    void Start() {
        game.Start(PastTutorial());
        game.GoToLevel(2);
    }

    ITaskSystem& Tasks() const { return game.Get<ITaskSystem>(); }
    std::vector<int> Running() const {
        std::vector<int> ids;
        for (const GameTask* task : Tasks().GetTasks())
            ids.push_back(task->GetId());
        return ids;
    }
    GameTask& Task(int id) const {
        for (GameTask* task : Tasks().GetTasks()) {
            if (task->GetId() == id)
                return *task;
        }
        throw std::runtime_error("no task " + std::to_string(id));
    }
    static std::string Card(int number) { return std::string(Cards) + "/Task" + std::to_string(number); }
    // The row in place: the running tasks hold their rows by address.
    TaskConfig& Row(int id) const {
        for (const TaskConfig& row : game.Get<LevelTables>().Tasks) {
            if (row.ID == id)
                return const_cast<TaskConfig&>(row);
        }
        throw std::runtime_error("no row " + std::to_string(id));
    }
    // On whichever card shows it.
    void Claim(const GameTask& task) {
        for (int number = 1; number <= 3; ++number) {
            if (game.Find<TaskListItem>(Card(number)).GetTask() == &task) {
                game.Tap(Card(number) + "/Button");
                game.RunFor(0.3f);
                return;
            }
        }
        FAIL() << "no card shows task " << task.GetId();
    }
    double Value(GameParamType type) const { return game.Get<ICurrencySystem>().GetCurrencyValue(type); }
};

TEST_F(EventTasks, ThreeRunInIdOrderAndAClaimPaysAndDealsTheNextOnItsCard) {
    Start();
    Enter();
    EXPECT_NE(dynamic_cast<Event1TaskSystem*>(&Tasks()), nullptr);
    EXPECT_THAT(Running(), ElementsAre(1, 2, 3));
    EXPECT_THAT(game.TextOf(Card(1) + "/InProgress/Sentence"), HasSubstr("Build"));
    EXPECT_TRUE(game.IsShown(Card(3)));

    // Building the first stall completes the first task; its card claims it.
    game.Tap("WaffleBubble");
    game.WaitFor("ItemUnlockWindow");
    game.Tap("ItemUnlockWindow/Unlock");
    game.WaitUntilGone("ItemUnlockWindow");
    ASSERT_TRUE(Task(1).IsCompleted());
    EXPECT_TRUE(game.IsShown(Card(1) + "/Completed"));
    const double tokens = Value(Tokens);
    Claim(Task(1));
    EXPECT_EQ(Value(Tokens), tokens + 5);
    EXPECT_THAT(Running(), ElementsAre(2, 3, 4));
    EXPECT_EQ(game.Find<TaskListItem>(Card(1)).GetTask(), &Task(4)) << "the freed card takes the next task";

    // The list and its place in the rows come back with the festival's save.
    Tasks().OnTaskAction(GameEvents::ServeVisitors, {});
    const double served = Task(2).GetCurrentCount();
    game.Restart();
    game.Get<WindowsSystem>().CloseAllWindows();
    Enter();
    EXPECT_THAT(Running(), ElementsAre(2, 3, 4));
    EXPECT_EQ(Task(2).GetCurrentCount(), served);
    Task(2).Complete();
    game.RunFor(0.3f);
    Claim(Task(2));
    EXPECT_THAT(Running(), ElementsAre(3, 4, 5)) << "not row 4 a second time";
}

TEST_F(EventTasks, TheFirstMissingIdEndsTheSupplyForGood) {
    Start();
    Enter();
    Row(5).ID = 50;
    for (int claims = 0; claims < 4 && !Tasks().GetTasks().empty(); ++claims) {
        GameTask& first = *Tasks().GetTasks().front();
        first.Complete();
        game.RunFor(0.3f);
        Claim(first);
    }
    EXPECT_TRUE(Running().empty()) << "rows 1 to 4, and nothing past the gap";
    EXPECT_FALSE(game.IsShown(Cards)) << "the cards go with the last task";
}

TEST_F(EventTasks, UpgradesBoughtInTheFestivalCountAndHintsPointTheWay) {
    Start();
    Enter();
    // Task 4 asks for upgrade 1101. One that was bought before it is dealt counts when it comes.
    auto& upgrades = game.Get<IProfitUpgradesSystem>();
    for (const auto& [config, bought] : upgrades.GetAllUpgradesData()) {
        if (config.Id == 1101)
            upgrades.UseUpgrade(config);
    }
    Task(1).Complete();
    game.RunFor(0.3f);
    Claim(Task(1));
    EXPECT_TRUE(Task(4).IsCompleted());

    // A press on a card that isn't done yet shows what to do: a tip for serving, an arrow to the stall for building.
    game.Tap(Card(2) + "/Button");
    game.RunFor(0.3f);
    EXPECT_THAT(game.TextOf("TipsWindow/Message"), HasSubstr("serves by itself"));
    game.Tap(Card(3) + "/Button");
    ASSERT_TRUE(game.RunUntil([&] { return game.Get<TutorialArrow>().IsShowing(); }, 5));
    game.RunFor(6);
    EXPECT_FALSE(game.Get<TutorialArrow>().IsShowing()) << "a hint lasts a few seconds at most";
}

} // namespace
} // namespace tillside
