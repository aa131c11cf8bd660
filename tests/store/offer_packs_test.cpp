/*
 * Sells limited packs through their own windows, the store and the HUD's list of buttons, and
 * checks that goods come once, also after the game is killed. A pack has a countdown; while it
 * runs, a level start opens the pack's window and the HUD has a button for it. Tests therefore
 * start countdowns first and go to the level afterwards, which StartWithRunning does in that
 * order. Run-out time is played by ticking the countdown past its end. Two neighbours share the
 * stage: a timed offer from the server, which takes the packs' place, and the starter pack, which
 * a game flag turns on.
 */
#include "core/state/double_progress_data.h"
#include "economy/cards/character_card.h"
#include "economy/cards/character_cards_factory.h"
#include "screens/widgets/video_player_ui_view.h"
#include "store/offers/offer_packs_system.h"
#include "store/offers/pack_windows.h"
#include "store/offers/temporary_offers_system.h"
#include "store/ports/store_windows.h"
#include "store/store_play.h"
#include "support/avatar_films.h"
#include "support/skip_tasks.h"

namespace tillside {
namespace {

using testing::UnorderedElementsAre;

constexpr int MorningPack = 22;
// The number also names the pack's film, offer_23, which a test below serves.
constexpr int NewHandPack = 23;
constexpr int HarbourWeek = 24;

class OfferPacks : public StorePlay {
protected:
    // Starts the packs' countdowns, as a task does, and comes to the level anew.
    void StartWithRunning(std::initializer_list<int> packs) {
        // The offers belong to the running game, so it has to be started before they can be
        // played, and the level is entered last because its start opens the windows.
        game.Start(PastTutorial());
        for (const int id : packs)
            Offer(id).Play();
        game.GoToLevel(1);
    }

    // Waits for the window before it reads the title. When two packs run, the tests take either as
    // the first, so they ask here which one came.
    std::string ShownPack() {
        game.WaitFor("OfferPackWindow");
        return game.TextOf("OfferPackWindow/Title");
    }
    // The window object is there while closed too, which lets a test ask for its state without
    // opening it.
    BaseWindow& PackWindow() { return *Windows().GetWindow<OfferPackWindow>(); }
    bool IsPackWindowShown() { return !PackWindow().IsClosed(); }

    // Closes the packs that a level start opens, one after the other.
    void DismissPacks() {
        // Two packs run at most in these tests, so three rounds leave one to spare. The two
        // seconds give the next window time to come up after the last was closed.
        for (int pack = 0; pack < 3; ++pack) {
            game.RunFor(2);
            if (game.IsShown("OfferPackWindow/Close"))
                game.Tap("OfferPackWindow/Close");
        }
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(game.RunUntil([&] { return PackWindow().IsClosed(); }));
    }
    float ListHeight() { return game.Find("MainWindow/Offers/List").GetSize().Y; }
};

TEST_F(OfferPacks, TwoRunningPacksComeOneAfterTheOtherEachWithItsOwnPriceAndTimer) {
    StartWithRunning({MorningPack, NewHandPack});
    const std::string first = ShownPack();
    const std::string firstPrice = game.TextOf("OfferPackWindow/Buy");
    const std::string timer = game.TextOf("OfferPackWindow/Timer");
    game.RunFor(2);
    EXPECT_NE(game.TextOf("OfferPackWindow/Timer"), timer);
    game.Tap("OfferPackWindow/Close");
    // Both packs use the same window, so being open isn't enough: the title has to have changed as
    // well, or the first pack could be read twice.
    ASSERT_TRUE(
        game.RunUntil([&] { return !PackWindow().IsClosed() && game.TextOf("OfferPackWindow/Title") != first; }));
    const std::string second = ShownPack();
    EXPECT_THAT((std::vector{first, second}), UnorderedElementsAre("Morning pack", "A new hand"));
    EXPECT_NE(game.TextOf("OfferPackWindow/Buy"), firstPrice);
    // The goods expected follow the pack that came first, since the order isn't fixed.
    EXPECT_EQ(game.TextOf("OfferPackWindow/Rewards"), first == "Morning pack"
                                                          ? "<sprite name=hard>x80\nx3 crew cards"
                                                          : "<sprite name=hard>x120\n<sprite name=tokens>x600\n"
                                                            "<sprite name=box1>x2");
}

// The new hand's pack has a film, which plays over its picture while its window is open; the morning pack has none.
TEST_F(OfferPacks, APackWhoseArtHasAFilmPlaysItOverItsPicture) {
    StartWithRunning({NewHandPack});
    ASSERT_EQ(ShownPack(), "A new hand");
    EXPECT_TRUE(game.RunUntil([&] { return !game.IsShown("OfferPackWindow/Video"); }))
        << "a film that the host lacks leaves the picture alone";
    game.Tap("OfferPackWindow/Close");
    ASSERT_TRUE(game.RunUntil([&] { return PackWindow().IsClosed(); }));

    // The film is put on the server while the window is closed, and the window then opened anew,
    // so that this opening finds it.
    ServeAvatarFilm(world, "offer_23");
    Windows().OpenWindow<OfferPackWindow>({.InAppId = NewHandPack});
    game.WaitFor("OfferPackWindow/Video");
    const VideoPlayerUiView& film = game.Find<VideoPlayerUiView>("OfferPackWindow/Video");
    EXPECT_TRUE(RunDrawingUntil(game, [&] { return film.GetPlayer().IsPlaying(); }));
    game.Tap("OfferPackWindow/Close");
    ASSERT_TRUE(game.RunUntil([&] { return PackWindow().IsClosed(); }));
    // The reference outlives the closing: the window is kept, and its film has to stop rather than
    // play on unseen.
    EXPECT_FALSE(film.GetPlayer().IsPlaying());

    Offer(MorningPack).Play();
    Windows().OpenWindow<OfferPackWindow>({.InAppId = MorningPack});
    ASSERT_EQ(ShownPack(), "Morning pack");
    EXPECT_FALSE(game.IsShown("OfferPackWindow/Video"));
    EXPECT_TRUE(game.IsShown("OfferPackWindow/Art"));
}

// The store sells the running character pack from its card, through the pack's window over the store.
TEST_F(OfferPacks, ARunningCharacterPackIsSoldFromTheStoreOnce) {
    game.Start(PastTutorial());
    OpenStore(game, "Tokens");
    EXPECT_FALSE(game.IsShown("StoreWindow/NewHandPack")) << "not before its countdown runs";
    CloseStore(game);

    StartWithRunning({NewHandPack});
    DismissPacks();
    // Card 4 is the one that the pack's three crew cards add to. It is looked up at each call, so
    // the count is also right after the restart.
    const auto copiesOfCard = [&] { return game.Get<ICharacterCardFactory>().GetById(4)->GetAmount(); };
    const int copies = copiesOfCard();
    OpenStore(game, "Tokens");
    ASSERT_TRUE(game.IsShown("StoreWindow/NewHandPack"));
    // Up the list, until the card's button stands above the tab buttons.
    const Vec2 middle = game.PixelOf(game.Find("StoreWindow/TabFrame"));
    // Six drags of 300 pixels are the limit, so a card that can't be brought up ends the search
    // instead of hanging the test.
    for (int drag = 0; drag < 6 && game.PixelOf(game.Find("StoreWindow/NewHandPack/Buy")).Y < middle.Y; ++drag) {
        game.Drag(middle, middle + Vec2{0, 300}, 40);
        game.RunFor(1);
    }
    EXPECT_THAT(game.TextOf("StoreWindow/NewHandPack/Rewards"), testing::EndsWith("x3 crew cards"));
    game.Tap("StoreWindow/NewHandPack/Buy");
    // The store opens a window of its own kind for the pack and not the one that a level start
    // uses, which lets it lie over the store.
    game.WaitFor("OverStuckOfferPackWindow");
    EXPECT_EQ(game.TextOf("OverStuckOfferPackWindow/Title"), "A new hand");
    Pay(game, "OverStuckOfferPackWindow/Buy");
    game.WaitUntilGone("OverStuckOfferPackWindow");
    EXPECT_EQ(copiesOfCard(), copies + 3);
    EXPECT_EQ(Gems(), 80);
    EXPECT_TRUE(game.IsShown("StoreWindow")) << "the store stays open beneath it";
    game.RunFor(1);
    EXPECT_FALSE(game.IsShown("StoreWindow/NewHandPack"));
    // The kill comes soon after the purchase, so the copies must be saved already and must not be
    // given a second time.
    game.KillAndRestart();
    EXPECT_EQ(copiesOfCard(), copies + 3);
}

TEST_F(OfferPacks, ABoughtPackGivesItsGoodsOnceAndStaysGoneAfterAKill) {
    StartWithRunning({MorningPack});
    ASSERT_EQ(ShownPack(), "Morning pack");
    const double tokens = Tokens();
    Pay(game, "OfferPackWindow/Buy");
    game.WaitUntilGone("OfferPackWindow");
    EXPECT_EQ(Tokens(), tokens + 600);
    // Gems are compared with a plain 120, not with an earlier amount, so these tests need a player
    // who starts with none.
    EXPECT_EQ(Gems(), 120);
    EXPECT_EQ(Offer(MorningPack).GetCount(), 0);

    game.KillAndRestart();
    // Three seconds in which the level start could open the pack again, before its absence is
    // checked.
    game.RunFor(3);
    EXPECT_FALSE(IsPackWindowShown());
    EXPECT_EQ(Tokens(), tokens + 600);
    EXPECT_EQ(Gems(), 120);
}

TEST_F(OfferPacks, TasksOfTheNoodleBarStartTheMorningPackAndTheNewHandsPack) {
    game.Start(PastTutorial());
    game.GoToLevel(3);
    SkipToTask(game, 6);
    EXPECT_TRUE(Offer(MorningPack).IsRunning());
    // Task 6 starts the first pack alone; the other has to wait for task 8.
    EXPECT_FALSE(Offer(NewHandPack).IsRunning());
    // Skipping closed its window; the next level start shows it again.
    game.GoToLevel(3);
    EXPECT_EQ(ShownPack(), "Morning pack");
    SkipToTask(game, 8);
    EXPECT_TRUE(Offer(NewHandPack).IsRunning());
}

TEST_F(OfferPacks, APackAndTheWelcomeBackBothCome) {
    StartWithRunning({MorningPack});
    // Closing a pack doesn't use it up. Its countdown is about a day long, so after the hour away
    // it still runs and comes up next to the welcome back.
    DismissPacks();
    game.Close();
    world.Clock.Advance(TimeSpan::FromHours(1));
    game.Start(PastTutorial());
    EXPECT_THAT(DismissStartWindows(), UnorderedElementsAre("ReturnToGameWindow", "OfferPackWindow"));
}

TEST_F(OfferPacks, APackWhoseTimeRunsOutDuringThePaymentIsStillGiven) {
    StartWithRunning({NewHandPack});
    // Called for its wait alone: the window has to be up before its button is pressed.
    ShownPack();
    StartPayment(game, "OfferPackWindow/Buy");
    // One second past the end, while the payment is still unanswered. The window closes at that,
    // but the answer that follows must still bring the 80 gems.
    Offer(NewHandPack).Tick(Offer(NewHandPack).GetTime() + 1);
    game.RunFor(1);
    EXPECT_TRUE(PackWindow().IsClosed());
    AnswerPayment(game, "Confirm");
    EXPECT_EQ(Gems(), 80);
    EXPECT_TRUE(Offer(NewHandPack).IsSoldOut());
}

TEST_F(OfferPacks, AWindowThatHoldsAPackRefusesAnother) {
    StartWithRunning({MorningPack, NewHandPack});
    const std::string first = ShownPack();
    const int other = first == "Morning pack" ? NewHandPack : MorningPack;
    // A refusal is a null window. The pack already shown must keep its title, and the purchase
    // below must go to it: the other pack still has its one purchase.
    EXPECT_EQ(Windows().OpenWindow<OfferPackWindow>({.InAppId = other}), nullptr);
    game.RunFor(1);
    EXPECT_EQ(game.TextOf("OfferPackWindow/Title"), first);
    Pay(game, "OfferPackWindow/Buy");
    EXPECT_EQ(Offer(other).GetCount(), 1);
}

TEST_F(OfferPacks, APackThatRunsOutUnboughtUsesUpItsPurchase) {
    StartWithRunning({MorningPack});
    Dismiss("OfferPackWindow");
    // Running out counts as a purchase made: the pack had 1 left and has 0 now, so the next level
    // start doesn't offer it again.
    Offer(MorningPack).Tick(Offer(MorningPack).GetTime() + 1);
    EXPECT_EQ(Offer(MorningPack).GetCount(), 0);
    game.GoToLevel(1);
    game.RunFor(3);
    EXPECT_FALSE(IsPackWindowShown());
}

TEST_F(OfferPacks, ARunningTimedOfferOfTheServerShowsInTheirPlace) {
    // The offer is on the server before the game starts. It began an hour ago and ends in five, so
    // a moment after the start the timer reads 4 hours and 59 minutes.
    world.Server.SetTemporaryOffers("local-player",
                                    {{.Id = HarbourWeek,
                                      .StartedAt = (world.Clock.UtcNow() - TimeSpan::FromHours(1)).ToIso8601(),
                                      .EndedAt = (world.Clock.UtcNow() + TimeSpan::FromHours(5)).ToIso8601()}});
    StartWithRunning({MorningPack});
    game.WaitFor("TemporaryOfferWindow");
    EXPECT_EQ(game.TextOf("TemporaryOfferWindow/Title"), "Harbour week");
    EXPECT_THAT(game.TextOf("TemporaryOfferWindow/Timer"), testing::StartsWith("04h 59m"));
    game.RunFor(1);
    // The morning pack's countdown runs as well, yet its window stays closed while the server's
    // offer is there.
    EXPECT_FALSE(IsPackWindowShown());

    Pay(game, "TemporaryOfferWindow/Buy");
    game.WaitUntilGone("TemporaryOfferWindow");
    EXPECT_EQ(Gems(), 150);
    EXPECT_FALSE(game.Get<TemporaryOffersSystem>().IsOfferActive(HarbourWeek));
    // Bought, it shows no more. Its countdown still runs, so the level's packs don't come either.
    game.KillAndRestart();
    game.RunFor(3);
    EXPECT_TRUE(Windows().GetWindow<TemporaryOfferWindow>()->IsClosed());
    EXPECT_FALSE(IsPackWindowShown());
    EXPECT_EQ(Gems(), 150);
}

TEST_F(OfferPacks, TheStarterWindowSellsOnlyWhatItsOwnButtonBought) {
    game.Start(PastTutorial());
    // The flag needs a running game, and has to be set before the level is entered, because that
    // start opens the starter window.
    game.Get<GameFlags>().Set(GameFlag::StarterOfferEnabled, FlagScope::Global);
    game.GoToLevel(1);
    game.WaitFor("StarterPackWindow");
    Dismiss("StarterPackWindow");
    OpenStore(game, "Boxes");
    // The store and the starter window sell the same 300 gems. The starter window has been open
    // before, so if it answered to this purchase too, the player would have 600.
    Pay(game, "StarterPack/BuyOnSale");
    EXPECT_EQ(Gems(), 300);
    EXPECT_EQ(Tokens(), 300);
    game.KillAndRestart();
    EXPECT_EQ(Gems(), 300);
}

// The HUD opens after the level has set its buttons up, and leaves them to their packs.
TEST_F(OfferPacks, RunningPacksHaveButtonsInAListThatOpensAndFolds) {
    StartWithRunning({MorningPack, NewHandPack});
    DismissPacks();
    ASSERT_TRUE(game.IsShown("MainWindow/Offers/MorningOffer"));
    ASSERT_TRUE(game.IsShown("MainWindow/Offers/NewHandOffer"));
    EXPECT_FALSE(game.IsShown("MainWindow/Offers/StarterOffer"));
    EXPECT_THAT(game.TextOf("MainWindow/Offers/MorningOffer/Timer"), testing::StartsWith("23h 59m"));
    // Two buttons of 180 and 10 more make 370. Folded, the list is as high as one button, 180.
    EXPECT_FLOAT_EQ(ListHeight(), 10 + 2 * 180);

    game.Tap("MainWindow/Offers/Toggle");
    // The height is read after a second, when the list has finished moving.
    game.RunFor(1);
    EXPECT_FLOAT_EQ(ListHeight(), 180);
    game.Tap("MainWindow/Offers/Toggle");
    game.RunFor(1);
    EXPECT_FLOAT_EQ(ListHeight(), 370);

    game.Tap("MainWindow/Offers/MorningOffer/Button");
    game.WaitFor("OfferPackWindow");
    EXPECT_EQ(game.TextOf("OfferPackWindow/Title"), "Morning pack");
    Pay(game, "OfferPackWindow/Buy");
    game.WaitUntilGone("OfferPackWindow");
    EXPECT_FALSE(game.IsShown("MainWindow/Offers/MorningOffer"));
    // One left: no toggle, and the list stays as it was.
    EXPECT_FALSE(game.IsShown("MainWindow/Offers/Toggle"));
    EXPECT_FLOAT_EQ(ListHeight(), 370);

    game.KillAndRestart();
    // The pack that is left opens its window at the restart, so that is closed before the HUD is
    // looked at.
    DismissPacks();
    EXPECT_FALSE(game.IsShown("MainWindow/Offers/MorningOffer"));
    EXPECT_TRUE(game.IsShown("MainWindow/Offers/NewHandOffer"));
}

TEST_F(OfferPacks, APackThatStartsDuringTheLevelPutsUpItsButton) {
    game.Start(PastTutorial());
    EXPECT_FALSE(game.IsShown("MainWindow/Offers"));
    Offer(NewHandPack).Play();
    game.RunFor(1);
    EXPECT_TRUE(game.IsShown("MainWindow/Offers/NewHandOffer"));
    // The toggle comes with the second button; a single one has nothing to fold.
    EXPECT_FALSE(game.IsShown("MainWindow/Offers/Toggle"));
    Offer(MorningPack).Play();
    game.RunFor(1);
    EXPECT_TRUE(game.IsShown("MainWindow/Offers/Toggle"));
    EXPECT_FLOAT_EQ(ListHeight(), 370);

    // Run out, its button goes and follows the pack no more.
    Offer(NewHandPack).Tick(Offer(NewHandPack).GetTime() + 1);
    game.RunFor(1);
    EXPECT_FALSE(game.IsShown("MainWindow/Offers/NewHandOffer"));
    // Played again within the same level, the pack has a countdown but gets no button.
    Offer(NewHandPack).Play();
    game.RunFor(1);
    EXPECT_FALSE(game.IsShown("MainWindow/Offers/NewHandOffer"));
}

TEST_F(OfferPacks, TheStarterButtonOpensTheStarterWindow) {
    game.Start(PastTutorial());
    game.Get<GameFlags>().Set(GameFlag::StarterOfferEnabled, FlagScope::Global);
    game.GoToLevel(1);
    // The level start has opened the window already. It is closed here, so that the one waited for
    // below is the button's doing.
    Dismiss("StarterPackWindow");
    ASSERT_TRUE(game.IsShown("MainWindow/Offers/StarterOffer"));
    game.Tap("MainWindow/Offers/StarterOffer/Button");
    game.WaitFor("StarterPackWindow");
    Pay(game, "StarterPackWindow/Buy");
    game.WaitUntilGone("StarterPackWindow");
    EXPECT_EQ(Gems(), 300);
    EXPECT_FALSE(game.IsShown("MainWindow/Offers/StarterOffer"));
}

} // namespace
} // namespace tillside
