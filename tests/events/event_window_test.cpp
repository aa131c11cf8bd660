// The live event as the player meets it in the main level: the HUD's button, the event window, and the claim.
#include "core/media/sound_events.h"
#include "economy/currency/currency_system.h"
#include "engine/canvas/scroll_view.h"
#include "engine/graphics/image.h"
#include "events/festival.h"
#include "events/framework/game_event_system.h"
#include "events/ui/event_reward_views.h"
#include "events/ui/event_window.h"
#include "events/ui/events_window.h"
#include "online/server/server_system.h"
#include "online/time/main_time_system.h"
#include "screens/ports/event_window.h"
#include "support/play.h"
#include "ui/windows/windows_system.h"

namespace tillside {
namespace {

using festival::Action;
using festival::Button;
// Leads the player from the HUD's button to the event window and on to a claim, against a test
// server whose schedule, clock and faults the tests set. The schedule is set before the game
// starts, and the button is looked for after the move to level 2. The window offers an entry while
// the festival runs and a claim once it has ended with rewards. EndFestival brings the game into
// that second state by joining, counting milestones and moving the clock past the end.
const std::string& FestivalName = festival::Name;

class EventEntry : public Play {
protected:
    GameEventWrapper& Festival() { return *game.Get<GameEventSystem>().GetEventWrapper(1); }
    double Hard() { return game.Get<ICurrencySystem>().GetCurrencyValue(GameParamType::Hard); }

    // Joined, two milestones reached, and over a minute ago.
    void EndFestival(Launch launch = PastTutorial()) {
        // Started ten minutes ago for eleven, so one minute is left in which to join and to count
        // milestones. The two minutes added below end it a minute ago.
        world.Server.ScheduleEvents({{FestivalName, TimeSpan::FromMinutes(-10), TimeSpan::FromMinutes(11)}});
        game.Start(launch);
        game.GoToLevel(2);
        game.Get<ServerSystem>().JoinToEvent(FestivalName);
        game.Get<ServerSystem>().RequestIncrementEventMilestones(FestivalName, 2);
        // Gives the two requests time to be answered while the event still runs.
        game.RunFor(1);
        world.Clock.Advance(TimeSpan::FromMinutes(2));
        // Moving the server's clock does not move the game's, which takes the new time at this
        // sync.
        Task<> sync = game.Get<MainTimeSystem>().SyncServerTime();
        // The sync alone is not enough: the status changes only once the game has noticed the end
        // and learned of a result.
        ASSERT_TRUE(
            game.RunUntil([&] { return sync.IsDone() && Festival().GetStatus() == EventStatus::AfterEventAwait; }, 20));
    }

    int rewardSounds = 0;
    void CountRewardSounds() {
        // The listener is bound to the window's node, so the window has to be there before the
        // counting starts.
        SoundEvents::OnPlay().Add(&game.Find("EventWindow"), [this](GameSoundType sound) {
            // The comparison adds 1 for the reward's sound and 0 for another one.
            rewardSounds += sound == GameSoundType::RewardReceive;
        });
    }
};

TEST_F(EventEntry, TheButtonComesWithTheLocationAtWhichEventsOpen) {
    world.Server.ScheduleEvents({{FestivalName, TimeSpan::FromMinutes(-60), TimeSpan::FromDays(7)}});
    game.Start({.Tutorial = false});
    game.RunFor(2);
    EXPECT_FALSE(game.IsShown(Button)) << "the kiosk is below the level at which events open";

    game.GoToLevel(2);
    game.WaitFor(Button);
    game.RunFor(1.5f);
    // Of 168 hours one is gone, and a few seconds of play bring 6d 23h just below the full hour.
    // The rest is cut, not rounded, which leaves 6d 22h.
    EXPECT_EQ(game.TextOf(std::string(Button) + "/Time"), "6d 22h") << "the time to the end";
    game.Tap(Button);
    game.WaitFor("EventWindow");
    EXPECT_EQ(game.Get<WindowsSystem>().GetWindow<EventWindow>()->GetAction(), EventWindow::Action::Enter);
}

TEST_F(EventEntry, TheListsEntryOfTheFestivalUnderWayTellsTheTimeItHasLeft) {
    world.Server.ScheduleEvents({{FestivalName, TimeSpan::FromMinutes(-60), TimeSpan::FromDays(7)}});
    game.Start(PastTutorial());
    game.GoToLevel(2);
    game.RunFor(1.5f);
    // No level holds the list; it is added to the interface here.
    Node& node = game.Find("MainLevelUI").Instantiate("EventsWindow");
    auto& windows = game.Get<WindowsSystem>();
    // A window added by hand has to be registered and then initialised before the system can open
    // it.
    windows.AddWindow(*node.Get<BaseWindow>());
    windows.InitWindows();
    windows.OpenWindow<EventsWindow>();
    game.WaitFor("EventsWindow");
    EventWindowItem& entry = *node.FindBelow<EventWindowItem>();
    entry.GetNode().SetActive(true);
    // The entry shows its general text until it is redrawn as the current event.
    EXPECT_EQ(game.TextOf("EventsWindow/Time"), "A new festival is coming soon");

    entry.RedrawAsCurrentEvent();
    EXPECT_EQ(game.TextOf("EventsWindow/Time"), "6d 22h left");
}

TEST_F(EventEntry, WithNoEventOnTheScheduleTheButtonStaysHiddenWhereEventsOpen) {
    // With an empty schedule at the location where events open, the missing event is what keeps
    // the button hidden.
    world.Server.ScheduleEvents({});
    game.Start({.Tutorial = false});
    game.GoToLevel(2);
    game.RunFor(3);
    EXPECT_FALSE(game.IsShown(Button)) << "a button with nothing to show";
}

TEST_F(EventEntry, WithoutTheServerTheButtonStaysHidden) {
    game.Start({.Server = false, .Tutorial = false, .UnlockFlags = true});
    game.RunFor(3);
    EXPECT_FALSE(game.IsShown(Button));
}

TEST_F(EventEntry, ARefusedClaimIsSilentAndCanBeTriedAgainFromTheOpenWindow) {
    EndFestival();
    game.WaitFor(Button);
    game.RunFor(1.5f);
    EXPECT_TRUE(game.IsShown(std::string(Button) + "/Rewards"));
    EXPECT_FALSE(game.IsShown(std::string(Button) + "/Time"));
    // Taken before the claim, so that the later checks measure only what the claim pays.
    const double hard = Hard();
    game.Tap(Button);
    game.WaitFor("EventWindow");
    CountRewardSounds();
    ASSERT_EQ(game.Get<WindowsSystem>().GetWindow<EventWindow>()->GetAction(), EventWindow::Action::Collect);

    // The fault holds for one request, so the second tap meets a server that answers as usual.
    world.Server.Fail("POST /api/events/harbour_festival/rewards", Fault::Status(500), 1);
    game.Tap(Action);
    // Time for a wrong payment, sound or closing to show before the checks that none came.
    game.RunFor(2);
    EXPECT_TRUE(game.IsShown("EventWindow")) << "the window stays, to be tried again";
    EXPECT_EQ(rewardSounds, 0);
    EXPECT_EQ(Hard(), hard);

    game.Tap(Action);
    game.WaitUntilGone("EventWindow");
    EXPECT_EQ(rewardSounds, 1);
    // The gems may come some frames after the window has gone, hence the wait.
    EXPECT_TRUE(game.RunUntil([&] { return Hard() == hard + 10; })) << "the first milestone's gems";
    EXPECT_EQ(Festival().MilestoneId(), 0);
}

// A claim that the server never answers holds the cover up, but not the game: a signal still ends it.
TEST_F(EventEntry, ASignalEndsTheGameWhileAClaimWaitsForItsAnswer) {
    Launch launch = PastTutorial();
    launch.RealSockets = true;
    EndFestival(launch);
    game.WaitFor(Button);
    game.RunFor(1.5f);
    game.Tap(Button);
    game.WaitFor(Action);
    // The request gets no answer at all, so the claim would otherwise still be waiting when the
    // signal comes.
    world.Server.Fail("POST /api/events/harbour_festival/rewards", Fault::Silence(), 1);
    game.Tap(Action);
    // The cover shows that the claim is under way; only then does the quit meet a pending request.
    game.WaitFor("WaitingWindow");
    game.GetEngine().RequestQuit(Engine::QuitSource::Signal);
    EXPECT_TRUE(game.RunUntil([&] { return !game.IsRunning(); }, 10));
}

TEST_F(EventEntry, TheMilestoneRowShowsAsManyTilesAsMilestonesAndLightsTheArrowsThatLeadOn) {
    world.Server.ScheduleEvents({{FestivalName, TimeSpan::FromMinutes(-60), TimeSpan::FromDays(7)}});
    game.Start(PastTutorial());
    game.GoToLevel(2);
    game.WaitFor(Button);
    game.Tap(Button);
    game.WaitFor("EventWindow");

    const std::vector<EventMileStoneItem*> tiles =
        game.Find("EventWindow/Window/Milestones").FindAllBelow<EventMileStoneItem>();
    // The search finds inactive tiles too: the window holds eight, and the two beyond the six
    // milestones are switched off.
    ASSERT_EQ(tiles.size(), 8u);
    for (size_t index = 0; index < tiles.size(); ++index)
        EXPECT_EQ(tiles[index]->GetNode().IsActiveSelf(), index < 6) << "tile " << index << " of six milestones";

    auto& strip = game.Find<ScrollView>("EventWindow/Window/Milestones");
    const auto arrowColour = [&](std::string_view arrow) {
        return game.Find<Image>(std::string("EventWindow/Window/") + std::string(arrow)).GetColor();
    };
    struct Case {
        float Position;
        bool Left;
        bool Right;
    };
    // Read before any scrolling, with the row at its start, where the right arrow leads on and so
    // has its lit colour.
    const Color lit = arrowColour("RightArrow");
    // The ends have a margin: at 0.05 the row counts as fully left and at 0.95 as fully right,
    // though neither is the exact end.
    for (const Case& at : {Case{0.05f, false, true}, Case{0.5f, true, true}, Case{0.95f, true, false}}) {
        strip.SetNormalizedPosition({at.Position, 0});
        // The arrows take their colours in a later frame, not within the call that moves the row.
        game.RunFor(0.1f);
        EXPECT_EQ(arrowColour("LeftArrow") == lit, at.Left) << "at " << at.Position;
        EXPECT_EQ(arrowColour("RightArrow") == lit, at.Right) << "at " << at.Position;
    }
}

// Content that the game can't show whole: a last prize that names a card the level doesn't know loses its tile, and
// an event without milestones has nothing to show, so its window closes as soon as the server's answer is in.
TEST_F(EventEntry, AWindowLeavesOutWhatItsContentLacks) {
    world.Server.ScheduleEvents({{FestivalName, TimeSpan::FromMinutes(-60), TimeSpan::FromDays(7)}});
    game.Start(PastTutorial());
    game.GoToLevel(2);
    game.WaitFor(Button);
    game.RunFor(1.5f);
    // These are the festival's own rows, handed out as const, so a change here reaches the window
    // when it next opens.
    auto& rows = const_cast<std::vector<EventRewardConfig>&>(Festival().GetRewards());
    // The test rests on the last prize being a card; with another type its id would mean something
    // else.
    ASSERT_EQ(rows.back().RewardData.Type, GameParamType::CharacterCards);
    constexpr std::string_view Card = "EventWindow/Window/Prizes/Card";
    game.Tap(Button);
    // The card shows with its real id, so its later absence comes from the changed one.
    game.WaitFor(Card);

    // The window is closed before the id changes and opened again after it, to build its prizes
    // from the new row.
    game.Get<WindowsSystem>().CloseAllWindows();
    game.WaitUntilGone("EventWindow");
    rows.back().RewardData.Id = 9999;
    game.Tap(Button);
    game.WaitFor("EventWindow/Window/Milestones");
    game.RunFor(1.5f);
    EXPECT_FALSE(game.IsShown(Card)) << "a card that no one has";

    // Refused at the button; and an open window whose event turns out to have none closes at the next answer.
    rows.clear();
    game.Get<GameEventSystem>().GetEventsDataFromServerAsync();
    game.RunFor(1);
    EXPECT_FALSE(game.IsShown("EventWindow"));
    // A refused window is reported as a null pointer, which a caller has to check before using it.
    EXPECT_EQ(game.Get<WindowsSystem>().OpenWindow<EventWindow>({.EventId = 1}), nullptr);
    EXPECT_TRUE(game.IsPlaying());
}

TEST_F(EventEntry, AWindowForAnEventThatTheGameDoesNotKnowIsRefused) {
    game.Start(PastTutorial());
    EXPECT_EQ(game.Get<WindowsSystem>().OpenWindow<EventWindow>({.EventId = 7}), nullptr);
}

} // namespace
} // namespace tillside
