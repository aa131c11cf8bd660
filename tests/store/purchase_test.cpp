/*
 * Plays payments in the running game, from a tap on a store card to the balance, sound and toast
 * that follow. Faults set on the server by route decide which request fails, and a kill and
 * restart then shows whether goods are still owed, were delivered once or came twice. The tests
 * share helpers that open the store past the tutorial and count purchase sounds. Balances are read
 * only after the game has run long enough for a delivery to land.
 */
#include "economy/boosts/boost_system.h"
#include "economy/income/calculation_system.h"
#include "economy/income/level_offline_system.h"
#include "engine/canvas/scroll_view.h"
#include "store/goods/base_store_item_ui.h"
#include "store/store_play.h"
#include "support/follow_tutorial.h"

namespace tillside {

// Declared outside the unnamed namespace, because a declaration inside it would name a different
// type from the game's own window.
class OfflineLimitWindow;

namespace {

using testing::HasSubstr;

class Purchases : public StorePlay {
protected:
    static constexpr const char* SmallGems = "StoreWindow/Gems1/Buy";
    // The wildcard matches a request about one payment, not the one that opens it. The level
    // change test delays both routes in turn, to stop a payment after and before it is confirmed.
    static constexpr const char* PutPaymentRoute = "POST /portal/payments/*";

    void StartAt(const std::string& tab) {
        game.Start(PastTutorial());
        OpenStore(game, tab);
    }
    // The half second lets goods that are delivered on a start reach the balance. A check straight
    // after the restart could read the old amount.
    void RestartAndSettle() {
        game.KillAndRestart();
        game.RunFor(0.5f);
    }
    // Counts for as long as the store's window lives.
    void CountPurchaseSounds() {
        // The handler hangs on the window, so the game must be started before this is called, and
        // sounds after a restart are no longer counted.
        SoundEvents::OnPlay().Add(&game.Find("StoreWindow"), [this](GameSoundType sound) {
            if (sound != GameSoundType::BuyItem)
                return;
            ++sounds;
            // Adds 1 if the cover is up at the moment of the sound, otherwise 0.
            soundsUnderCover += game.IsShown("WaitingWindow");
        });
    }

    int sounds = 0;
    // The purchase is heard while the waiting window still covers the screen.
    int soundsUnderCover = 0;
};

TEST_F(Purchases, TheGemCounterLeadsToGemsThatArriveOnceAndSurviveAKill) {
    game.Start(PastTutorial());
    game.Tap("CurrencyWindow/Hard/Plus");
    game.WaitFor("StoreWindow");
    game.RunFor(0.5f);
    ASSERT_TRUE(IsInView("GemsTab"));
    CountPurchaseSounds();

    // The counters are not reset after this cancelled payment, so the two sounds expected below
    // also prove that cancelling makes none.
    StartPayment(game, SmallGems);
    AnswerPayment(game, "Cancel");
    EXPECT_EQ(Gems(), 0);
    EXPECT_FALSE(game.IsShown("WaitingWindow"));

    Pay(game, SmallGems);
    EXPECT_EQ(Gems(), 100);
    EXPECT_EQ(sounds, 2);
    EXPECT_EQ(soundsUnderCover, 1) << "the payment is heard under the cover, the gems' arrival after it";
    EXPECT_FALSE(game.IsShown("WaitingWindow"));
    RestartAndSettle();
    EXPECT_EQ(Gems(), 100);
}

TEST_F(Purchases, GemsThatTheServerRefusesAreOwedUntilItTakesThem) {
    StartAt("Gems");
    CountPurchaseSounds();
    // With no count given, the fault holds until ClearFaults. The first restart therefore meets a
    // refusal too and the balance stays at 0.
    world.Server.Fail(ChangeGemsRoute, Fault::Status(500));
    Pay(game, SmallGems);
    EXPECT_EQ(Toast(), "The purchase didn’t go through");
    // Only the payment is heard. The second sound belongs to the arrival of the gems, which hasn't
    // happened.
    EXPECT_EQ(sounds, 1);

    RestartAndSettle();
    EXPECT_EQ(Gems(), 0);

    world.Server.ClearFaults();
    RestartAndSettle();
    EXPECT_EQ(Gems(), 100);
    // A second restart shows that the debt was struck off: if it were still kept, the balance
    // would be 200.
    RestartAndSettle();
    EXPECT_EQ(Gems(), 100);
}

TEST_F(Purchases, OwedGemsArriveOnceThoughTheLevelsTutorialIsQuit) {
    game.Start({.UnlockFlags = true});
    FollowTutorial(game);
    OpenStore(game, "Gems");
    world.Server.Fail(ChangeGemsRoute, Fault::Status(500), 1);
    Pay(game, SmallGems);
    game.GoToLevel(2);
    game.RunFor(1);
    ASSERT_TRUE(IsTutorialRunning(game));

    RestartAndSettle();
    // Read after the restart but before the tutorial is followed, so the 100 on top shows that the
    // owed gems come only later.
    const double before = Gems();
    FollowTutorial(game);
    game.RunFor(1);
    EXPECT_EQ(Gems(), before + 100);
    RestartAndSettle();
    EXPECT_EQ(Gems(), before + 100);
}

TEST_F(Purchases, GemsWhoseReplyWasLostAreNotSentAgain) {
    StartAt("Gems");
    // The reply breaks off, so it can't tell the game that the gems were booked. Sending them
    // again after the restart would make 200.
    world.Server.Fail(ChangeGemsRoute, Fault::CutBody(), 1);
    Pay(game, SmallGems);
    RestartAndSettle();
    EXPECT_EQ(Gems(), 100);
}

TEST_F(Purchases, APacksGemsAreOwedTooAndItsOtherGoodsAreUploadedWithItsCount) {
    StartAt("Tokens");
    world.Server.Fail(ChangeGemsRoute, Fault::Status(503), 1);
    Pay(game, "CrewPack/Buy");
    RestartAndSettle();
    EXPECT_EQ(Gems(), 200);
    EXPECT_EQ(Tokens(), 1500);
    EXPECT_EQ(Offer(34).GetCount(), 2);
}

TEST_F(Purchases, OfTwoCardsOfOneOfferOnlyTheSellerGrantsEvenWhenItHasClosed) {
    StartAt("Tokens");
    Node& card = game.Find("CrewPack");
    auto& twin = *card.CloneUnder(*card.GetParent()).Get<BaseStoreItemUI>();
    // The copy needs its own name, or the path "CrewPack/Buy" would fit both cards.
    twin.GetNode().SetName("Twin");
    twin.Bind(&Offer(34));
    twin.Redraw();
    game.Step();

    StartPayment(game, "CrewPack/Buy");
    // A second purchase is asked for while the first is still open. The 1500 tokens below show
    // that it adds none.
    game.Get<IInAppSystem>().Purchase(Offer(11), InAppPlacement::Shop);
    // The window closes before the answer comes, so the grant can't depend on an open card.
    game.Find<BaseWindow>("StoreWindow").Close();
    game.RunFor(1);
    AnswerPayment(game, "Confirm");
    EXPECT_EQ(Tokens(), 1500);
    EXPECT_EQ(Offer(34).GetCount(), 2);
}

TEST_F(Purchases, APaymentThatFailsOrNeverAnswersGivesNothingAndLiftsTheCover) {
    StartAt("Tokens");
    for (const Fault& fault : {Fault::Status(402), Fault::Silence()}) {
        world.Server.Fail(PutPaymentRoute, fault, 1);
        Pay(game, "Tokens1/Buy");
        // A silent server never ends the wait by itself, hence the long allowance. Each fault
        // counts for one request, so the payment after the loop goes through.
        game.WaitUntilGone("WaitingWindow", 120);
        EXPECT_EQ(Tokens(), 0);
    }
    Pay(game, "Tokens1/Buy");
    EXPECT_EQ(Tokens(), 200);
}

TEST_F(Purchases, WithoutAServerThePaymentIsRefusedAtOnceAndThePlayerIsTold) {
    game.Start(Offline());
    OpenStore(game, "Tokens");
    for (const auto& [tab, pack] : {std::pair("Tokens", "Tokens1/Buy"), {"Gems", "Gems1/Buy"}}) {
        SCOPED_TRACE(pack);
        SelectStoreTab(game, tab);
        game.Tap(pack);
        // Checked with no step after the tap, so the refusal has to happen within the tap itself.
        EXPECT_FALSE(game.IsShown("WaitingWindow"));
        EXPECT_FALSE(game.Get<IInAppSystem>().IsPurchasingNow());
        game.RunFor(0.2f);
        EXPECT_EQ(Toast(), "Purchases need a connection to the game’s server");
    }
    EXPECT_EQ(Tokens(), 0);
    EXPECT_EQ(Gems(), 0);
}

TEST_F(Purchases, ALevelChangeWaitsForAPaymentAndCancelsOneThatIsNotConfirmed) {
    StartAt("Tokens");
    world.Server.Fail(PutPaymentRoute, Fault::Delay(4), 1);
    Pay(game, "Tokens1/Buy");
    ASSERT_TRUE(game.Get<IInAppSystem>().IsPurchasingNow());
    // The confirmed payment is still held up by four seconds here. The tokens are there as soon as
    // the level change returns, so it must have waited.
    game.GoToLevel(2);
    EXPECT_EQ(Tokens(), 200);

    game.WaitFor("MainWindow/Store");
    OpenStore(game, "Tokens");
    world.Server.Fail("POST /portal/payments", Fault::Delay(2), 1);
    game.Tap("Tokens1/Buy");
    // This payment has not been confirmed, so the change drops it and the balance stays at the
    // earlier 200.
    game.GoToLevel(1);
    EXPECT_EQ(Tokens(), 200);
    EXPECT_FALSE(game.IsShown("WaitingWindow"));
    EXPECT_FALSE(game.IsShown("ConfirmPurchaseWindow"));
}

TEST_F(Purchases, TimeSkipsBoostsAndOfflineTimeDoWhatTheirCardsSay) {
    StartAt("Boosts");
    EXPECT_FALSE(game.IsShown("TimeSkip1/Buy")) << "nothing earns yet";
    CloseStore(game);
    BuildFirstRoom(game);
    OpenStore(game, "Boosts");
    const double hour = game.Get<ICalculationSystem>().GetIncomeByTime(3600);
    const double before = Balance(GameParamType::Soft);
    Pay(game, "TimeSkip1/Buy");
    // The room goes on earning while the payment runs. A hundredth of an hour's income allows for
    // about 36 seconds of that.
    EXPECT_NEAR(Balance(GameParamType::Soft), before + hour, hour / 100);

    game.Tap("QuickBoost/Buy");
    game.RunFor(0.3f);
    EXPECT_EQ(Toast(), "Not enough gems");
    GiveHard(20);
    game.Tap("QuickBoost/Buy");
    game.RunFor(0.3f);
    // The boost costs 15, so 20 gems leave 5.
    EXPECT_EQ(Gems(), 5);
    EXPECT_FALSE(game.IsShown("QuickBoost/Buy"));

    Pay(game, "Boost1/Buy");
    game.Find<ScrollView>("BoostsTab/List").SetNormalizedPosition({0, 0});
    game.Step();
    Pay(game, "StoreWindow/Offline1/Buy");
    EXPECT_FALSE(game.IsShown("StoreWindow/Offline1"));
    EXPECT_THAT(game.TextOf("StoreWindow/MaxOfflineTime"), HasSubstr(">4h<"));

    RestartAndSettle();
    EXPECT_NEAR(game.Get<IBoostSystem>().GetBoostById(21)->GetLeftDuration(), 1800, 30);
    EXPECT_NEAR(game.Get<IBoostSystem>().GetBoostById(22)->GetLeftDuration(), 14400, 30);
    EXPECT_EQ(game.Get<ILevelOfflineSystem>().GetMaxOfflineTime(), 4 * 3600);
}

TEST_F(Purchases, TheExtraOfflineDayOutlastsARestart) {
    game.Start(PastTutorial());
    game.Get<WindowsSystem>().OpenWindow<OfflineLimitWindow>();
    game.WaitFor("OfflineLimitWindow");
    Pay(game, "OfflineLimitWindow/Buy");
    game.WaitUntilGone("OfflineLimitWindow");
    RestartAndSettle();
    // The extra day of 24 hours and two hours besides.
    EXPECT_EQ(game.Get<ILevelOfflineSystem>().GetMaxOfflineTime(), 26 * 3600);
    EXPECT_TRUE(game.Get<GameFlags>().Has(GameFlag::OfflineLimitOfferIsBought));
}

} // namespace
} // namespace tillside
