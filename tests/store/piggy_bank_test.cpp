/*
 * Fills a bank of gems by the player's deeds and sells it when full, through the real window and
 * payment. Happen sends the events that the game would send, and the tests compare the bank's
 * count with what the HUD button and the window show. A countdown empties the bank when it ends,
 * in play, while the player is away or at the next level start. Payment is tested at its awkward
 * moments: the bank emptied before the answer, and the server refusing the gems. In both the
 * player ends up with the full amount once.
 */
#include "core/bus/app_event_provider.h"
#include "core/state/game_flags.h"
#include "core/state/game_progress.h"
#include "store/piggy_bank/piggy_bank_system.h"
#include "store/piggy_bank/piggy_bank_windows.h"
#include "store/store_play.h"

namespace tillside {
namespace {

// The window's texts below spell out 120 as well, so a new cap means changing them too.
constexpr int Cap = 120;
constexpr std::string_view Button = "MainWindow/Corner/PiggyBank";

class PiggyBank : public StorePlay {
protected:
    PiggyBankSystem& Bank() { return game.Get<PiggyBankSystem>(); }

    template <class... Values>
    void Happen(GameEvents kind, const Values&... values) {
        // The values after the kind are the event's own: a spending carries its currency and then
        // the amount. The short run lets the game catch up before a test reads the count.
        AppEventProvider::TriggerEvent(AppEventType::Tasks, kind, values...);
        game.RunFor(0.1f);
    }
    // At a location where it is open.
    void StartWithBank() {
        game.Start(PastTutorial());
        // Set after the start, because the flags are reached through the running game.
        game.Get<GameFlags>().Set(GameFlag::PiggyBankUnlocked, FlagScope::Global);
    }
    void OpenBank() {
        Windows().OpenWindow<PiggyBankWindow>();
        game.WaitFor("PiggyBankWindow");
    }
    void RestartAndSettle() {
        game.KillAndRestart();
        // Gems still owed from before the restart need this half second to arrive.
        game.RunFor(0.5f);
    }
};

TEST_F(PiggyBank, TheDeedsOfItsRowsFillItUpToItsCap) {
    StartWithBank();
    struct Case {
        const char* Deed;
        std::function<void()> Happen;
        int Gain;
    };
    // Spending counts for gems and not for coins. The third row sends no values at all, which the
    // bank has to take without reading a currency.
    const Case cases[] = {
        {"gems spent", [&] { Happen(GameEvents::SpendCurrency, static_cast<int>(GameParamType::Hard), 50); }, 2},
        {"coins spent", [&] { Happen(GameEvents::SpendCurrency, static_cast<int>(GameParamType::Soft), 50); }, 0},
        {"a spending that names no currency", [&] { Happen(GameEvents::SpendCurrency); }, 0},
        {"an upgrade", [&] { Happen(GameEvents::BuyUpgrade, 7); }, 3},
        {"a recipe", [&] { Happen(GameEvents::UpgradeItemCard, 2); }, 5},
        {"a star", [&] { Happen(GameEvents::ItemStarReached); }, 4},
        {"a promotion", [&] { Happen(GameEvents::UpgradeCharacterCard, 3); }, 10},
        {"a sale", [&] { Happen(GameEvents::SellItem, 1); }, 0},
    };
    for (const Case& deed : cases) {
        // The bank isn't emptied between rows, so each gain is measured from the count before it.
        // Together the rows bring it to 24.
        const int before = Bank().CountHard();
        deed.Happen();
        EXPECT_EQ(Bank().CountHard(), before + deed.Gain) << deed.Deed;
    }

    EXPECT_FALSE(Bank().BankIsFull());
    // From 24 the count climbs by 10 to 114, which is still under 117, and the next promotion
    // would make 124 but is held at 120. The one after the loop then finds the bank full and adds
    // nothing.
    while (Bank().CountHard() < Cap - 3)
        Happen(GameEvents::UpgradeCharacterCard, 3);
    Happen(GameEvents::UpgradeCharacterCard, 3);
    EXPECT_EQ(Bank().CountHard(), Cap) << "the cap holds what is dropped beyond it";
    EXPECT_TRUE(Bank().BankIsFull());
}

TEST_F(PiggyBank, OpensAtItsLevelAndTakesNothingBefore) {
    game.Start({.Tutorial = false});
    Happen(GameEvents::BuyUpgrade, 1);
    EXPECT_EQ(Bank().CountHard(), 0);
    EXPECT_FALSE(game.IsShown(Button));
    game.GoToLevel(2);
    EXPECT_TRUE(game.IsShown(Button));
    Happen(GameEvents::BuyUpgrade, 1);
    EXPECT_EQ(Bank().CountHard(), 3);
    // Level 1 is where the bank took nothing a moment ago. Now it has been opened, and the same
    // upgrade adds 3 there too.
    game.GoToLevel(1);
    Happen(GameEvents::BuyUpgrade, 1);
    EXPECT_EQ(Bank().CountHard(), 6) << "once open, it stays open";
}

TEST_F(PiggyBank, SellsOnlyWhenFullAndPaysWhatItShowedOnce) {
    StartWithBank();
    Happen(GameEvents::BuyUpgrade, 1);
    EXPECT_FALSE(game.IsShown(std::string(Button) + "/Badge"));
    TapToOpen(Button, "PiggyBankWindow");
    EXPECT_EQ(game.TextOf("PiggyBankWindow/Count"), "<sprite name=hard>3");
    EXPECT_EQ(game.TextOf("PiggyBankWindow/Cap"), "120");
    EXPECT_FALSE(IsLive("PiggyBankWindow/Buy"));

    // Filled while the window is open, to show that the count and the button follow without
    // opening it again.
    Bank().FillIn();
    game.RunFor(0.1f);
    EXPECT_EQ(game.TextOf("PiggyBankWindow/Count"), "<sprite name=hard>120");
    EXPECT_TRUE(game.IsShown(std::string(Button) + "/Badge"));
    ASSERT_TRUE(IsLive("PiggyBankWindow/Buy"));
    StartPayment(game, "PiggyBankWindow/Buy");
    // The countdown runs out while the player confirms.
    Bank().ResetBank();
    AnswerPayment(game, "Confirm");
    game.WaitUntilGone("PiggyBankWindow");
    // The bank was empty by the time the answer came, so the sum paid is the one shown when the
    // payment began.
    EXPECT_EQ(Gems(), Cap);
    EXPECT_EQ(Bank().CountHard(), 0);
    EXPECT_FALSE(game.IsShown(std::string(Button) + "/Badge"));

    RestartAndSettle();
    EXPECT_EQ(Gems(), Cap);
    EXPECT_EQ(Bank().CountHard(), 0);
}

TEST_F(PiggyBank, GemsThatTheServerRefusesAreOwedAndTheBankIsEmptiedAsPaid) {
    StartWithBank();
    Bank().FillIn();
    OpenBank();
    // No number of failures is given, and the fault is lifted by ClearFaults further down.
    world.Server.Fail(ChangeGemsRoute, Fault::Status(500));
    Pay(game, "PiggyBankWindow/Buy");
    EXPECT_EQ(Toast(), "The purchase didn’t go through");
    EXPECT_EQ(Gems(), 0);
    // The money was taken, so the bank is emptied although no gems have come. Left full, it could
    // be sold again while the first gems are still owed.
    EXPECT_EQ(Bank().CountHard(), 0);

    world.Server.ClearFaults();
    RestartAndSettle();
    EXPECT_EQ(Gems(), Cap);
    EXPECT_EQ(Bank().CountHard(), 0);
}

TEST_F(PiggyBank, ItsTimerEmptiesItInPlayAndWhileTheGameIsAway) {
    StartWithBank();
    Bank().FillIn();
    GameProgress& timer = *Bank().GetTimer();
    const double length = timer.GetTargetValue();
    // One second before the end, so a run of 1.5 seconds passes it. The countdown has then started
    // over with about half a second gone, which is why more than length - 1 is left.
    timer.SetCurrent(length - 1);
    game.RunFor(1.5f);
    EXPECT_EQ(Bank().CountHard(), 0);
    EXPECT_GT(Bank().LeftTime(), length - 1);

    Bank().FillIn();
    // A minute longer than the countdown, so it ends while the game is away.
    ComeBackAfter(TimeSpan::FromSeconds(length + 60));
    EXPECT_EQ(Bank().CountHard(), 0);
    const double left = Bank().LeftTime();
    game.RunFor(1);
    EXPECT_LT(Bank().LeftTime(), left) << "the countdown runs again";
}

TEST_F(PiggyBank, ATimerThatRanOutWhereNoBankListenedEmptiesItAtTheNextLevel) {
    StartWithBank();
    Bank().FillIn();
    GameProgress& timer = *Bank().GetTimer();
    // As in a live event's level, which has no bank.
    timer.CompletedEvent.RemoveAll(&Bank());
    // Half a second short of the end. The run completes the timer with nobody listening, and it is
    // left to the next level start to notice that and begin it anew.
    timer.SetCurrent(timer.GetTargetValue() - 0.5);
    game.RunFor(1);
    ASSERT_TRUE(timer.IsCompleted());

    game.GoToLevel(1);
    EXPECT_EQ(Bank().CountHard(), 0);
    EXPECT_TRUE(timer.IsActive());
    const double left = Bank().LeftTime();
    game.RunFor(1);
    EXPECT_LT(Bank().LeftTime(), left);
}

TEST_F(PiggyBank, ItsInfoWindowListsWhatFillsIt) {
    StartWithBank();
    OpenBank();
    TapToOpen("PiggyBankWindow/Info", "PiggyBankInfoWindow");
    // The amounts are the gains of the first test in another order, so a changed row has to be
    // changed in both places.
    EXPECT_EQ(game.TextOf("PiggyBankInfoWindow/Lines"), "Spending gems: +2 <sprite name=hard>\n"
                                                        "Promoting a character: +10 <sprite name=hard>\n"
                                                        "Buying an upgrade: +3 <sprite name=hard>\n"
                                                        "Improving a recipe: +5 <sprite name=hard>\n"
                                                        "A stand earns a star: +4 <sprite name=hard>");
}

} // namespace
} // namespace tillside
