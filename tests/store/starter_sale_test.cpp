/*
 * Follows the starter pack through its limited sale: how the sale starts, how it ends, and that
 * the pack is delivered once whichever price it was bought at. The sale price and the full price
 * are two offers with separate ids, and buying either must close the pack for good. A shared check
 * at the end of the buying tests restarts the game and compares the whole content of the pack.
 */
#include "progression/tasks/level_tasks.h"
#include "store/purchases/starter_pack_sale_system.h"
#include "store/store_play.h"
#include "support/skip_tasks.h"

namespace tillside {
namespace {

using testing::EndsWith;

class StarterSale : public StorePlay {
protected:
    void EnableOffer() { game.Get<GameFlags>().Set(GameFlag::StarterOfferEnabled, FlagScope::Global); }
    void StartOnSale() {
        game.Start(PastTutorial());
        EnableOffer();
        OpenStore(game, "Boxes");
    }
    // Call it last, since it restarts the game. The exact amounts would show a pack that was lost
    // or granted twice.
    void ExpectSoldOnceAndGone() {
        EXPECT_FALSE(game.IsShown("StarterPack"));
        EXPECT_EQ(Offer(DefaultStarterId).GetCount(), 0);
        game.KillAndRestart();
        OpenStore(game, "Boxes");
        EXPECT_FALSE(game.IsShown("StarterPack"));
        EXPECT_EQ(Gems(), 300);
        EXPECT_EQ(Tokens(), 300);
        EXPECT_EQ(game.Get<IStoreBoxStorageSystem>().GetAmountBoxByType(GameParamType::Box2), 2);
    }
};

TEST_F(StarterSale, IsStartedByATaskOfTheBakeryAndRunsOnAfterAKill) {
    game.Start({.Tutorial = false});
    game.GoToLevel(2);
    // Skips one task at a time until the sale starts. The assertion inside ends the loop if the
    // tasks run out first.
    for (int task = 2; !game.Get<StarterPackSaleSystem>().IsSaleActive(); ++task) {
        ASSERT_FALSE(game.Get<ITaskSystem>().GetTasks().empty());
        SkipToTask(game, task);
    }
    game.KillAndRestart();
    OpenStore(game, "Boxes");
    EXPECT_TRUE(game.IsShown("StarterPack/BuyOnSale"));
}

TEST_F(StarterSale, ShowsTwoPricesSellsOnceAndIsGone) {
    StartOnSale();
    EXPECT_THAT(game.TextOf("StarterPack/FullPrice"), EndsWith(" 499"));
    EXPECT_THAT(game.TextOf("StarterPack/SalePrice"), EndsWith(" 199"));
    const std::string timeLeft = game.TextOf("StarterPack/TimeLeft");
    game.RunFor(2);
    EXPECT_NE(game.TextOf("StarterPack/TimeLeft"), timeLeft);

    Pay(game, "StarterPack/BuyOnSale");
    EXPECT_EQ(game.TextOf("Box2/StockCount"), "2");
    ExpectSoldOnceAndGone();
}

TEST_F(StarterSale, EndsWhileTheGameIsClosedAndLeavesTheFullPrice) {
    StartOnSale();
    ComeBackAfter(TimeSpan::FromHours(25));
    EXPECT_FALSE(game.Get<StarterPackSaleSystem>().IsSaleActive());

    OpenStore(game, "Boxes");
    EXPECT_FALSE(game.IsShown("StarterPack/BuyOnSale"));
    EXPECT_FALSE(game.IsShown("StarterPack/Timer"));
    EXPECT_THAT(game.TextOf("StarterPack/Buy"), EndsWith(">499"));
}

TEST_F(StarterSale, ThatEndsDuringThePaymentStillDelivers) {
    StartOnSale();
    StartPayment(game, "StarterPack/BuyOnSale");
    DoubleProgressData& timer = *game.Get<StarterPackSaleSystem>().GetSaleTimer();
    // Filling the timer ends the sale while the payment is still open. The card already shows the
    // full price, yet the sale offer is the one to be paid and delivered.
    timer.SetCurrent(timer.GetTargetValue());
    ASSERT_TRUE(game.IsShown("StarterPack/Buy"));
    AnswerPayment(game, "Confirm");
    EXPECT_EQ(Offer(SaleStarterId).GetCount(), 0);
    ExpectSoldOnceAndGone();
}

TEST_F(StarterSale, NeverStartsForAPlayerWhoHasThePack) {
    game.Start(PastTutorial());
    OpenStore(game, "Boxes");
    Pay(game, "StarterPack/Buy");
    // The flag is set only after the purchase, so owning the pack has to keep the sale from
    // starting.
    EnableOffer();
    EXPECT_FALSE(game.Get<StarterPackSaleSystem>().IsSaleActive());
    ExpectSoldOnceAndGone();
}

} // namespace
} // namespace tillside
