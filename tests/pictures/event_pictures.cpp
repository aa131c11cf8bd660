#include "core/text/pretty_print.h"
#include "events/framework/game_event_system.h"
#include "online/server/server_system.h"
#include "online/time/main_time_system.h"
#include "pictures/pictures.h"
#include "screens/ports/event_window.h"
#include "ui/windows/windows_system.h"

namespace tillside {
namespace {

const std::string Festival = "harbour_festival";

class EventPictures : public Pictures {
protected:
    // A festival under way for an hour of its week, joined, with two milestones reached.
    void StartFestival() {
        world.Server.ScheduleEvents({{Festival, TimeSpan::FromMinutes(-60), TimeSpan::FromDays(7)}});
        Start();
        game.GoToLevel(2);
        game.Get<ServerSystem>().JoinToEvent(Festival);
        game.Get<ServerSystem>().RequestIncrementEventMilestones(Festival, 2);
        Task<> fetch = game.Get<GameEventSystem>().GetEventsDataFromServerAsync();
        ASSERT_TRUE(game.RunUntil([&] { return fetch.IsDone(); }));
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
}

TEST_F(EventPictures, TheFestivalOver) {
    world.Server.ScheduleEvents({{Festival, TimeSpan::FromMinutes(-10), TimeSpan::FromMinutes(11)}});
    Start();
    game.GoToLevel(2);
    game.Get<ServerSystem>().JoinToEvent(Festival);
    game.Get<ServerSystem>().RequestIncrementEventMilestones(Festival, 3);
    game.RunFor(1);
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

} // namespace
} // namespace tillside
