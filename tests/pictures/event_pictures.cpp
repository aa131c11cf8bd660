/*
 * Photographs the festival from the main game and from its own level: the button, the event's
 * window, the leaderboard, the list of events, the rewards at its end and the store. Progress is
 * requested through the server system under the festival's name, while the game's side is asked by
 * the event's id, 1. The world is scheduled before Start, and the requests follow once the game is
 * running.
 */
#include "core/loading/level_system.h"
#include "core/state/game_flags.h"
#include "core/text/pretty_print.h"
#include "economy/currency/currency_system.h"
#include "economy/rewards/reward_system.h"
#include "events/framework/game_event_system.h"
#include "events/ui/event1_leaderboards_window.h"
#include "events/ui/events_window.h"
#include "online/server/server_system.h"
#include "online/time/main_time_system.h"
#include "pictures/pictures.h"
#include "screens/ports/event_window.h"
#include "support/busiest_level.h"
#include "ui/windows/windows_system.h"

namespace tillside {
namespace {

// The key shared by the schedule, the join and the requests for points and milestones; they have
// to agree for the progress to land on the scheduled event.
const std::string Festival = "harbour_festival";

class EventPictures : public Pictures {
protected:
    // A festival under way for an hour of its week, joined, with two milestones reached.
    void StartFestival() {
        // The first span is the start relative to now and the second is the length, so this
        // festival has six days and 23 hours left.
        world.Server.ScheduleEvents({{Festival, TimeSpan::FromMinutes(-60), TimeSpan::FromDays(7)}});
        Start();
        game.GoToLevel(2);
        game.Get<ServerSystem>().JoinToEvent(Festival);
        game.Get<ServerSystem>().RequestIncrementEventMilestones(Festival, 2);
        // The join and the milestones went to the server, so the event data is fetched again and
        // awaited before a test draws it.
        Task<> fetch = game.Get<GameEventSystem>().GetEventsDataFromServerAsync();
        ASSERT_TRUE(game.RunUntil([&] { return fetch.IsDone(); }));
    }

    // A window that no level of the main game holds, added to its interface to be drawn.
    template <class T>
    T& AddWindow(std::string_view name) {
        // The new node needs both a BaseWindow and a T on it, since both lookups are dereferenced
        // straight away.
        Node& node = game.Find("MainLevelUI").Instantiate(name);
        WindowsSystem& windows = game.Get<WindowsSystem>();
        windows.AddWindow(*node.Get<BaseWindow>());
        // Runs after AddWindow, so that the newcomer is among the windows being initialised and
        // can be opened by type.
        windows.InitWindows();
        return *node.Get<T>();
    }
};

TEST_F(EventPictures, TheFestivalUnderWay) {
    StartFestival();
    game.RunFor(1.5f);
    game.Screenshot("EventButton");
    game.Get<WindowsSystem>().OpenWindow<EventWindow>({});
    game.WaitFor("EventWindow");
    game.RunFor(1.5f);
    game.Screenshot("EventWindow");
    game.Get<WindowsSystem>().CloseAllWindows();
    game.RunFor(1);

    AddWindow<Event1LeaderboardsWindow>("Event1LeaderboardsWindow");
    // The points are asked for before the window opens, and a second is left for them to arrive,
    // so the board has a score to show.
    game.Get<ServerSystem>().RequestIncrementEventPoints(Festival, 1250);
    game.RunFor(1);
    game.Get<WindowsSystem>().OpenWindow<Event1LeaderboardsWindow>();
    // Waits for the player's own row and not just the window, as the row is what the picture is
    // about.
    game.WaitFor("Event1LeaderboardsWindow/Window/Player");
    game.Screenshot("Event1LeaderboardsWindow");
    game.Get<WindowsSystem>().CloseAllWindows();
    game.RunFor(1);

    AddWindow<EventsWindow>("EventsWindow");
    game.Get<WindowsSystem>().OpenWindow<EventsWindow>();
    game.WaitFor("EventsWindow");
    game.Screenshot("EventsWindow");
    // No operation shows an entry; the picture does, to show how one looks for the festival under way.
    EventWindowItem& entry = *game.Find("EventsWindow").FindBelow<EventWindowItem>();
    // The entry is switched on first and then redrawn, with half a second for the result to
    // settle.
    entry.GetNode().SetActive(true);
    entry.RedrawAsCurrentEvent();
    game.RunFor(0.5f);
    game.Screenshot("EventsWindowEntry");
}

TEST_F(EventPictures, TheFestivalOver) {
    // Started ten minutes ago and lasting eleven, the festival has one minute left: enough to join
    // it and reach milestones while it still runs.
    world.Server.ScheduleEvents({{Festival, TimeSpan::FromMinutes(-10), TimeSpan::FromMinutes(11)}});
    Start();
    game.GoToLevel(2);
    game.Get<ServerSystem>().JoinToEvent(Festival);
    game.Get<ServerSystem>().RequestIncrementEventMilestones(Festival, 3);
    game.RunFor(1);
    // Two minutes on, the festival's last minute has passed. The game is then told to sync its
    // time, and the wait ends once the sync is done and the event has moved to AfterEventAwait,
    // the state in which rewards are collected.
    world.Clock.Advance(TimeSpan::FromMinutes(2));
    Task<> sync = game.Get<MainTimeSystem>().SyncServerTime();
    ASSERT_TRUE(game.RunUntil([&] {
        const GameEventWrapper* event = game.Get<GameEventSystem>().GetEventWrapper(1);
        return sync.IsDone() && event->GetStatus() == EventStatus::AfterEventAwait;
    }));
    game.RunFor(1.5f);
    game.Screenshot("EventButtonRewards");
    game.Get<WindowsSystem>().OpenWindow<EventWindow>({});
    game.WaitFor("EventWindow");
    game.RunFor(1.5f);
    game.Screenshot("EventWindowCollect");
}

// The festival's own level, as the player finds it, and with every stall at its cap.
TEST_F(EventPictures, TheFestivalsLevel) {
    StartFestival();
    game.Get<GameEventSystem>().GoToEventScene(1);
    ASSERT_TRUE(game.RunUntil([&] { return game.Get<LevelSystem>().GetSceneName() == "Event1Level"; }, 30));
    game.RunUntilPlaying();
    game.RunFor(6);
    game.Screenshot("Event1Level_start");

    // Building can leave windows open over the level, so they are closed before the nine seconds
    // that lead up to the picture.
    BuildEverything(game.Get<Container>());
    game.Get<WindowsSystem>().CloseAllWindows();
    game.RunFor(9);
    game.Screenshot("Event1Level_built");

    game.Tap("Event1MainWindow/Bottom/Leaderboard");
    game.WaitFor("Event1LeaderboardsWindow");
    game.RunFor(1);
    game.Screenshot("Event1Level_leaderboard");

    game.Get<WindowsSystem>().CloseAllWindows();
    // A single large grant takes the place of long play, and the two seconds let the level's
    // display catch up with it.
    game.Get<ICurrencySystem>().AddCurrency(GameParamType::Soft, 1e6, GetRewardPlace::Cheats);
    game.RunFor(2);
    game.Screenshot("Event1Level_every_milestone");
}

// Past the festival's introduction: its starter pack, and its store with a box waiting and its rush.
TEST_F(EventPictures, TheFestivalsStore) {
    StartFestival();
    // The flags need a running game, so they come after StartFestival, and they have to be in
    // place before the journey so that the level opens past its introduction.
    for (const GameFlag flag : {GameFlag::EventTutorialFinished, GameFlag::EventStoreUnlocked})
        game.Get<GameFlags>().Set(flag, FlagScope::Global);
    game.Get<GameEventSystem>().GoToEventScene(1);
    ASSERT_TRUE(game.RunUntil([&] { return game.Get<LevelSystem>().GetSceneName() == "Event1Level"; }, 30));
    game.RunUntilPlaying();
    game.WaitFor("StarterPackWindow");
    game.RunFor(1);
    game.Screenshot("Event1Level_starter_pack");

    game.Get<WindowsSystem>().CloseAllWindows();
    // Claimed while the store is closed, so the box is already waiting when the store is first
    // drawn.
    game.Get<IRewardSystem>().ClaimRewards({{GameParamType::Box2, 0, 1}}, GetRewardPlace::Task);
    game.RunFor(1);
    game.Tap("Event1MainWindow/Bottom/Store");
    game.WaitFor("Event1StoreWindow");
    game.RunFor(1);
    game.Screenshot("Event1Level_store");

    // The store is still open from the last picture; this just moves to another of its sections.
    game.Tap("Event1StoreWindow/Navigation/Boosts");
    game.RunFor(1);
    game.Screenshot("Event1Level_store_rush");
}

} // namespace
} // namespace tillside
