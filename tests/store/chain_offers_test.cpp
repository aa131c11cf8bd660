/*
 * Walks the player through a chain of offers whose steps open in order, some free and some paid,
 * and checks the window, the HUD button and the system's record of taken steps. The server has to
 * count a step before it is recorded as taken; a free step gives its goods after that, while a
 * paid one gives them on payment even if the count fails. The tests make the server fail at chosen
 * moments and restart the game to see that nothing is lost or given twice. The last ones end the
 * chain by date, by countdown and by playing offline.
 */
#include "core/state/double_progress_data.h"
#include "store/offers/chain_offers_system.h"
#include "store/offers/chain_offers_window.h"
#include "store/store_play.h"
#include "ui/windows/windows_system.h"

namespace tillside {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

constexpr const char* ParamsRoute = "POST /api/me/params";
constexpr const char* HudButton = "MainWindow/ChainOffer/Button";

// The harbour chain runs from 20 December to the end of January: a free step, a paid one, a free one, and two more.
class ChainOffers : public StorePlay {
protected:
    // The clock is set before a test starts the game, so that the chain of these dates is the one
    // running at the start.
    ChainOffers() { world.Clock.SetUtcNow(*DateTime::ParseIso8601("2027-01-10T12:00:00Z")); }

    ChainOffersSystem& System() { return game.Get<ChainOffersSystem>(); }
    // Reads the system's record and not the window, so a step that merely looks taken isn't
    // counted.
    int Taken() {
        const auto& steps = System().GetOffersData();
        return static_cast<int>(std::ranges::count_if(steps, &ChainOfferData::IsBought));
    }
    // Numbers start at 1, as in the window's own paths: Step(2, "Take") is
    // ChainOffersWindow/Step2/Take.
    std::string Step(int number, std::string_view part) {
        return fmt::format("ChainOffersWindow/Step{}/{}", number, part);
    }

    void OpenChain() {
        game.Tap(HudButton);
        game.WaitFor("ChainOffersWindow");
    }
    void Take(int number) {
        game.Tap(Step(number, "Take"));
        // Waits until the step is settled, whichever way it ended. A step that the server refused
        // comes back here too, so the caller has to check Taken() and the tokens.
        EXPECT_TRUE(game.RunUntil([&] { return !System().IsStepInProgress(); }));
    }
};

TEST_F(ChainOffers, StepsOpenOneAfterTheOther) {
    game.Start(PastTutorial());
    ASSERT_TRUE(game.IsShown(HudButton));
    // From noon on 10 January to the end of the month is a little over 21 days.
    EXPECT_THAT(game.TextOf("MainWindow/ChainOffer/Timer"), StartsWith("21d"));
    OpenChain();
    EXPECT_EQ(game.TextOf("ChainOffersWindow/Title"), "Harbour lights");
    EXPECT_EQ(game.TextOf(Step(1, "Take")), "<alpha=#65>Free");
    EXPECT_EQ(game.TextOf(Step(2, "Take")), "<sprite name=lock><alpha=#65><sprite name=TavokiCoin> 199");
    // Step 5 is the last, so no arrow leads on from it.
    EXPECT_FALSE(game.IsShown(Step(5, "Arrow")));
    EXPECT_TRUE(game.IsShown(Step(4, "Arrow")));

    const double tokens = Tokens();
    // Step 3 is free but still locked: a press must explain itself and take nothing.
    game.Tap(Step(3, "Take"));
    game.RunFor(1);
    EXPECT_EQ(Toast(), "Take the offer before this one first");
    EXPECT_EQ(Taken(), 0);

    Take(1);
    EXPECT_EQ(Tokens(), tokens + 200);
    EXPECT_EQ(Taken(), 1);
    EXPECT_TRUE(game.IsShown(Step(1, "Obtained")));
    EXPECT_FALSE(game.IsShown(Step(1, "Take")));
    // The lock has moved on by one: step 2 loses its lock sprite and step 3 still has it.
    EXPECT_EQ(game.TextOf(Step(2, "Take")), "<alpha=#65><sprite name=TavokiCoin> 199");
    EXPECT_EQ(game.TextOf(Step(3, "Take")), "<sprite name=lock><alpha=#65>Free");
}

// A free step's goods come once the server has counted it, and never twice.
TEST_F(ChainOffers, AFreeStepIsGivenOnlyWhenTheServerHasCountedIt) {
    game.Start(PastTutorial());
    OpenChain();
    const double tokens = Tokens();
    // Refused outright: no tokens, no mark, and the button stays for another try.
    world.Server.Fail(ParamsRoute, Fault::Status(500), 1);
    Take(1);
    EXPECT_EQ(Tokens(), tokens);
    EXPECT_EQ(Taken(), 0);
    EXPECT_TRUE(game.IsShown(Step(1, "Take")));

    // Counted, with the answer lost: a read finds it counted.
    world.Server.Fail(ParamsRoute, Fault::CutBody(), 1);
    Take(1);
    EXPECT_EQ(Tokens(), tokens + 200);
    EXPECT_EQ(Taken(), 1);
    game.Tap(Step(1, "Obtained"));
    EXPECT_EQ(Tokens(), tokens + 200);
}

TEST_F(ChainOffers, APaidStepIsBoughtOnceAndCountedEvenWhenTheCountFails) {
    game.Start(PastTutorial());
    OpenChain();
    Take(1);
    const double tokens = Tokens();
    // A cancelled payment has to end the step as well, or the same step couldn't be paid for
    // further down.
    StartPayment(game, Step(2, "Take"));
    AnswerPayment(game, "Cancel");
    game.RunFor(1);
    EXPECT_FALSE(System().IsStepInProgress());
    EXPECT_EQ(Taken(), 1);

    world.Server.Fail(ParamsRoute, Fault::Status(500), 1);
    Pay(game, Step(2, "Take"));
    EXPECT_TRUE(game.RunUntil([&] { return !System().IsStepInProgress(); }));
    // The 800 tokens come with the payment, while the failed count leaves the step untaken. Both
    // have to outlast the kill below.
    EXPECT_EQ(Tokens(), tokens + 800);
    EXPECT_EQ(Taken(), 1);

    // Paid and not counted: the press only counts it, also after a restart.
    game.KillAndRestart();
    OpenChain();
    Take(2);
    EXPECT_FALSE(game.IsShown("ConfirmPurchaseWindow"));
    EXPECT_EQ(Taken(), 2);
    EXPECT_EQ(Tokens(), tokens + 800);
    // The text begins with the colour tag and not with a lock sprite, so step 3 is open.
    EXPECT_THAT(game.TextOf(Step(3, "Take")), StartsWith("<alpha=#65>"));

    game.Restart();
    EXPECT_EQ(Taken(), 2);
}

// The portal's question closes over the chain: the HUD waits for the chain itself to close before it comes back.
TEST_F(ChainOffers, TheHudStaysAsideUntilTheChainClosesAfterThePortalsQuestion) {
    game.Start(PastTutorial());
    const Vec2 home = game.PixelOf(game.Find("MainWindow/Map"));
    // Y grows upwards, so an upper edge below zero means that the whole button is off the screen.
    const auto hudAside = [&] { return game.Find("MainWindow/Map").GetWorldRect().Max.Y < 0; };
    OpenChain();
    Take(1);
    ASSERT_TRUE(hudAside());
    // Cancel has to come first: it leaves step 2 unpaid, so that the second round still has a
    // payment to start.
    for (const char* answer : {"Cancel", "Confirm"}) {
        StartPayment(game, Step(2, "Take"));
        AnswerPayment(game, answer);
        game.RunFor(1);
        EXPECT_TRUE(hudAside()) << answer;
    }
    Dismiss("ChainOffersWindow");
    EXPECT_EQ(game.PixelOf(game.Find("MainWindow/Map")), home);
}

TEST_F(ChainOffers, ANewChainStartsFromItsFirstStep) {
    game.Start(PastTutorial());
    OpenChain();
    Take(1);
    ASSERT_EQ(Taken(), 1);
    // The game is closed before the clock jumps, so that February is met by a fresh start with the
    // old save.
    game.Close();
    world.Clock.SetUtcNow(*DateTime::ParseIso8601("2027-02-10T12:00:00Z"));
    game.Start(PastTutorial());
    game.WaitFor("ReturnToGameWindow");
    Dismiss("ReturnToGameWindow", "Continue");
    ASSERT_TRUE(game.RunUntil([&] { return game.IsShown(HudButton); }));
    game.RunFor(2);
    // The step taken in the first chain isn't carried over to the second.
    EXPECT_EQ(System().CurrentOffer()->ID, 2);
    EXPECT_EQ(Taken(), 0);
    OpenChain();
    EXPECT_EQ(game.TextOf(Step(1, "Take")), "<alpha=#65>Free");
}

// The countdown is set again from the end date when the game comes back, so that a chain never outlives its end.
TEST_F(ChainOffers, CountDownWhileTheGameIsAway) {
    game.Start(PastTutorial());
    OpenChain();
    const DoubleProgressData& progress = *System().GetOfferProgress();
    const double left = progress.GetLeftValue();
    game.StayAway(TimeSpan::FromDays(2));
    // Two days are 172800 seconds; the minute of slack covers the time that the game itself runs
    // around the absence.
    EXPECT_NEAR(left - progress.GetLeftValue(), 2 * 86400, 60);
    EXPECT_FALSE(progress.IsProgressCompleted());

    // Together with the first absence this makes 22 days, more than the 21 and a half or so that
    // were left.
    game.StayAway(TimeSpan::FromDays(20));
    game.RunFor(1);
    EXPECT_TRUE(progress.IsProgressCompleted());
    EXPECT_FALSE(game.IsShown("ChainOffersWindow"));
    EXPECT_FALSE(game.IsShown(HudButton));
    EXPECT_EQ(Windows().OpenWindow<ChainOffersWindow>(), nullptr);
}

TEST_F(ChainOffers, EndWithTheirTimeAndNeedTheServer) {
    game.Start(PastTutorial());
    OpenChain();
    DoubleProgressData& progress = *System().GetOfferProgress();
    // Runs the countdown out by hand while the clock stays in January, so it is the countdown and
    // not the date that closes the window.
    progress.Tick(static_cast<float>(progress.GetLeftValue()) + 1);
    game.RunFor(1);
    EXPECT_FALSE(game.IsShown("ChainOffersWindow"));
    EXPECT_FALSE(game.IsShown(HudButton));
    EXPECT_EQ(Windows().OpenWindow<ChainOffersWindow>(), nullptr);

    game.Close();
    game.Start(Offline());
    EXPECT_EQ(System().CurrentOffer(), nullptr);
    EXPECT_FALSE(game.IsShown(HudButton));
    EXPECT_EQ(Windows().OpenWindow<ChainOffersWindow>(), nullptr);
}

} // namespace
} // namespace tillside
