/*
 * Checks how hard currency and prestige stay in step between the game and the server when requests
 * are refused, fail, come late or cross each other. The Wallet fixture turns tasks into plain
 * results by running the game until they are done, while tests that need a request still under way
 * leave its task alone. The server's faults choose which route fails or lags, and the balance is
 * then compared on both sides.
 */
#include "core/bus/app_event_provider.h"
#include "economy/currency/currency_system.h"
#include "online/saves/save_system.h"
#include "online/server/server_system.h"
#include "support/play.h"
#include "ui/buttons/base_button.h"

namespace tillside {

namespace {

using enum GameParamType;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* ChangeRoute = "POST /api/me/params";

// Listens in the place of the tasks.
class HardChanges final : public IEventReceiver {
public:
    AppEventType GetReceiverType() const override { return AppEventType::Tasks; }
    // The first argument is the currency's type and the second the amount. Changes of other
    // currencies are skipped.
    void OnGameEvent(GameEvents gameEvent, const EventArgs& args) override {
        if (args.GetInt(0) == static_cast<int>(Hard))
            Seen.emplace_back(gameEvent, args.GetDouble(1));
    }

    std::vector<std::pair<GameEvents, double>> Seen;
};

class Wallet : public Play {
protected:
    ICurrencySystem& Currencies() { return game.Get<ICurrencySystem>(); }
    double Balance(GameParamType type) { return Currencies().GetCurrencyValue(type); }
    template <class T>
    T Await(const Task<T>& task) {
        // The result is there only once the task is done, so the game has to run until then.
        EXPECT_TRUE(game.RunUntil([&] { return task.IsDone(); }));
        return task.GetResult();
    }
    bool Gain(double amount) { return Await(Currencies().AddHardCurrencyValue(amount, GetRewardPlace::Task)); }
    Task<bool> Spend(double amount) { return Currencies().SpendHardCurrencyValue(amount, SpendCurrencyPlace::None); }
    // This is a real request through the game, so a fault still set on that route would hit it
    // too.
    double OnServer(const char* name) { return Await(game.Get<ServerSystem>().GetRemoteParamValue(name)).Value; }
};

TEST_F(Wallet, OfflineHardCurrencyIsLocalAndHasNoFloor) {
    game.Start(Offline());
    EXPECT_TRUE(Gain(10));
    EXPECT_TRUE(Await(Currencies().IsEnoughHardCurrency(10)));
    EXPECT_FALSE(Await(Currencies().IsEnoughHardCurrency(11)));
    EXPECT_TRUE(Await(Spend(15)));
    // 10 - 15 gives -5: offline, a spend goes through even without enough money, although
    // IsEnoughHardCurrency does say no.
    EXPECT_EQ(Balance(Hard), -5);
    EXPECT_FALSE(Currencies().IsEnoughCurrency(AdTickets, 0)) << "no such currency";
    EXPECT_THAT(world.Server.GetRequests(ChangeRoute), IsEmpty());
}

TEST_F(Wallet, OnlyWhatTheServerAcceptsChangesAnythingAndButtonsAreFreedEitherWay) {
    game.Start(PastTutorial());
    Container listening(&game.Get<Container>());
    const auto& changes = listening.Bind<HardChanges>();
    listening.Bind<AppEventProvider>();
    listening.Build();

    EXPECT_TRUE(Gain(30));
    const Task<bool> spend = Spend(12);
    // The spend has not been awaited yet, so the buttons are blocked from the moment of the
    // request and not from its answer.
    EXPECT_TRUE(BaseButton::IsServerSyncBlock());
    EXPECT_TRUE(Await(spend));
    EXPECT_FALSE(Await(Spend(19))) << "more than there is";
    // The fault holds for one request only, so the later reading of the server's value gets
    // through.
    world.Server.Fail("GET /api/me/params/hard", Fault::Status(500), 1);
    EXPECT_FALSE(Await(Currencies().IsEnoughHardCurrency(1)));
    world.Server.Fail(ChangeRoute, Fault::Status(500), 1);
    EXPECT_FALSE(Gain(5));

    EXPECT_FALSE(BaseButton::IsServerSyncBlock());
    // 30 - 12 leaves 18. The refused 19 and the failed 5 changed nothing on either side, and
    // neither was reported as an event.
    EXPECT_EQ(Balance(Hard), 18);
    EXPECT_EQ(OnServer(RemoteParams::Hard), 18);
    EXPECT_THAT(changes.Seen,
                ElementsAre(std::pair(GameEvents::CollectCurrency, 30), std::pair(GameEvents::SpendCurrency, 12)));
}

TEST_F(Wallet, ALocalBalanceIsUploadedOnceToAnEmptyAccount) {
    game.Start(PastTutorial());
    // Sets the values in the game alone, so the server's account is still empty when the restart
    // compares the two.
    Currencies().Hard()->SetValue(500);
    Currencies().Prestige()->SetValue(7);
    game.Restart();
    game.RunFor(1);
    EXPECT_EQ(OnServer(RemoteParams::Hard), 500);
    EXPECT_EQ(Balance(Hard), 500);
    EXPECT_EQ(Balance(Prestige), 0) << "prestige is never uploaded";
}

TEST_F(Wallet, AnswersThatComeAfterTheLevelHasGoneStillCount) {
    game.Start(PastTutorial());
    ASSERT_TRUE(Gain(10));
    // The new level's own look at the totals must not be what puts them right.
    world.Server.Fail("GET /api/me/params/*", Fault::Status(500));
    world.Server.Fail(ChangeRoute, Fault::Delay(2));
    Currencies().AddPrestigeCurrencyValue(10, GetRewardPlace::GameReset);
    // The task is dropped on purpose of the test: the spend has to finish with nobody waiting for
    // it.
    Spend(4);
    game.GoToLevel(2);
    EXPECT_FALSE(BaseButton::IsServerSyncBlock());
    // Five seconds outlast both delays of 2, even one after the other. The late answers then bring
    // prestige to 10 and hard currency to 10 - 4 = 6.
    game.RunFor(5);
    EXPECT_EQ(Balance(Prestige), 10);
    EXPECT_EQ(Balance(Hard), 6);
}

TEST_F(Wallet, ARefreshThatCrossesAChangeNeitherRepeatsNorUndoesIt) {
    // The balance carries over from row to row: 0 + 7 is 7, 7 - 3 is 4, 4 - 4 is 0. The first two
    // delay the refresh, the last one the change.
    const struct {
        const char* SlowRoute;
        double Change;
        double Total;
    } cases[] = {{"GET /api/me/params/hard", 7, 7}, {"GET /api/me/params/hard", -3, 4}, {ChangeRoute, -4, 0}};

    game.Start(PastTutorial());
    for (const auto& [slowRoute, change, total] : cases) {
        world.Server.Fail(slowRoute, Fault::Delay(1), 1);
        const bool changesFirst = std::string_view(slowRoute) == ChangeRoute;
        // With a slow refresh, it sets out first and its old total arrives after the change. With
        // a slow change, the refresh further down overtakes it instead.
        if (!changesFirst)
            Currencies().UpdateHardValue();
        game.Step(5);
        if (change > 0)
            Gain(change);
        else
            Spend(-change);
        game.Step(5);
        Currencies().UpdateHardValue();
        game.RunFor(3);
        EXPECT_EQ(Balance(Hard), total);
        EXPECT_EQ(OnServer(RemoteParams::Hard), total);
    }
}

TEST_F(Wallet, EachNewLowOfHardCurrencyUploadsTheSave) {
    game.Start(PastTutorial());
    ASSERT_TRUE(Gain(100));
    // Gets any upload caused by the gain out of the way before counting starts.
    game.Restart();
    game.RunFor(1);
    Object listener;
    int uploads = 0;
    game.Get<ISaveSystem>().OnSaveToCloud.Add(&listener, [&] { ++uploads; });
    // From 100, the fall to 80 is a new low and uploads. The rise to 150 does not, nor does 120,
    // which is a fall but still above 80. Only 70 goes below the old low and brings the second
    // upload.
    for (const auto& [hard, expected] : {std::pair{80, 1}, {150, 1}, {120, 1}, {70, 2}}) {
        Currencies().Hard()->SetValue(hard);
        game.RunFor(0.5f);
        EXPECT_EQ(uploads, expected) << hard;
    }
}

} // namespace

} // namespace tillside
