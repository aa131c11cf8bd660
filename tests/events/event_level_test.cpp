// The festival's own level, entered from the main level by the event window: its own stalls, wallet and rules, its
// own save, and the way back.
#include "core/balance/save_keys.h"
#include "core/loading/level_system.h"
#include "core/state/item_data.h"
#include "economy/currency/currency_system.h"
#include "economy/ports/level_rooms.h"
#include "events/framework/event_milestone_progress_system.h"
#include "events/framework/game_event_system.h"
#include "events/level/event1_services.h"
#include "support/play.h"
#include "ui/windows/windows_system.h"
#include "world/items/item_purchase_system.h"

namespace tillside {
namespace {

using enum GameParamType;

const std::string FestivalName = "harbour_festival";
constexpr std::string_view Button = "MainWindow/Rail/Event";
constexpr std::string_view Action = "EventWindow/Window/Action";
constexpr std::string_view Leave = "Event1MainWindow/Bottom/Leave";

class EventLevel : public Play {
protected:
    void SetUp() override {
        Play::SetUp();
        world.Server.ScheduleEvents({{FestivalName, TimeSpan::FromMinutes(-10), TimeSpan::FromDays(2)}});
    }

    // From the HUD's button and the event window's way in.
    void Enter() {
        game.WaitFor(Button);
        game.RunFor(1.5f);
        game.Tap(Button);
        game.WaitFor(Action);
        game.Tap(Action);
        ASSERT_TRUE(game.RunUntil([&] { return IsInTheFestival() && game.IsPlaying(); }, 30));
        game.WaitFor(Leave);
    }

    bool IsInTheFestival() const { return game.Get<LevelSystem>().GetSceneName() == "Event1Level"; }
    double Coins() const { return game.Get<ICurrencySystem>().GetCurrencyValue(Soft); }
    ItemData& Stall(int id) const { return *game.Get<IItemsFactory>().GetItemData(id); }
};

TEST_F(EventLevel, TheFestivalRunsTheEventsOwnServicesOnItsOwnTablesAndKeys) {
    game.Start(PastTutorial());
    game.GoToLevel(2);
    const double mainCoins = Coins();
    Enter();

    EXPECT_NE(dynamic_cast<Event1CurrencySystem*>(&game.Get<ICurrencySystem>()), nullptr);
    EXPECT_NE(dynamic_cast<Event1MathSystem*>(&game.Get<IMath>()), nullptr);
    EXPECT_EQ(game.Get<SaveKeys>().Items, "EVENT1_ITEMS");
    std::vector<int> stalls;
    for (const ItemData* stall : game.Get<IItemsFactory>().GetItemsData())
        stalls.push_back(stall->GetId());
    EXPECT_THAT(stalls, testing::ElementsAre(1001, 1002, 1003, 1004)) << "the festival's rows, and only those";
    EXPECT_EQ(Coins(), 10) << "the festival's own purse";

    // The first stall is paid from the starting coins, and its visitors pay in the festival's coins, which are points.
    game.Tap("WaffleBubble");
    game.WaitFor("ItemUnlockWindow");
    game.Tap("ItemUnlockWindow/Unlock");
    game.WaitUntilGone("ItemUnlockWindow");
    EXPECT_EQ(Stall(1001).GetLevel(), 1);
    EXPECT_EQ(Coins(), 0);
    game.Tap("Waffle/Station1/Unpack");
    GameEventWrapper& festival = *game.Get<GameEventSystem>().GetEventWrapper(1);
    EXPECT_TRUE(game.RunUntil([&] { return festival.MilestoneId() == 1; }, 240)) << "the first milestone is passed";
    EXPECT_GT(Coins(), 0);

    // The HUD's panel follows the festival's own rush.
    constexpr std::string_view Rush = "Event1MainWindow/Top/Boosts/MainWindowBoost";
    EXPECT_FALSE(game.IsShown(Rush));
    game.Get<IBoostSystem>().PlayBoost(game.Get<IBoostSystem>().GetBoostById(21));
    game.RunFor(0.5f);
    EXPECT_TRUE(game.IsShown(Rush));

    game.Tap("Event1MainWindow/Bottom/Leaderboard");
    game.WaitFor("Event1LeaderboardsWindow");
    game.Get<WindowsSystem>().CloseAllWindows();
    game.WaitUntilGone("Event1LeaderboardsWindow");

    game.Tap(Leave);
    ASSERT_TRUE(game.RunUntil([&] { return !IsInTheFestival() && game.IsPlaying(); }, 30));
    EXPECT_EQ(Coins(), mainCoins) << "the main game's purse is as it was left";
    EXPECT_EQ(game.Get<LevelSystem>().GetLevelId(), 2);

    // Coming back finds the stall built.
    game.Get<WindowsSystem>().CloseAllWindows();
    Enter();
    EXPECT_EQ(Stall(1001).GetLevel(), 1);
}

} // namespace
} // namespace tillside
