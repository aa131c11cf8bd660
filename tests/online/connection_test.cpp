/*
 * Plays the game against a test server and checks what the player sees, and what is still sent,
 * when a login, a socket or a reply goes wrong. A test starts the game, upsets the server through
 * world.Server, then waits for a window or counts requests. Clearing the requests first makes a
 * count cover only what follows. The parameterised suite spoils one route at a time and then looks
 * for the player's progress on the device and in the cloud.
 */
#include "core/loading/level_system.h"
#include "core/loading/loading_system.h"
#include "core/state/game_system.h"
#include "economy/currency/currency_system.h"
#include "engine/base/log.h"
#include "online/platform/auth_system.h"
#include "online_play.h"

namespace tillside {
namespace {

using Connection = OnlinePlay;
using testing::IsEmpty;

TEST_F(Connection, ASecondDeviceStopsTheFirstWhichUploadsNoMore) {
    game.Start(OverSockets());
    SetProgress(game, 5);
    Upload();

    GameDriver second(world);
    second.Start(OverSockets());
    EXPECT_EQ(ProgressOf(second), 5);
    second.Close();

    game.WaitFor("AnotherDeviceAuthWindow");
    EXPECT_FALSE(game.IsPlaying());
    world.Server.ClearRequests();
    // Upload waits only until nothing is being uploaded, so it also passes when nothing was sent;
    // the count of zero below is the real check.
    Upload();
    // A new level brings a new wrapper.
    game.GoToLevel(2);
    Upload();
    EXPECT_EQ(Uploads(), 0u);
    EXPECT_FALSE(game.IsShown("RetryConnectionWindow"));
}

TEST_F(Connection, OneDroppedSocketGoesUnnoticedAndASecondOffersARestart) {
    game.Start(OverSockets());
    SetProgress(game, 5);
    Upload();
    bool authorised = false;
    auto& server = game.Get<ServerSystem>();
    // Added once the game has started, so the flag can only be set by a new login after the drop.
    server.OnAuthSuccess.Add(&server, [&] { authorised = true; });

    world.Server.DropSockets();
    ASSERT_TRUE(game.RunUntil([&] { return authorised; }, 30));
    EXPECT_TRUE(game.IsPlaying());

    {
        // By the time the loss is written down, nothing may be saved or sent any more.
        std::optional<bool> stoppedWhenLogged;
        // The callback samples the save system while the line is being logged. If that line never
        // comes, the optional stays empty and the comparison with true fails too.
        const LogCapture log([&](LogLevel, std::string_view line) {
            if (line.find("Server connection problem") != std::string_view::npos) {
                const auto& saves = game.Get<SaveSystem>();
                stoppedWhenLogged = !saves.IsSaveActive() && saves.AreUploadsBlocked();
            }
        });
        world.Server.DropSockets();
        game.WaitFor("RetryConnectionWindow", 30);
        EXPECT_EQ(stoppedWhenLogged, true);
    }
    EXPECT_FALSE(game.IsPlaying());
    world.Server.ClearRequests();
    Upload();
    EXPECT_EQ(Uploads(), 0u);

    game.Tap("RetryConnectionWindow/Action");
    game.RunUntilPlaying();
    // Start made the first launch and the tapped button the second.
    EXPECT_EQ(game.GetLaunchCount(), 2);
    EXPECT_EQ(ProgressOf(game), 5);
}

TEST_F(Connection, ALossAtAnyMomentOfAMoveLeavesAWayToRestart) {
    // The number of frames the move is given before the second drop. At 0 the sockets go straight
    // after LoadNextLevel, before a single step.
    for (const int frames : {0, 1, 2, 4, 30}) {
        SCOPED_TRACE(frames);
        game.Start(PastTutorial());
        world.Server.DropSockets();
        game.RunFor(0.5f);
        // Switches between levels 1 and 2, so each pass is a real change of level whatever the
        // pass before left.
        game.Get<LevelSystem>().SetLevel(game.Get<LevelSystem>().GetLevelId() == 1 ? 2 : 1);
        game.Get<GameSystem>().PauseGame();
        game.Get<LoadingSystem>().LoadNextLevel();
        game.Step(frames);
        world.Server.DropSockets();
        game.RunFor(4);

        // Read just before the tap, so the comparison holds whatever count the earlier passes
        // reached.
        const int launches = game.GetLaunchCount();
        game.Tap("RetryConnectionWindow/Action");
        EXPECT_TRUE(game.RunUntil([&] { return game.GetLaunchCount() > launches; }));
    }
}

TEST_F(Connection, ABlockedPlayerIsToldSoWithTheirId) {
    errors.Expect("user has been blocked");
    const int64_t id = world.Server.SetBlocked("local-player");
    // Begin does not wait for play, which a blocked player never reaches.
    game.Begin(OverSockets());
    game.WaitFor("CriticalErrorWindow");
    EXPECT_EQ(game.TextOf("CriticalErrorWindow/Uid"), fmt::format("UID: {}", id));
    // The refusal has to come before the first GET under /api/, so the snapshot is not fetched
    // either.
    EXPECT_THAT(world.Server.GetRequests("GET /api/*"), IsEmpty());
}

TEST_F(Connection, AnOldVersionMustUpdateBeforeItTouchesTheSave) {
    world.Server.SetMinimumVersion("999.0");
    game.Begin(OverSockets());
    game.WaitFor("AppUpdateRequiredWindow");
    EXPECT_THAT(world.Server.GetRequests("GET /api/snapshot"), IsEmpty());
}

TEST_F(Connection, TheOlderLoginAndARenameReachTheSameAccount) {
    game.Start(PastTutorial());
    auto& server = game.Get<ServerSystem>();
    const std::string id = server.ServerNumericId();
    server.ChangeNickname("Ann");
    // An empty name must be ignored: the user id below is still Ann.
    server.ChangeNickname("");
    game.RunFor(1);
    EXPECT_EQ(game.Get<IAuthSystem>().GetUserId(), "Ann");

    // Closing first forces a new login, and the unchanged numeric id then shows that both ways of
    // logging in lead to one account.
    server.CloseConnection();
    bool authorised = false;
    server.OnAuthSuccess.Add(&server, [&] { authorised = true; });
    server.LegacyAuth();
    ASSERT_TRUE(game.RunUntil([&] { return authorised; }));
    EXPECT_EQ(server.ServerNumericId(), id);

    server.CloseConnection();
    // The block is placed under the first name although the player is now called Ann, and the
    // older login must still run into it.
    world.Server.SetBlocked("local-player");
    server.LegacyAuth();
    game.WaitFor("CriticalErrorWindow");
}

TEST_F(Connection, ARemoteParamIsNeverMadeUpFromABadReply) {
    game.Start(PastTutorial());
    // Gives the new value, or nullopt if the call failed, so that a failure cannot pass for a
    // value of 0.
    const auto change = [this](double amount) {
        const auto task = game.Get<ServerSystem>().ChangeRemoteParamValue(RemoteParams::ChainOffers, amount);
        EXPECT_TRUE(game.RunUntil([&] { return task.IsDone(); }));
        return task.GetResult().Succeeded() ? std::optional(task.GetResult().Value) : std::nullopt;
    };
    // The fraction is dropped, so 3.9 counts as 3. Taking 4 from that would go below zero and is
    // refused, which leaves the 3 in place.
    EXPECT_EQ(change(3.9), 3);
    EXPECT_EQ(change(-4), std::nullopt);

    errors.Expect("RemoteParam ERROR");
    world.Server.Fail("POST /api/me/params", Fault::Garbage(), 1);
    EXPECT_EQ(change(1), std::nullopt);
    // The spoiled call was not counted as a change: 3 - 1 = 2. Its fault was set for one request
    // only.
    EXPECT_EQ(change(-1), 2);
}

TEST_F(Connection, WithoutAServerCallsAnswerAtOnce) {
    game.Start(Offline());
    auto& server = game.Get<ServerSystem>();
    // The results are read without running a frame, so each task must be finished when it is
    // returned. Changing a param and claiming event rewards succeed offline, while the reads and
    // the mail rewards fail or come back empty.
    EXPECT_FALSE(server.GetRemoteParamValue("hard").GetResult().Succeeded());
    EXPECT_TRUE(server.ChangeRemoteParamValue("hard", 5).GetResult().Succeeded());
    EXPECT_EQ(server.RequestMailsList().GetResult(), "");
    EXPECT_FALSE(server.RequestMailRewardsObtain(1).GetResult());
    EXPECT_TRUE(server.ClaimEventRewards("Fair").GetResult());
    EXPECT_FALSE(server.GetEvents().GetResult().data);
    EXPECT_EQ(game.Get<IAuthSystem>().GetUserId(), "");
}

// Each route of starting and saving, spoiled in each way.
class SpoiledRoute : public OnlinePlay, public testing::WithParamInterface<const char*> {
protected:
    static constexpr double Gems = 12;

    static double GemsOf(GameDriver& device) { return device.Get<ICurrencySystem>().Hard()->GetValue(); }
    // True once the start has ended in play or in a window that tells the player what is wrong. A
    // start that is in none of these states within 60 seconds counts as a hang.
    bool HasSettled() const {
        return game.IsPlaying() || game.IsShown("RetryConnectionWindow") || game.IsShown("CriticalErrorWindow") ||
               game.IsShown("AppUpdateRequiredWindow");
    }
};

TEST_P(SpoiledRoute, NeitherHangsNorLosesProgress) {
    // Whatever is logged, it holds no token: those are 64 hexadecimal digits.
    const LogCapture log([](LogLevel, std::string_view line) {
        // Half a token's length is enough to match, so a token that was cut short is caught as
        // well.
        EXPECT_THAT(std::string(line), testing::Not(testing::ContainsRegex("[0-9a-f]{32}")));
    });
    game.Start(PastTutorial());
    game.Get<ICurrencySystem>().AddHardCurrencyValue(Gems, GetRewardPlace::None);
    game.RunFor(0.5f);
    SetProgress(game, 7);
    game.Close();

    for (const Fault& fault : {Fault::Status(500), Fault::Garbage(), Fault::CutBody(), Fault::Silence()}) {
        SCOPED_TRACE(static_cast<int>(fault.What));
        world.Server.ClearRequests();
        // Set without a count, the fault stays until ClearFaults, so repeated requests meet it
        // too.
        world.Server.Fail(GetParam(), fault);
        // Real sockets would wait out a silence in real time.
        game.Begin(fault.What == Fault::Kind::Silence ? PastTutorial() : OverSockets());
        ASSERT_TRUE(game.RunUntil([this] { return HasSettled(); }, 60));
        // Time enough for a chain that wrongly goes on to save.
        game.RunFor(2);
        if (game.IsPlaying())
            EXPECT_EQ(ProgressOf(game), 7);
        game.Close();
        // A route that was never called would let the pass succeed without testing anything. The
        // WS route is exempt from this check.
        if (!std::string_view(GetParam()).starts_with("WS"))
            EXPECT_THAT(world.Server.GetRequests(GetParam()), testing::Not(IsEmpty())) << "The fault was never met";
        world.Server.ClearFaults();

        // Offline, the values can only come from the device's own store, so this shows that the
        // spoiled start did not overwrite it.
        game.Start(Offline());
        EXPECT_EQ(ProgressOf(game), 7) << "on the device";
        EXPECT_EQ(GemsOf(game), Gems);
        game.Kill();
    }

    GameDriver newDevice(world);
    newDevice.Start(PastTutorial());
    EXPECT_EQ(ProgressOf(newDevice), 7) << "in the cloud";
    EXPECT_EQ(GemsOf(newDevice), Gems);
}

// Each string serves both Fail and GetRequests, so the route that is spoiled is also the one
// checked for having been called. The closing * covers any param name.
INSTANTIATE_TEST_SUITE_P(Connection, SpoiledRoute,
                         testing::Values("POST /portal/login", "POST /portal/handshake", "GET /api/ws", "WS /api/ws",
                                         "GET /api/utils/serverTime", "GET /api/me/clients_compatible",
                                         "GET /api/snapshot", "POST /api/snapshot", "GET /api/me/params/*"));

} // namespace
} // namespace tillside
