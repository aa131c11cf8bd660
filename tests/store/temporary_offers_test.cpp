/*
 * Checks when the server's timed offers are active, bought and shown, by giving the test server a
 * list of offers and playing the game against it. Each test fills the list with RunOffer before it
 * starts the game, because offers are taken up at game start. The world's clock and server outlive
 * a restart of the game, so a test can change either of them between two runs and look at what the
 * next run makes of it.
 */
#include "core/state/double_progress_data.h"
#include "store/offers/temporary_offers_system.h"
#include "store/store_play.h"

namespace tillside {
namespace {

constexpr int HarbourWeek = 24;
constexpr const char* ListRoute = "GET /api/temporary_contents";

class TemporaryOffers : public StorePlay {
protected:
    // An offer of the harbour week's pack from `start` to `end`, in hours from now.
    void RunOffer(double start, double end, int id = HarbourWeek) {
        // The server is handed the whole list so far, so offers from earlier calls stay in it
        // unless `offers` is cleared first.
        offers.push_back({.Id = id, .Name = "offer", .StartedAt = At(start), .EndedAt = At(end)});
        world.Server.SetTemporaryOffers("local-player", offers);
    }
    // The hours count from the clock at the moment of the call, and the text stays as it is when
    // the clock is advanced later.
    std::string At(double hours) { return (world.Clock.UtcNow() + TimeSpan::FromHours(hours)).ToIso8601(); }

    TemporaryOffersSystem& System() { return game.Get<TemporaryOffersSystem>(); }
    bool IsActive(int id = HarbourWeek) { return System().IsOfferActive(id); }

    void Buy() {
        game.Get<IInAppSystem>().Purchase(Offer(HarbourWeek), InAppPlacement::StarterPack);
        game.WaitFor("ConfirmPurchaseWindow");
        AnswerPayment(game, "Confirm");
    }

    std::vector<TemporaryOffer> offers;
};

TEST_F(TemporaryOffers, RunOnlyBetweenTheirDatesAsTheyStoodAtTheStart) {
    RunOffer(-1, 2);
    RunOffer(1, 3, 22);
    RunOffer(-3, -1, 23);
    // This start has a space where ISO 8601 has a T, and the offer is expected not to run although
    // its end is two hours ahead.
    offers.push_back({.Id = 25, .StartedAt = "2025-03-03 11:00:00", .EndedAt = At(2)});
    world.Server.SetTemporaryOffers("local-player", offers);
    game.Start(PastTutorial());

    EXPECT_TRUE(IsActive());
    // The offer ends 2 hours from now, so 7200 seconds are left, less what the start of the game
    // took.
    EXPECT_NEAR(System().GetProgressForOffer(HarbourWeek)->GetLeftValue(), 2 * 3600, 60);
    for (const int id : {22, 23, 25, 99}) {
        EXPECT_FALSE(IsActive(id)) << id;
        EXPECT_EQ(System().GetProgressForOffer(id), nullptr) << id;
    }
    // One that starts later waits for the next game start.
    game.RunFor(1);
    // 1.5 hours from the start lies inside the dates of offer 22, which run from hour 1 to hour 3.
    world.Clock.Advance(TimeSpan::FromHours(1.5));
    game.GoToLevel(1);
    EXPECT_FALSE(IsActive(22));
    game.Restart();
    EXPECT_TRUE(IsActive(22));
}

TEST_F(TemporaryOffers, EndWhenTheirTimeRunsOutAlsoWhileTheGameIsAway) {
    RunOffer(-1, 0.5);
    game.Start(PastTutorial());
    game.StayAway(TimeSpan::FromHours(1));
    EXPECT_FALSE(IsActive());
    // An offer that ends during a run keeps its progress, completed, while one that was over
    // before the start has none.
    EXPECT_TRUE(System().GetProgressForOffer(HarbourWeek)->IsProgressCompleted());
}

TEST_F(TemporaryOffers, ABoughtOfferStaysBoughtForItsDatesAndThroughAFailedList) {
    RunOffer(-1, 24);
    game.Start(PastTutorial());
    Buy();
    EXPECT_FALSE(IsActive());
    game.KillAndRestart();
    EXPECT_FALSE(IsActive());

    for (const Fault& fault :
         {Fault::Status(500), Fault::Garbage(), Fault::Answer(R"({"total":0})"), Fault::Answer("[]")}) {
        world.Server.Fail(ListRoute, fault, 1);
        game.KillAndRestart();
        EXPECT_FALSE(IsActive());
        // No progress means that the list really failed, so the offer was inactive here for want
        // of a list and not only because it was bought.
        EXPECT_EQ(System().GetProgressForOffer(HarbourWeek), nullptr);
        // Leaving uploads what this run would write.
        game.Restart();
        // The offer is known again, so only the remembered purchase can keep it inactive in the
        // next check.
        EXPECT_NE(System().GetProgressForOffer(HarbourWeek), nullptr);
        EXPECT_FALSE(IsActive()) << "after a failed list and a save";
    }

    // The same id comes back with an end 48 hours ahead in place of 24. A purchase counts for the
    // dates it was made in, so the offer can be bought again.
    offers.clear();
    RunOffer(-1, 48);
    game.KillAndRestart();
    EXPECT_TRUE(IsActive());
}

TEST_F(TemporaryOffers, AnOfferHasAButtonUntilItEnds) {
    RunOffer(-1, 0.5);
    game.Start(PastTutorial());
    Dismiss("TemporaryOfferWindow");
    ASSERT_TRUE(game.IsShown("MainWindow/Offers/ServerOffer1"));
    EXPECT_FALSE(game.IsShown("MainWindow/Offers/ServerOffer2"));
    game.RunFor(2);
    // The offer had 30 minutes at the start, so the prefix leaves about ten seconds for the start
    // and the two seconds run here.
    EXPECT_THAT(game.TextOf("MainWindow/Offers/ServerOffer1/Timer"), testing::StartsWith("29m 5"));
    game.Tap("MainWindow/Offers/ServerOffer1/Button");
    game.WaitFor("TemporaryOfferWindow");
    EXPECT_EQ(game.TextOf("TemporaryOfferWindow/Title"), "Harbour week");

    // An hour is taken off the progress itself, more than the half hour left, so the offer ends
    // while its window is open.
    System().GetProgressForOffer(HarbourWeek)->Tick(3600);
    game.RunFor(1);
    EXPECT_FALSE(game.IsShown("TemporaryOfferWindow"));
    EXPECT_FALSE(game.IsShown("MainWindow/Offers"));
}

TEST_F(TemporaryOffers, AnOfferAndTheWelcomeBackBothCome) {
    RunOffer(-1, 24);
    game.Start(PastTutorial());
    Dismiss("TemporaryOfferWindow");
    game.Close();
    world.Clock.Advance(TimeSpan::FromHours(1));
    game.Start(PastTutorial());
    EXPECT_THAT(DismissStartWindows(), testing::UnorderedElementsAre("ReturnToGameWindow", "TemporaryOfferWindow"));
}

TEST_F(TemporaryOffers, ABoughtOfferHasNoButton) {
    RunOffer(-1, 24);
    game.Start(PastTutorial());
    game.WaitFor("TemporaryOfferWindow");
    Pay(game, "TemporaryOfferWindow/Buy");
    game.WaitUntilGone("TemporaryOfferWindow");
    EXPECT_FALSE(game.IsShown("MainWindow/Offers/ServerOffer1"));
    game.KillAndRestart();
    // Two seconds give a button that comes late the time to show up before the check.
    game.RunFor(2);
    EXPECT_FALSE(game.IsShown("MainWindow/Offers/ServerOffer1"));
}

TEST_F(TemporaryOffers, AreNotAskedForWithoutTheServer) {
    RunOffer(-1, 24);
    game.Start(Offline());
    EXPECT_FALSE(IsActive());
    // An inactive offer could also come from a request that failed, so this checks that none was
    // made.
    EXPECT_TRUE(world.Server.GetRequests(ListRoute).empty());
}

} // namespace
} // namespace tillside
