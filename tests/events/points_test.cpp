// Points inside an event's level: each rise of the soft currency carries the player along the milestones and goes to
// the leaderboard every few seconds.
#include "core/state/game_flags.h"
#include "economy/currency/currency_system.h"
#include "events/framework/event_milestone_progress_system.h"
#include "events/framework/game_event_system.h"
#include "online/server/server_system.h"
#include "support/play.h"

#include <nlohmann/json.hpp>

namespace tillside {
namespace {

// Follows earned soft currency through the event's counter: it moves the milestones at once and
// gathers as pending points, which a later Tick sends to the server. The counter lives in a
// container of its own below the game's, and the tests drive its clock themselves through Tick.
// Fetch makes the event known to the game, and points earned before that wait for it. What was
// sent is read from the requests that the server recorded, which SetUp clears at its end.
const std::string FestivalName = "harbour_festival";
constexpr std::string_view PointsRoute = "PATCH /api/events/harbour_festival/rooms/points";
constexpr std::string_view MilestonesRoute = "PATCH /api/events/harbour_festival/rooms/milestones";

// The festival's milestones ask for 150, 400, 1000, 2500, 6000 and 15000 points in turn.
class EventPoints : public Play {
protected:
    void SetUp() override {
        world.Server.ScheduleEvents({{FestivalName, TimeSpan::FromMinutes(-10), TimeSpan::FromDays(1)}});
        game.Start(PastTutorial());
        game.Get<ServerSystem>().JoinToEvent(FestivalName);
        game.RunFor(1);
        // The counter of an event's level, on the running level's currencies and schedule.
        _scope = std::make_unique<Container>(&game.Get<Container>());
        // Bound in the child container, so the counter is the test's own while its currencies and
        // schedule come from the parent.
        _scope->Bind<EventMilestoneProgressSystem>();
        _scope->Build();
        // Loaded before its scene objects are set up, and both before a test earns anything.
        Progress().Load(false);
        Progress().InitSceneObjects();
        world.Server.ClearRequests();
    }

    EventMilestoneProgressSystem& Progress() { return _scope->Resolve<EventMilestoneProgressSystem>(); }
    GameEventSystem& Events() { return game.Get<GameEventSystem>(); }
    void Earn(double soft) {
        game.Get<ICurrencySystem>().AddCurrency(GameParamType::Soft, soft, GetRewardPlace::Cheats);
    }

    void Fetch() {
        Task<> fetch = Events().GetEventsDataFromServerAsync();
        ASSERT_TRUE(game.RunUntil([&] { return fetch.IsDone(); }));
    }

    // Runs the counter's own clock.
    void Tick(float seconds) {
        for (float passed = 0; passed < seconds; passed += 0.1f) {
            // The counter is advanced here by hand, and the game by the same time, so that its
            // requests go out and are answered.
            Progress().Tick(0.1f);
            game.RunFor(0.1f);
        }
    }

    std::vector<double> PointsSent() {
        // Lets a request just sent reach the server before the record is read.
        game.RunFor(0.5f);
        std::vector<double> sent;
        // Requests that the server answered with a fault are listed as well, so a repeated sending
        // shows twice.
        for (const HttpRequest& request : world.Server.GetRequests(PointsRoute))
            sent.push_back(nlohmann::json::parse(request.Body)["Points"].get<double>());
        return sent;
    }

private:
    std::unique_ptr<Container> _scope;
};

TEST_F(EventPoints, ARiseCompletesEveryMilestoneItReachesAndTheRestCarriesOver) {
    Fetch();
    ASSERT_EQ(Progress().MilestoneTargetValue(), 150);
    Earn(100);
    EXPECT_EQ(Progress().MilestoneProgress(), 100);
    game.Get<ICurrencySystem>().SpendCurrency(GameParamType::Soft, 60, SpendCurrencyPlace::None);
    EXPECT_EQ(Progress().MilestoneProgress(), 100) << "spending counts nothing";

    // The 100 and 500 make 600. The first milestone takes 150 and the second 400, which leaves 50
    // towards the third at 1000.
    Earn(500);
    EXPECT_EQ(Events().MilestoneId(), 2);
    EXPECT_EQ(Progress().MilestoneProgress(), 50);
    EXPECT_EQ(Progress().MilestoneTargetValue(), 1000);
    game.RunFor(0.5f);
    // One request for each milestone, although a single rise completed both.
    EXPECT_EQ(world.Server.GetRequests(MilestonesRoute).size(), 2u);

    Tick(3.2f);
    // The leaderboard gets the full 600: neither the spending nor the completed milestones take
    // anything off.
    EXPECT_EQ(PointsSent(), std::vector<double>{600});
    Fetch();
    EXPECT_EQ(Events().MilestoneId(), 2) << "the server counted both";
}

TEST_F(EventPoints, RisesBeforeTheEventIsKnownCountOnceItIs) {
    Earn(200);
    EXPECT_EQ(Events().MilestoneId(), 0);
    EXPECT_EQ(Progress().MilestoneProgress(), 0);
    // The waiting 200 now count: 150 complete the first milestone and 50 remain, while all 200 are
    // still to be sent.
    Fetch();
    EXPECT_EQ(Events().MilestoneId(), 1);
    EXPECT_EQ(Progress().MilestoneProgress(), 50);
    EXPECT_EQ(Progress().PendingPoints(), 200);
}

TEST_F(EventPoints, OnlyWholePointsTravelAndAFailedSendingGoesOutAgain) {
    Fetch();
    Earn(0.6);
    Tick(3.2f);
    EXPECT_TRUE(PointsSent().empty()) << "less than a point waits";

    world.Server.Fail(std::string(PointsRoute), Fault::Status(500), 1);
    Earn(12.1);
    // Two short ticks are enough, because the earlier wait ran out with nothing to send.
    Tick(0.2f);
    // Of 0.6 and 12.1, together 12.7, the whole 12 went out and failed.
    EXPECT_EQ(Progress().PendingPoints(), 12) << "the fraction is dropped, the failed amount comes back";
    Earn(3);
    Tick(3.2f);
    // The 12 is the failed sending; the 15 is that amount with the 3 earned since.
    EXPECT_EQ(PointsSent(), (std::vector<double>{12, 15}));
}

TEST_F(EventPoints, WhatIsLeftGoesWhenTheLevelClosesUnlessTheEventIsOver) {
    Fetch();
    Earn(40.5);
    // Closing sends at once, without waiting for a tick: 40 of the 40.5.
    Progress().ResetGameLogic();
    EXPECT_EQ(PointsSent(), std::vector<double>{40});

    world.Server.ClearRequests();
    Earn(9);
    game.Get<GameFlags>().Set(GameFlag::GameEventFinished);
    Tick(3.2f);
    Progress().ResetGameLogic();
    EXPECT_TRUE(PointsSent().empty());
    // 40.5 and 9: the fraction lost in the sending stays in the milestone's progress.
    EXPECT_EQ(Progress().MilestoneProgress(), 49.5) << "milestones still count after the end";
}

} // namespace
} // namespace tillside
