// The festival's own level, entered from the main level by the event window: its own stalls, wallet and rules, its
// own save, and the way back.
#include "core/balance/save_keys.h"
#include "core/loading/level_system.h"
#include "core/state/item_data.h"
#include "economy/currency/currency_system.h"
#include "economy/ports/level_rooms.h"
#include "events/festival.h"
#include "events/framework/event_milestone_progress_system.h"
#include "events/framework/game_event_system.h"
#include "events/level/event1_services.h"
#include "support/play.h"
#include "ui/windows/windows_system.h"
#include "world/items/item_purchase_system.h"

namespace tillside {
namespace {

using enum GameParamType;

using festival::Action;
using festival::Button;
using festival::Leave;
const std::string& FestivalName = festival::Name;

class EventLevel : public Play {
protected:
    // Begun ten minutes ago.
    void Schedule(TimeSpan length = TimeSpan::FromDays(2)) {
        world.Server.ScheduleEvents({{FestivalName, TimeSpan::FromMinutes(-10), length}});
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
    Schedule();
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

// Builds the first stall and serves until the first milestone is passed.
void BuildAndServeToTheFirstMilestone(GameDriver& game) {
    game.Tap("WaffleBubble");
    game.WaitFor("ItemUnlockWindow");
    game.Tap("ItemUnlockWindow/Unlock");
    game.WaitUntilGone("ItemUnlockWindow");
    game.Tap("Waffle/Station1/Unpack");
    GameEventWrapper& festival = *game.Get<GameEventSystem>().GetEventWrapper(1);
    ASSERT_TRUE(game.RunUntil([&] { return festival.MilestoneId() == 1; }, 240));
}

TEST_F(EventLevel, TheEndInsideClosesEveryWindowAndLeavesOnlyTheWayOut) {
    Schedule(TimeSpan::FromMinutes(15));
    game.Start(PastTutorial());
    game.GoToLevel(2);
    Enter();
    game.Tap("Event1MainWindow/Bottom/Leaderboard");
    game.WaitFor("Event1LeaderboardsWindow");

    festival::PassTime(game, world, TimeSpan::FromMinutes(6));
    game.WaitFor(Action);
    EXPECT_FALSE(game.IsShown("Event1LeaderboardsWindow"));
    EXPECT_THAT(game.TextOf(Action), testing::HasSubstr("Back to the promenade"));
    EXPECT_FALSE(game.IsShown("EventWindow/Window/Timer"));

    // Coins earned after the end are no longer sent.
    world.Server.ClearRequests();
    game.Get<ICurrencySystem>().AddCurrency(Soft, 500, GetRewardPlace::Cheats);
    game.RunFor(5);
    EXPECT_THAT(world.Server.GetRequests("PATCH /api/events/harbour_festival/rooms/points"), testing::IsEmpty());

    game.Tap("EventWindow/Close");
    ASSERT_TRUE(game.RunUntil([&] { return !IsInTheFestival() && game.IsPlaying(); }, 30)) << "closing leaves too";
    EXPECT_EQ(game.Get<LevelSystem>().GetLevelId(), 2);
}

TEST_F(EventLevel, KilledInsideTheFestivalComesBackToItsStallsAndMilestones) {
    Schedule();
    game.Start(PastTutorial());
    game.GoToLevel(2);
    Enter();
    BuildAndServeToTheFirstMilestone(game);
    // Past the festival's next upload, which comes every half minute.
    game.RunFor(35);

    game.KillAndRestart();
    game.Get<WindowsSystem>().CloseAllWindows();
    Enter();
    EXPECT_EQ(Stall(1001).GetLevel(), 1);
    EXPECT_EQ(game.Get<GameEventSystem>().GetEventWrapper(1)->MilestoneId(), 1);
    EXPECT_GT(game.Get<EventMilestoneProgressSystem>().MilestoneProgress(), 0)
        << "the coins towards the next milestone, as of the last upload";

    // Without its save the festival is not entered afresh.
    game.Tap(Leave);
    ASSERT_TRUE(game.RunUntil([&] { return !IsInTheFestival() && game.IsPlaying(); }, 30));
    game.Get<WindowsSystem>().CloseAllWindows();
    world.Server.Fail("GET /api/snapshot/event/harbour_festival", Fault::Status(500), 1);
    game.WaitFor(Button);
    game.RunFor(1.5f);
    game.Tap(Button);
    game.WaitFor(Action);
    game.Tap(Action);
    game.WaitFor("RetryConnectionWindow", 30);
    EXPECT_FALSE(IsInTheFestival() && game.IsPlaying());
}

} // namespace
} // namespace tillside
