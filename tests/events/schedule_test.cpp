// The live events as the server schedules them: which one is current, how each one's status moves, and the claim of
// an ended event's rewards.
#include "core/balance/event_balance.h"
#include "economy/currency/currency_system.h"
#include "events/festival.h"
#include "events/framework/event_claim_journal.h"
#include "events/framework/game_event_system.h"
#include "events/framework/leaderboard_system.h"
#include "online/server/server_system.h"
#include "online/time/main_time_system.h"
#include "support/play.h"

namespace tillside {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Puts events on a test server's schedule, moves its clock and checks which event the game holds
// as current, its status and what a claim pays. A test schedules before it starts the game, and
// joins before the end if it wants a result. Claims run through Claim, which records the answer in
// `claimed`, while the payment is measured apart from it by the change in hard currency. The
// leaderboard tests build on the same fixture and read the board that a fetch publishes.
const std::string& FestivalName = festival::Name;
constexpr int FestivalId = 1;

std::string ServerDate(DateTime date) {
    // Writes the form that SetEventData reads; a date in another form would come out as the
    // default one.
    return date.Format("yyyy-MM-ddTHH:mm:ssZ");
}

TEST(EventRules, APlaceEarnsTheRewardsOfTheFirstRangeThatReachesIt) {
    const std::vector<LeaderboardRewardConfig> ranges{
        {.PlaceFrom = 1, .PlaceTo = 1, .Rewards = {{GameParamType::Hard, 0, 100}}},
        {.PlaceFrom = 2, .PlaceTo = 3, .Rewards = {{GameParamType::Hard, 0, 50}}},
        {.PlaceFrom = 4, .PlaceTo = 10, .Rewards = {{GameParamType::Soft, 0, 5}, {GameParamType::Box1, 0, 1}}},
    };
    const struct {
        int Place;
        // Counted from 1, so place 4 names the third range, ranges[2]. Place 11 lies past the last
        // range, and 0 and -3 are no places at all.
        size_t Range; // 0 for none
    } cases[] = {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {10, 3}, {11, 0}, {0, 0}, {-3, 0}};
    for (const auto& [place, range] : cases) {
        const std::vector<Reward> expected = range == 0 ? std::vector<Reward>() : ranges[range - 1].Rewards;
        EXPECT_EQ(RewardsForPlace(ranges, place), expected) << "place " << place;
    }
}

class EventSchedule : public Play {
protected:
    // Minutes from now.
    void Schedule(std::string name, double start, double length) {
        // The third figure is a length, not an end: -10 and 12 give an event that ends two minutes
        // from now.
        world.Server.ScheduleEvents({{std::move(name), TimeSpan::FromMinutes(start), TimeSpan::FromMinutes(length)}});
    }

    void PassTime(double minutes) { festival::PassTime(game, world, TimeSpan::FromMinutes(minutes)); }

    GameEventSystem& Events() { return game.Get<GameEventSystem>(); }
    // Looked up at each call, so it also gives the right event after KillAndRestart.
    GameEventWrapper& Festival() { return *Events().GetEventWrapper(FestivalId); }
    double Hard() { return game.Get<ICurrencySystem>().GetCurrencyValue(GameParamType::Hard); }

    void Fetch() {
        Task<> fetch = Events().GetEventsDataFromServerAsync();
        ASSERT_TRUE(game.RunUntil([&] { return fetch.IsDone(); }));
    }

    // Joined, with milestones reached, and then over.
    void EndWithMilestones(int milestones) {
        // Two minutes are left for joining and counting; the five minutes passed below put the end
        // three minutes back.
        Schedule(FestivalName, -10, 12);
        game.Start(PastTutorial());
        game.Get<ServerSystem>().JoinToEvent(FestivalName);
        game.Get<ServerSystem>().RequestIncrementEventMilestones(FestivalName, milestones);
        // The requests must be answered while the event runs, before the clock moves on.
        game.RunFor(1);
        PassTime(5);
        ASSERT_TRUE(game.RunUntil([&] { return Festival().GetStatus() == EventStatus::AfterEventAwait; }, 20));
    }

    // The claim goes out, and the game dies before any answer comes.
    void KillAwaitingClaim(Fault answer) {
        const std::string route = "POST /api/events/harbour_festival/rewards";
        // The fault decides what became of the claim: a delayed answer means that the server took
        // it, silence that it never saw it.
        world.Server.Fail(route, std::move(answer), 1);
        // Cleared so that the wait below ends with this claim's request and not with an older one.
        world.Server.ClearRequests();
        Claim();
        ASSERT_TRUE(game.RunUntil([&] { return !world.Server.GetRequests(route).empty(); }));
        game.RunFor(1);
        // An answer already handled would leave nothing open for the restarted game to settle.
        ASSERT_FALSE(claimed.has_value()) << "no answer yet";
        game.KillAndRestart();
    }

    // The last answer to a claim.
    std::optional<bool> claimed;

    Task<> Claim() {
        // Subscribed before the claim goes out, so that no answer is missed. Answers that come
        // later, without a new call, are recorded as well.
        Events().OnRewardsCollected.Add(&_listener, [this](bool success) { claimed = success; });
        return Events().CollectRewards(FestivalId);
    }

private:
    // Stands for the fixture as the listener of the claim's answers.
    Object _listener;
};

TEST_F(EventSchedule, TheRunningEventIsCurrentAndCountsDownToItsEnd) {
    Schedule(FestivalName, -60, 7 * 24 * 60);
    game.Start(PastTutorial());
    ASSERT_TRUE(game.RunUntil([&] { return Events().CurrentEvent() != nullptr; }));

    EXPECT_EQ(Events().CurrentEvent()->EventName(), FestivalName);
    EXPECT_EQ(Events().GetEventStatus(), EventStatus::EventIsRunning);
    EXPECT_EQ(Events().EventId(), FestivalId);
    // Seven days less the hour gone are 167 hours, or 601200 seconds; two minutes are allowed for
    // the game's start.
    EXPECT_NEAR(Festival().GetTimeToEventEnd(), (7 * 24 - 1) * 3600.0, 120);
    // The time to a start that has passed is negative.
    EXPECT_LT(Festival().GetTimeToEventStart(), 0);
}

TEST_F(EventSchedule, AFutureEventIsCurrentButNotRunning) {
    Schedule(FestivalName, 90, 60);
    game.Start(PastTutorial());
    ASSERT_TRUE(game.RunUntil([&] { return Events().CurrentEvent() != nullptr; }));
    // Being current says nothing about running: until its start the event's own status is NoEvent.
    EXPECT_EQ(Festival().GetStatus(), EventStatus::NoEvent);
    EXPECT_NEAR(Festival().GetTimeToEventStart(), 90 * 60.0, 120);

    // The clock of one second notices the start.
    PassTime(91);
    EXPECT_TRUE(game.RunUntil([&] { return Festival().GetStatus() == EventStatus::EventIsRunning; }, 5));
}

TEST_F(EventSchedule, WithoutTheServerNoEventIsEverCurrent) {
    game.Start(Offline());
    game.RunFor(3);
    EXPECT_EQ(Events().CurrentEvent(), nullptr);
    EXPECT_EQ(Events().EventId(), 0);
    EXPECT_EQ(Events().GetEventStatus(), EventStatus::EventFinished);
    // The festival's wrapper exists without the server; only its dates are missing.
    EXPECT_FALSE(Festival().HasSchedule()) << "the timers hide without a schedule";
    // -1 is the answer when there is no schedule, not a time one second past the end.
    EXPECT_EQ(Festival().GetTimeToEventEnd(), -1);
}

TEST_F(EventSchedule, TheActualEventIsTheRunningOneThenTheNextThenTheFirst) {
    // The game is needed only for its clock, as the events below are made by hand.
    game.Start(Offline());
    Event1Balance first;
    first.Id = 1;
    Event1Balance second;
    second.Id = 2;
    // Read once, so the dates of the cases are measured from the same moment.
    const DateTime now = MainTimeSystem::TimeNow();
    const TimeSpan day = TimeSpan::FromDays(1);
    const auto days = [&](int count) { return TimeSpan::FromDays(count); };
    const struct {
        const char* Case;
        DateTime FirstStart, FirstEnd, SecondStart, SecondEnd;
        int Expected;
    } cases[] = {
        {"one runs since yesterday, one starts tomorrow", now + day, now + days(3), now - day, now + day, 2},
        {"both to come: the sooner", now + days(3), now + days(4), now + day, now + days(2), 2},
        {"both running: the one that began first", now - day, now + day, now - days(2), now + day, 2},
        {"both over: the first of the list", now - days(3), now - days(2), now - days(2), now - day, 1},
    };
    for (const auto& test : cases) {
        // A fresh list for each case, so that no dates carry over from the one before.
        GameEventList events;
        events.push_back(std::make_unique<GameEventWrapper>(first));
        events.push_back(std::make_unique<GameEventWrapper>(second));
        events[0]->SetEventData({.start_at = ServerDate(test.FirstStart), .end_at = ServerDate(test.FirstEnd)});
        events[1]->SetEventData({.start_at = ServerDate(test.SecondStart), .end_at = ServerDate(test.SecondEnd)});
        EXPECT_EQ(ChooseActualEvent(events)->EventId(), test.Expected) << test.Case;
    }
}

TEST_F(EventSchedule, OnlyTheServersExactFormOfADateIsRead) {
    game.Start(Offline());
    Event1Balance balance;
    balance.Id = 1;
    GameEventWrapper event(balance);
    // The end lacks the T, the seconds and the Z of the server's form.
    event.SetEventData({.start_at = "2024-05-01T10:00:00Z", .end_at = "2024-05-01 10:00"});
    EXPECT_EQ(event.StartDateTime(), DateTime::FromCalendar(2024, 5, 1, 10));
    EXPECT_EQ(event.EndDateTime(), DateTime()) << "anything else is the first day of year 1";
}

TEST_F(EventSchedule, AnEndedEventsRewardsAreClaimedOnce) {
    EndWithMilestones(1);
    EXPECT_EQ(Events().GetEventWrapperToDisplay(), &Festival()) << "rewards wait";
    // Taken before the claim; the payment is the difference from this.
    const double hard = Hard();

    Task<> claim = Claim();
    ASSERT_TRUE(game.RunUntil([&] { return claim.IsDone(); }));
    EXPECT_EQ(claimed, true);
    // Gems are the server's, and arrive with its answer.
    EXPECT_TRUE(game.RunUntil([&] { return Hard() == hard + 10; }))
        << "the first milestone's gems; a place outside the page earns nothing";
    // Milestones and result are cleared by the claim itself, before the fetch below.
    EXPECT_EQ(Festival().MilestoneId(), 0);
    EXPECT_FALSE(Festival().GetResult());
    Fetch();
    EXPECT_EQ(Festival().GetStatus(), EventStatus::NoEvent) << "the server lists no result any more";

    // Without the reset the first claim's true would pass for the second's answer.
    claimed.reset();
    Task<> again = Claim();
    ASSERT_TRUE(game.RunUntil([&] { return again.IsDone(); }));
    // Success here means only that the claim is settled; whether it paid is checked by the
    // currency below.
    EXPECT_EQ(claimed, true) << "the server holds it as claimed";
    game.RunFor(2);
    EXPECT_EQ(Hard(), hard + 10) << "and nothing is left to grant";
}

TEST_F(EventSchedule, ARefusedClaimGrantsNothingAndCanBeTriedAgain) {
    EndWithMilestones(1);
    const double hard = Hard();
    world.Server.Fail("POST /api/events/harbour_festival/rewards", Fault::Status(500), 1);

    Task<> refused = Claim();
    ASSERT_TRUE(game.RunUntil([&] { return refused.IsDone(); }));
    EXPECT_EQ(claimed, false);
    // Time for a wrong payment to arrive before the check that none did.
    game.RunFor(2);
    EXPECT_EQ(Hard(), hard);
    // Milestone and status are kept as they were, and the second claim needs both.
    EXPECT_EQ(Festival().MilestoneId(), 1);
    EXPECT_EQ(Festival().GetStatus(), EventStatus::AfterEventAwait);

    Task<> granted = Claim();
    ASSERT_TRUE(game.RunUntil([&] { return granted.IsDone(); }));
    EXPECT_EQ(claimed, true);
    EXPECT_TRUE(game.RunUntil([&] { return Hard() == hard + 10; }));
}

TEST_F(EventSchedule, AClaimWhoseAnswerIsLostIsPaidOnceTheServerNoLongerOffersIt) {
    EndWithMilestones(1);
    const double hard = Hard();
    // The server takes the claim, and its answer never arrives.
    world.Server.Fail("POST /api/events/harbour_festival/rewards", Fault::CutBody(), 1);

    Task<> lost = Claim();
    ASSERT_TRUE(game.RunUntil([&] { return lost.IsDone(); }));
    EXPECT_EQ(claimed, false);
    // The fetch after the claim finds the result gone, asks again, and the server's 'already claimed' confirms it.
    EXPECT_TRUE(game.RunUntil([&] { return claimed == true; }, 10));
    EXPECT_TRUE(game.RunUntil([&] { return Hard() == hard + 10; }));
    EXPECT_FALSE(Festival().GetResult());
    EXPECT_EQ(Festival().GetStatus(), EventStatus::NoEvent);
    // An empty journal means that no claim is left open to be asked about again.
    EXPECT_THAT(game.Get<EventClaimJournal>().Claims(), IsEmpty());

    claimed.reset();
    Task<> again = Claim();
    ASSERT_TRUE(game.RunUntil([&] { return again.IsDone(); }));
    // The repeated claim is confirmed as well, so only the unchanged amount shows that it paid
    // nothing.
    game.RunFor(2);
    EXPECT_EQ(Hard(), hard + 10) << "paid once";
}

TEST_F(EventSchedule, AClaimTheServerTookIsPaidOnceAfterTheGameDiedAwaitingItsAnswer) {
    EndWithMilestones(1);
    const double hard = Hard();
    // The delay is far longer than the test runs, so the answer cannot reach the first game.
    KillAwaitingClaim(Fault::Delay(600));

    // Nothing is tapped or claimed here: the restarted game settles the open claim by itself.
    EXPECT_TRUE(game.RunUntil([&] { return Hard() == hard + 10; }, 10))
        << "the server no longer offers the result, and confirms the claim sent again";
    EXPECT_THAT(game.Get<EventClaimJournal>().Claims(), IsEmpty());
    EXPECT_EQ(Festival().GetStatus(), EventStatus::NoEvent);

    // A second restart shows that the payment and the emptied journal were both saved.
    game.KillAndRestart();
    game.RunFor(5);
    EXPECT_EQ(Hard(), hard + 10) << "paid once";
}

TEST_F(EventSchedule, AClaimTheServerNeverSawIsOfferedAgainAfterTheGameDied) {
    EndWithMilestones(1);
    const double hard = Hard();
    KillAwaitingClaim(Fault::Silence());

    // The server never saw the claim, so it still offers the result, and the status returns to
    // waiting.
    ASSERT_TRUE(game.RunUntil([&] { return Festival().GetStatus() == EventStatus::AfterEventAwait; }, 10));
    game.RunFor(2);
    // An open claim alone pays nothing while the server still offers the result.
    EXPECT_EQ(Hard(), hard);
    EXPECT_THAT(game.Get<EventClaimJournal>().Claims(), IsEmpty()) << "the button claims it as before";

    Task<> collect = Claim();
    ASSERT_TRUE(game.RunUntil([&] { return collect.IsDone(); }));
    EXPECT_TRUE(game.RunUntil([&] { return Hard() == hard + 10; }));
    game.KillAndRestart();
    game.RunFor(5);
    EXPECT_EQ(Hard(), hard + 10) << "paid once";
}

TEST_F(EventSchedule, AResultThatTheServerReportsAMomentAfterTheEndIsFetchedWithoutARestart) {
    Schedule(FestivalName, -10, 12);
    game.Start(PastTutorial());
    game.Get<ServerSystem>().JoinToEvent(FestivalName);
    game.Get<ServerSystem>().RequestIncrementEventMilestones(FestivalName, 1);
    game.RunFor(1);
    // Held back before the clock moves, so that the fetch at the end already finds nothing.
    world.Server.HoldEventResults();
    PassTime(5);
    ASSERT_TRUE(game.RunUntil([&] { return Festival().GetStatus() == EventStatus::NoEvent; }, 5))
        << "the fetch at the end finds no result yet";

    world.Server.HoldEventResults(false);
    // No call asks for this fetch; the game repeats it until the result is there.
    EXPECT_TRUE(game.RunUntil([&] { return Festival().GetStatus() == EventStatus::AfterEventAwait; }, 10));
    // Cleared after the result is in, so the next twenty seconds show whether the asking has
    // stopped.
    world.Server.ClearRequests();
    game.RunFor(20);
    EXPECT_THAT(world.Server.GetRequests("GET /api/events/rewards"), IsEmpty()) << "nothing more to wait for";
}

TEST_F(EventSchedule, OnlyTheClaimAlreadyTakenCountsAsConfirmed) {
    // Other refusals of the same status still grant nothing.
    Schedule(FestivalName, -10, 60);
    game.Start(PastTutorial());
    game.Get<ServerSystem>().JoinToEvent(FestivalName);
    game.RunFor(1);
    const double hard = Hard();
    // The event has fifty minutes to run, so the server refuses. An already taken claim is refused
    // too, but that one counts as success.
    Task<> early = Claim();
    ASSERT_TRUE(game.RunUntil([&] { return early.IsDone(); }));
    EXPECT_EQ(claimed, false) << "409 before the end";
    game.RunFor(2);
    EXPECT_EQ(Hard(), hard);
}

TEST_F(EventSchedule, TheMainLevelNoticesTheEndAndAsksAgain) {
    Schedule(FestivalName, -10, 11);
    game.Start(PastTutorial());
    ASSERT_TRUE(game.RunUntil([&] { return Festival().GetStatus() == EventStatus::EventIsRunning; }));
    // Cleared so that the request awaited below is the one that the end brings about.
    world.Server.ClearRequests();
    // One minute was left, so two minutes put the game a minute past the end.
    PassTime(2);
    ASSERT_TRUE(game.RunUntil([&] { return !world.Server.GetRequests("GET /api/events").empty(); }, 5));
    ASSERT_TRUE(game.RunUntil([&] { return Festival().GetStatus() == EventStatus::NoEvent; }, 5))
        << "a player who never joined has no result";
}

// Adds the leaderboard to the schedule's fixture; its Fetch hides the base's and reads a board
// instead of the events.
class Leaderboard : public EventSchedule {
protected:
    // The board that a fetch gives, or nothing when it gave none.
    std::optional<LeaderboardCommonData> Fetch(std::string answer = "") {
        if (!answer.empty())
            world.Server.Fail("GET /api/events/harbour_festival/rooms", Fault::Answer(std::move(answer)), 1);
        // Stays empty both when the update carries no board and when no update comes.
        std::optional<LeaderboardCommonData> board;
        Object listener;
        auto& leaderboard = game.Get<ILeaderboardSystem>();
        leaderboard.OnDataUpdate.Add(&listener,
                                     [&](const std::optional<LeaderboardCommonData>& data) { board = data; });
        Task<> fetch = leaderboard.GetDataFromServer();
        EXPECT_TRUE(game.RunUntil([&] { return fetch.IsDone(); }));
        return board;
    }

    static std::vector<int> Positions(const LeaderboardCommonData& board) {
        std::vector<int> positions;
        for (const LeaderboardItemData& row : board.CommonDataList)
            positions.push_back(row.Position);
        return positions;
    }
};

TEST_F(Leaderboard, ThePlayersRowIsFoundByNameAndPointsAndTheLastMatchWins) {
    Schedule(FestivalName, -10, 60);
    game.Start(PastTutorial());
    ASSERT_TRUE(game.RunUntil([&] { return Events().CurrentEvent() != nullptr; }));
    EXPECT_THAT(game.Get<ILeaderboardSystem>().GetRewardsFor(1), IsEmpty()) << "nothing before the first fetch";

    // First case: B and C share 300 points, so the name decides. Second: C has no row, which gives
    // 0. Third: rows 1 and 3 both match C with 9 points and the later wins, while row 2 fails on
    // its points.
    const struct {
        const char* Answer;
        std::vector<int> Positions;
        int Player;
    } cases[] = {
        {R"({"data":[{"name":"A","points":500},{"name":"B","points":300},{"name":"C","points":300}],
             "me":{"name":"C","points":300}})",
         {1, 2, 3},
         3},
        {R"({"data":[{"name":"A","points":500}],"me":{"name":"C","points":10}})", {1}, 0},
        {R"({"data":[{"name":"C","points":9},{"name":"C","points":5},{"name":"C","points":9}],
             "me":{"name":"C","points":9}})",
         {1, 2, 3},
         3},
    };
    for (const auto& test : cases) {
        const std::optional<LeaderboardCommonData> board = Fetch(test.Answer);
        ASSERT_TRUE(board) << test.Answer;
        // Positions follow the order of the rows, so B and C are second and third in spite of
        // equal points.
        EXPECT_EQ(Positions(*board), test.Positions) << test.Answer;
        EXPECT_EQ(board->PlayerData.Position, test.Player) << test.Answer;
    }
    EXPECT_EQ(Fetch()->PlayerData.Points, 0) << "the stand-in's own room";
    // Place 0 earns nothing, although a board is loaded and its first place does earn something.
    EXPECT_THAT(game.Get<ILeaderboardSystem>().GetRewardsFor(0), IsEmpty()) << "a player outside the page";
    EXPECT_FALSE(game.Get<ILeaderboardSystem>().GetRewardsFor(1).empty());
    EXPECT_FALSE(Fetch(R"({"me":{"name":"C","points":1}})")) << "a room without rows is no answer";
}

TEST_F(Leaderboard, WithoutACurrentEventNothingIsAsked) {
    game.Start(PastTutorial());
    game.RunFor(1);
    // No event was scheduled, so the server is there but the game has nothing current.
    ASSERT_EQ(Events().CurrentEvent(), nullptr);
    world.Server.ClearRequests();
    EXPECT_FALSE(Fetch());
    // The pattern covers the routes below the events, so a request for some other event's room
    // would be found too.
    EXPECT_THAT(world.Server.GetRequests("GET /api/events/*"), IsEmpty());
}

} // namespace
} // namespace tillside
