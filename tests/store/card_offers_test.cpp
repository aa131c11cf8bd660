/*
 * Checks card offers sold for real payments: which ones the store shows, when they begin and end,
 * and that a payment grants its copies once. The tests act through the store's cards and the
 * payment window, then compare the copies owned and the sold-out state. Restarts in between show
 * that the result was kept and isn't granted again. Dates come from the test world's clock, which
 * one test moves to the end of 2029.
 */
#include "economy/cards/character_card.h"
#include "economy/cards/character_cards_factory.h"
#include "engine/canvas/scroll_view.h"
#include "store/purchases/character_cards_offers_system.h"
#include "store/store_play.h"

namespace tillside {
namespace {

// The content's offers: Marco's from 2025 to the end of 2027, Bruno's from February 2025, and Olaf's in 2030.
constexpr int MarcoOffer = 1;
// This is a card id, used to count copies, while MarcoOffer is an offer id. The two are numbered
// separately.
constexpr int Marco = 4;
constexpr int MarcoCopies = 12;
// These are places in the store, filled in order by the running offers. The first holds Marco in
// most tests but Captain Olaf once 2030 has begun.
constexpr std::string_view FirstCard = "StoreWindow/CardOffer1";
constexpr std::string_view SecondCard = "StoreWindow/CardOffer2";
constexpr std::string_view ThirdCard = "StoreWindow/CardOffer3";

class CardOffers : public StorePlay {
protected:
    ICharacterCardsOffersSystem& Offers() { return game.Get<ICharacterCardsOffersSystem>(); }
    int Copies(int cardId) { return game.Get<ICharacterCardFactory>().GetById(cardId)->GetAmount(); }
    std::string Buy(std::string_view card) { return std::string(card) + "/Buy"; }
    // The group stands at the foot of the tab.
    void OpenCardOffers() {
        OpenStore(game, "Tokens");
        // Position 0 is the foot of the list. The step after it lets the scroll take effect before
        // a card is read or tapped.
        game.Find<ScrollView>("TokensTab/List").SetNormalizedPosition({0, 0});
        game.Step();
    }
};

TEST_F(CardOffers, TheStoreShowsTheRunningOffersOneToACardAndHidesTheRest) {
    game.Start(PastTutorial());
    OpenCardOffers();
    EXPECT_EQ(game.TextOf(std::string(FirstCard) + "/Name"), "Marco");
    EXPECT_EQ(game.TextOf(std::string(FirstCard) + "/Amount"), "x12");
    EXPECT_EQ(game.TextOf(std::string(SecondCard) + "/Name"), "Bruno");
    EXPECT_FALSE(game.IsShown(ThirdCard)) << "Olaf's offer has yet to begin";
    EXPECT_TRUE(IsLive(Buy(FirstCard)));

    const std::string timer = game.TextOf(std::string(FirstCard) + "/Timer");
    // Just over a minute, so the text changes even if minutes are the smallest unit shown.
    game.RunFor(61);
    EXPECT_NE(game.TextOf(std::string(FirstCard) + "/Timer"), timer);
}

TEST_F(CardOffers, AnOfferSellsItsCopiesOnceAndThenShowsSoldOutAlsoAfterARestart) {
    game.Start(PastTutorial());
    OpenCardOffers();
    const int before = Copies(Marco);
    StartPayment(game, Buy(FirstCard));
    // A cancelled payment must leave the card ready to be bought, as the payment after it relies
    // on the same button.
    AnswerPayment(game, "Cancel");
    EXPECT_EQ(Copies(Marco), before);
    EXPECT_TRUE(IsLive(Buy(FirstCard)));

    Pay(game, Buy(FirstCard));
    EXPECT_EQ(Copies(Marco), before + MarcoCopies);
    EXPECT_FALSE(IsLive(Buy(FirstCard)));
    EXPECT_TRUE(IsLive(Buy(SecondCard))) << "the other offer is still for sale";

    game.KillAndRestart();
    OpenCardOffers();
    EXPECT_EQ(Copies(Marco), before + MarcoCopies);
    EXPECT_TRUE(Offers().GetOffer(MarcoOffer)->IsSoldOut());
    EXPECT_FALSE(IsLive(Buy(FirstCard)));
}

TEST_F(CardOffers, ARefusedOrUnansweredPaymentGivesNothingAndTheNextOneGivesTheCopiesOnce) {
    game.Start(PastTutorial());
    OpenCardOffers();
    const int before = Copies(Marco);
    for (const Fault& fault : {Fault::Status(402), Fault::Silence()}) {
        // The final 1 limits the fault to one request, so each pass meets its own fault and the
        // payment after the loop gets through.
        world.Server.Fail("POST /portal/payments/*", fault, 1);
        Pay(game, Buy(FirstCard));
        // An unanswered payment keeps the waiting window up until the game gives up, hence the
        // long limit of 120.
        game.WaitUntilGone("WaitingWindow", 120);
        EXPECT_EQ(Copies(Marco), before);
        EXPECT_FALSE(Offers().GetOffer(MarcoOffer)->IsSoldOut());
        EXPECT_TRUE(IsLive(Buy(FirstCard)));
    }

    game.KillAndRestart();
    OpenCardOffers();
    EXPECT_EQ(Copies(Marco), before) << "nothing is owed for a payment that was not taken";
    Pay(game, Buy(FirstCard));
    EXPECT_EQ(Copies(Marco), before + MarcoCopies);
    // A second grant on loading would show here as 24 more copies instead of 12.
    game.KillAndRestart();
    OpenCardOffers();
    EXPECT_EQ(Copies(Marco), before + MarcoCopies);
    EXPECT_FALSE(IsLive(Buy(FirstCard)));
}

TEST_F(CardOffers, AnOfferBeginsAtACheckAfterItsStartAndEndsWithItsWindowAlsoWhileAway) {
    // One minute before Olaf's offer begins, at a time when no other offer runs.
    world.Clock.SetUtcNow(DateTime::FromCalendar(2029, 12, 31, 23, 59).value());
    game.Start(PastTutorial());
    OpenCardOffers();
    EXPECT_FALSE(game.IsShown("StoreWindow/CardOffers")) << "no offer runs, so the group is hidden";
    CloseStore(game);

    // Midnight comes after 60, and the remaining 65 leave time for the next check to notice that
    // the offer has begun.
    game.RunFor(125);
    OpenCardOffers();
    EXPECT_EQ(game.TextOf(std::string(FirstCard) + "/Name"), "Captain Olaf");
    CloseStore(game);

    // From the first minutes of 2030 this leads into early February, past the offer's end.
    game.StayAway(TimeSpan::FromDays(32));
    game.RunFor(1);
    EXPECT_TRUE(Offers().GetAllActiveOffers().empty()) << "its end has passed while the game was away";
    game.WaitFor("ReturnToGameWindow");
    // The window shown on return has to be dismissed before the store can be used again.
    Dismiss("ReturnToGameWindow", "Continue");
    OpenCardOffers();
    EXPECT_FALSE(game.IsShown("StoreWindow/CardOffers"));
}

TEST_F(CardOffers, OnlyTheCardThatStartedThePaymentGrantsItsOffer) {
    game.Start(PastTutorial());
    OpenCardOffers();
    const int before = Copies(Marco);
    // The payment is left open here, so the purchase reported by hand below arrives while this
    // card is still waiting for its own answer.
    StartPayment(game, Buy(FirstCard));
    // Another seller of the same in-app is paid meanwhile: nothing of the offer is granted by that.
    game.Get<IInAppSystem>().OnPurchased(Offers().GetOffer(MarcoOffer)->GetConfig().InAppId, true);
    EXPECT_EQ(Copies(Marco), before);
    AnswerPayment(game, "Confirm");
    // Exactly 12 more, so the earlier report neither granted the copies nor used up the card's own
    // payment.
    EXPECT_EQ(Copies(Marco), before + MarcoCopies);
}

} // namespace
} // namespace tillside
