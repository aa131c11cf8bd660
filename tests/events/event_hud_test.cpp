// What a festival's HUD shows and does: the coins towards the next milestone, the running boosts, the leaderboard,
// and the developer keys.
#include "core/loading/level_policy.h"
#include "economy/boosts/boost.h"
#include "economy/boosts/boost_system.h"
#include "economy/boxes/store_box_storage_system.h"
#include "economy/currency/currency_system.h"
#include "engine/frame/time.h"
#include "engine/graphics/image.h"
#include "events/festival.h"
#include "events/framework/game_event_system.h"
#include "events/ui/event1_leaderboards_window.h"
#include "events/ui/event_level_progress_view.h"
#include "support/play.h"
#include "ui/windows/windows_system.h"

#include <algorithm>

namespace tillside {
namespace {

using enum GameParamType;

using festival::Action;
using festival::Button;
using festival::Leave;
const std::string& FestivalName = festival::Name;

// Entering is split in two: StartBeforeTheFestival leaves the player in the main level, and GoIn
// takes the way in. A test that has to change the festival's data before its screens are built
// works between the two; the others call Enter.
class EventHud : public Play {
protected:
    void Enter(bool cheats = false) {
        StartBeforeTheFestival(cheats);
        GoIn();
    }
    // In the main level where the festival opens, while it runs.
    void StartBeforeTheFestival(bool cheats = false) {
        // The server has to know the event before the game starts. It began ten minutes ago and
        // runs for two days, so it stays open for the whole test.
        world.Server.ScheduleEvents({{FestivalName, TimeSpan::FromMinutes(-10), TimeSpan::FromDays(2)}});
        Launch launch = PastTutorial();
        launch.Settings = cheats ? R"("Cheats": true)" : R"("Cheats": false)";
        game.Start(launch);
        game.GoToLevel(2);
    }
    // By the HUD's button and the event window's way in.
    void GoIn() {
        game.WaitFor(Button);
        game.RunFor(1.5f);
        game.Tap(Button);
        game.WaitFor(Action);
        game.Tap(Action);
        // Leave belongs to the festival's HUD, so its appearance marks the arrival; the longer
        // limit covers the loading of the level.
        game.WaitFor(Leave, 30);
    }
    double Value(GameParamType type) { return game.Get<ICurrencySystem>().GetCurrencyValue(type); }
    int Boxes(GameParamType type) { return game.Get<IStoreBoxStorageSystem>().GetAmountBoxByType(type); }
    // Runs a tenth of a second after the key, so that its effect can be read as soon as Press
    // returns.
    void Press(Key key) {
        game.PressKey(key);
        game.RunFor(0.1f);
    }
};

TEST_F(EventHud, TheProgressViewCountsTheCoinsTowardsTheNextMilestoneAndTicksThosePassed) {
    Enter();
    constexpr std::string_view Progress = "Event1TaskListWindow/Milestones";
    // The marks are looked up once and read through these pointers for the whole test, so the view
    // has to keep its items and switch their ticks rather than build them anew.
    const auto marks = game.Find(Progress).FindAllBelow<EventMainWindowProgressItem>();
    ASSERT_EQ(marks.size(), 6u) << "one for each milestone";
    const auto ticked = [&] {
        return std::ranges::count_if(marks, [](const EventMainWindowProgressItem* mark) {
            return mark->GetNode().FindChild("Mark")->Get<Image>()->IsEnabled();
        });
    };
    EXPECT_EQ(game.TextOf(std::string(Progress) + "/Progress"), "Festival coins: 0/150");
    EXPECT_EQ(ticked(), 0);

    // Each target is counted from the one before it: 1250.7 - 150 - 400 leaves 700.7 of the next
    // 1000. The text drops the fraction and the bar keeps it, as 0.7007.
    game.Get<ICurrencySystem>().AddCurrency(Soft, 1250.7, GetRewardPlace::Cheats);
    game.RunFor(0.5f);
    ASSERT_EQ(game.Get<GameEventSystem>().MilestoneId(), 2) << "past 150 and 400, on the way to 1000";
    EXPECT_EQ(ticked(), 2);
    EXPECT_EQ(game.TextOf(std::string(Progress) + "/Progress"), "Festival coins: 700/1K");
    EXPECT_NEAR(game.Find<Image>(std::string(Progress) + "/Fill").GetFill(), 0.7007, 1e-3);

    // Past the last target there is nothing left to count towards: the count gives way to a full bar of ticks.
    game.Get<ICurrencySystem>().AddCurrency(Soft, 1e6, GetRewardPlace::Cheats);
    game.RunFor(0.5f);
    // Ids count from 0, so 6 with six milestones means that all are passed and no current one is
    // left.
    ASSERT_EQ(game.Get<GameEventSystem>().MilestoneId(), 6);
    EXPECT_EQ(ticked(), 6);
    EXPECT_FALSE(game.IsShown(std::string(Progress) + "/Progress"));
    EXPECT_EQ(game.Find<Image>(std::string(Progress) + "/Fill").GetFill(), 1);
}

// A milestone that asks for no coins has nothing to count towards: the bar stays empty and its count hidden.
TEST_F(EventHud, AMilestoneOfNoCoinsLeavesTheBarEmptyAndItsCountHidden) {
    StartBeforeTheFestival();
    // The rows are handed out as const, so the cast is the test's way to write to the event's own
    // list. It has to happen before GoIn, for the progress view to find the target of 0 when it is
    // first shown.
    auto& rows =
        const_cast<std::vector<EventRewardConfig>&>(game.Get<GameEventSystem>().GetEventWrapper(1)->GetRewards());
    rows.front().TargetCount = 0;
    GoIn();
    constexpr std::string_view Progress = "Event1TaskListWindow/Milestones";
    game.WaitFor(Progress);
    EXPECT_FALSE(game.IsShown(std::string(Progress) + "/Progress"));
    // With a target of 0 the share would be 0 / 0; the bar has to show a plain 0 instead.
    EXPECT_EQ(game.Find<Image>(std::string(Progress) + "/Fill").GetFill(), 0);
}

TEST_F(EventHud, ABoostShowsOnThePanelWhileItRuns) {
    Enter();
    constexpr std::string_view Entry = "Event1MainWindow/Top/Boosts/MainWindowBoost";
    EXPECT_FALSE(game.IsShown(Entry));
    IBoostSystem& boosts = game.Get<IBoostSystem>();
    boosts.PlayBoost(boosts.GetBoostById(21));
    game.RunFor(0.5f);
    EXPECT_TRUE(game.IsShown(Entry));
    EXPECT_EQ(game.TextOf(std::string(Entry) + "/Time"), "05m 00s");
    // Exactly the five minutes of the boost, passed on its own clock without running the game that
    // long. The short run after it lets the panel catch up.
    boosts.Advance(300);
    game.RunFor(0.1f);
    EXPECT_FALSE(game.IsShown(Entry));
}

TEST_F(EventHud, TheCoinsProgressOpensTheFestivalsWindowWithTheWayOut) {
    Enter();
    // The HUD can be there while the loading window still covers it, so the tap waits until that
    // is gone.
    game.WaitUntilGone("LoadingWindow");
    game.Tap("Event1TaskListWindow/Milestones");
    game.WaitFor(Action);
    // The same button that led in now leads out, which its text has to tell.
    EXPECT_THAT(game.TextOf(Action), testing::HasSubstr("Back to the promenade"));
    game.Tap(Action);
    game.WaitFor(Button, 30);
    EXPECT_FALSE(game.Get<LevelPolicy>().PlaysLiveEvent) << "back in the main level";
}

TEST_F(EventHud, TheLeaderboardButtonOpensTheStandings) {
    Enter();
    game.Tap("Event1MainWindow/Bottom/Leaderboard");
    game.WaitFor("Event1LeaderboardsWindow/Window/Player");
}

TEST_F(EventHud, TheKeysFillTheFestivalsPursesAndStore) {
    Enter(true);
    const double soft = Value(Soft);
    const double tokens = Value(Tokens);
    const double hard = Value(Hard);
    Press(Key::S);
    // The key adds five times what the purse holds, so 10 coins become 60. The amount therefore
    // depends on the balance at the time of the press.
    EXPECT_EQ(Value(Soft), soft * 6) << "five times as much again";
    Press(Key::T);
    EXPECT_EQ(Value(Tokens), tokens + 1000);
    Press(Key::H);
    // Gems are credited by way of the server, so the balance is polled, while the coins and tokens
    // above can be read at once.
    EXPECT_TRUE(game.RunUntil([&] { return Value(Hard) == hard + 9000; })) << "through the server's gems";
    Press(Key::B);
    for (const GameParamType box : {Box1, Box2, Box3})
        EXPECT_EQ(Boxes(box), 5) << EnumName(box);
    Press(Key::L);
    game.WaitFor("Event1LeaderboardsWindow");
}

TEST_F(EventHud, WithoutStandingsOnItsScreensTheLeaderboardKeyOpensNothing) {
    Enter(true);
    WindowsSystem& windows = game.Get<WindowsSystem>();
    // Takes the window out of the system altogether, so the key finds no standings to open; it has
    // to cope with that and open nothing else in their place.
    windows.RemoveWindow(*windows.GetWindow<Event1LeaderboardsWindow>());
    Press(Key::L);
    game.RunFor(1);
    EXPECT_FALSE(game.IsShown("Event1LeaderboardsWindow"));
    EXPECT_EQ(windows.GetOpenedWindow(), nullptr);
}

TEST_F(EventHud, TheTimeKeysPauseAndSpeedUpAndComeBackToNormal) {
    Enter(true);
    struct Case {
        float From;
        Key Pressed;
        float To;
    };
    // W and E speed up from normal time, and from the other key's speed they go back to 1. P stops
    // time at any speed and resumes at 1, not at the speed before the pause. The last case also
    // shows that keys are heard while the scale is 0.
    for (const Case& step : {Case{1, Key::W, 3}, Case{10, Key::W, 1}, Case{1, Key::E, 10}, Case{3, Key::E, 1},
                             Case{3, Key::P, 0}, Case{0, Key::P, 1}}) {
        // Set directly, so that a case does not depend on how the one before it ended.
        Time::SetScale(step.From);
        game.PressKey(step.Pressed);
        game.RunFor(0.05f);
        EXPECT_EQ(Time::GetScale(), step.To) << EnumName(step.Pressed) << " at " << step.From;
    }
    // The scale is static and would carry over into the next test.
    Time::SetScale(1);
}

TEST_F(EventHud, WithoutTheSettingNoKeyDoesAnything) {
    Enter(false);
    const double soft = Value(Soft);
    const float scale = Time::GetScale();
    // One key for each kind of effect: coins, boxes and the time scale.
    Press(Key::S);
    Press(Key::B);
    Press(Key::E);
    EXPECT_EQ(Value(Soft), soft);
    EXPECT_EQ(Boxes(Box1), 0);
    EXPECT_EQ(Time::GetScale(), scale);
}

} // namespace
} // namespace tillside
