/*
 * Launches the whole game, online and offline, and checks what its loading chains show, start and
 * keep. Begin returns while the first chain is still loading, whereas Start carries on into play,
 * so tests of the loading itself use Begin. Tests that start another chain by hand pause the game
 * first, and an expected error is announced before the action that raises it. The records on the
 * device are read or altered through a second Preferences only while the game is closed.
 */
#include "app/loading/game_steps.h"
#include "app/loading/save_steps.h"
#include "app/loading/server_steps.h"
#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/lifecycle/exception_reports.h"
#include "core/loading/base_component.h"
#include "core/loading/level_system.h"
#include "core/loading/loading_system.h"
#include "core/ports/chain_steps.h"
#include "core/state/game_progress_factory.h"
#include "core/state/game_system.h"
#include "core/state/invoke_system.h"
#include "economy/currency/currency_system.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/frame/time.h"
#include "engine/platform/version.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "online/saves/event_save_wrapper.h"
#include "online/saves/save_system.h"
#include "online/time/main_time_system.h"
#include "support/follow_tutorial.h"
#include "support/play.h"
#include "world/items/items_factory.h"

namespace tillside {
namespace {

using StartUp = Play;

TEST_F(StartUp, TheFirstChainRunsBehindTheLoadingScreenAndEndsWithMusic) {
    // The offline launch shows that the chain reaches play without a server. It begins on top of
    // the first round's running game, so the silent music at its start also shows that nothing
    // carries over.
    for (const Launch& launch : {PastTutorial(), Offline()}) {
        game.Begin(launch);
        game.Step(60);
        EXPECT_TRUE(game.IsShown("LoadingWindow"));
        EXPECT_FALSE(game.Find<AudioSource>("SoundSystem/Music").IsPlaying());
        game.RunUntilPlaying();
        game.WaitUntilGone("LoadingWindow");
        EXPECT_TRUE(game.IsShown("Level1"));
        EXPECT_TRUE(game.Find<AudioSource>("SoundSystem/Music").IsPlaying());
    }
}

TEST_F(StartUp, TimersDelayedCallsAndTheManualTweensMoveOnlyInPlay) {
    game.Begin(Offline());
    game.Step(10);
    // The zero readings below mean something only if the chain is still loading here.
    ASSERT_EQ(game.Get<GameSystem>().GetState(), GameState::Loading);

    // The defaulted comparison covers every field, so a field added here joins the check of the
    // paused game by itself. The three tween values must stay floats, as the table of clocks
    // points to them by member.
    struct Moved {
        double Timer = 0;
        int Calls = 0;
        float Manual = 0, Scaled = 0, Unscaled = 0;
        bool operator==(const Moved&) const = default;
    } moved;
    const Object owner;
    const GameProgress& timer = game.Get<GameProgressFactory>().CreateProgress(
        GameProgressOwnerType::WheelFortune, GameParamType::Timer, 1000, {.Updatable = true, .Global = true});
    // With no delay the call is due at once, so a count of 0 while loading shows that the state
    // holds it back and not the time left.
    InvokeSystem::StartInvoke({&owner, [&] { ++moved.Calls; }}, Seconds(0));
    const std::pair<TweenClock, float Moved::*> clocks[] = {{TweenClock::Manual, &Moved::Manual},
                                                            {TweenClock::Scaled, &Moved::Scaled},
                                                            {TweenClock::Unscaled, &Moved::Unscaled}};
    // The callback copies the member pointer, because the loop's binding is gone by the next turn,
    // but refers to the one shared struct, which outlives the loop.
    for (const auto& [clock, value] : clocks)
        Tweens::Float(&owner, 0, 1000, 1000, [&moved, value](float now) { moved.*value = now; }).SetClock(clock);
    // Reads the timer into the shared struct and returns a copy, so that snapshots already taken
    // stay as they were while the tweens go on writing.
    const auto now = [&] {
        moved.Timer = timer.GetData().Current;
        return moved;
    };

    game.Step(30);
    const Moved loading = now();
    EXPECT_EQ(loading.Timer, 0);
    EXPECT_EQ(loading.Calls, 0);
    EXPECT_EQ(loading.Manual, 0);
    EXPECT_GT(loading.Scaled, 0) << "the scale is still 1";
    EXPECT_GT(loading.Unscaled, 0);

    game.RunUntilPlaying();
    game.Step(5);
    const Moved playing = now();
    EXPECT_GT(playing.Timer, 0);
    // Exactly one: the call has run in play and does not repeat.
    EXPECT_EQ(playing.Calls, 1);
    EXPECT_GT(playing.Manual, 0);

    game.Get<GameSystem>().PauseGame();
    // One step passes before the reference snapshot, so that whatever still moves in the step of
    // the pause is not counted as a failure.
    game.Step();
    const Moved paused = now();
    game.Step(30);
    Moved later = now();
    EXPECT_GT(later.Unscaled, paused.Unscaled);
    // Only the unscaled clock may run on in a pause. Levelling its value lets one comparison
    // demand that the other four fields, the scaled tween among them, have not moved at all.
    later.Unscaled = paused.Unscaled;
    EXPECT_EQ(later, paused);
}

TEST_F(StartUp, ARemoteTableChangesAValueAndABrokenOneLeavesIt) {
    const auto priceWith = [this](std::string_view remoteTable) {
        // The table is written before the start, as the start is what reads it. Each call starts
        // the game anew, so a price from an earlier table can't linger.
        WriteFileAtomically(world.Storage.PathOf("remote/BalanceConfig.json"), remoteTable);
        game.Start(PastTutorial());
        return game.Get<GameBalanceConfigs>().DefaultBalance().ReturnWindowHardPrice;
    };
    const auto shipped = priceWith("{}");
    EXPECT_EQ(priceWith(R"({"ReturnWindowHardPrice": 777})"), 777);
    // The price in this table is valid, but Items is a number where the game expects something
    // else. The result is the shipped price and not 777, so one bad entry discards the whole table
    // instead of leaving it half applied.
    EXPECT_EQ(priceWith(R"({"ReturnWindowHardPrice": 777, "Items": 3})"), shipped);
}

TEST_F(StartUp, OfflineAKilledGameComesBackWithItsCoinsAndLevel) {
    game.Start(Offline());
    game.GoToLevel(2);
    game.Get<ICurrencySystem>().AddCurrency(GameParamType::Soft, 1234.5, GetRewardPlace::None);
    const double coins = game.Get<ICurrencySystem>().GetCurrencyValue(GameParamType::Soft);
    // A kill skips the orderly close, so the coins must already be on the device. This run gives
    // the game time to write them.
    game.RunFor(3.1f);
    game.KillAndRestart();
    EXPECT_EQ(game.Get<LevelSystem>().GetSceneName(), "Level2");
    EXPECT_EQ(game.Get<ICurrencySystem>().GetCurrencyValue(GameParamType::Soft), coins);
}

TEST_F(StartUp, OfflineTheFirstSaleSurvivesAKill) {
    game.Start(Offline({}));
    FollowTutorial(game);
    const auto coins = [this] { return game.Get<ICurrencySystem>().GetCurrencyValue(GameParamType::Soft); };
    // The balance after the tutorial's spending; the first rise above it is the sale.
    const double spent = coins();
    ASSERT_TRUE(game.RunUntil([&] { return coins() > spent; }, 60));
    const double earned = coins();
    game.RunFor(3.1f);
    const double latest = coins();

    game.KillAndRestart();
    // Customers may go on paying during the run, and the last save can fall anywhere within it. If
    // the sale brought the balance to 40 and the run ended at 55, then 40, 47 and 55 would all
    // pass, while 39 would mean that the sale was lost.
    EXPECT_THAT(coins(), testing::AllOf(testing::Ge(earned), testing::Le(latest)));
    EXPECT_FALSE(IsTutorialRunning(game));
}

TEST_F(StartUp, OfflineDamagedParamsShowTheErrorAndSpareTheOtherRecords) {
    const auto records = [this] {
        const Preferences store(game.GetDataPath() + "/preferences.db");
        std::vector<std::string> texts;
        // GAME_PARAMS is left out, since the test itself damages that record.
        for (const char* key : {"MAIN_DATA", "FLAGS", "PROGRESSES", "ITEMS", "BOOSTS", "CARD_CHARACTERS", "OFFLINE"})
            texts.push_back(store.GetString(key));
        return texts;
    };
    game.Start(Offline());
    game.Close();
    const std::vector<std::string> before = records();
    // Without this, records that were missing both before and after would compare as equal and
    // prove nothing.
    ASSERT_THAT(before, testing::Not(testing::Contains("")));
    {
        // The inner block closes this store before the game opens the same file.
        Preferences store(game.GetDataPath() + "/preferences.db");
        store.SetString("GAME_PARAMS", "{damaged");
        store.Flush();
    }

    errors.Expect("SaveLoadException");
    game.Begin(Offline());
    game.WaitFor("CriticalErrorWindow");
    // The game then stays open behind the error and is closed normally, which gives it every
    // chance to save over the other records. They must still be as they were.
    game.RunFor(10);
    game.Close();
    EXPECT_EQ(records(), before);
}

TEST_F(StartUp, AnUpdateIsAnnouncedOnceAndAFirstInstallOnlyRecordsItsVersion) {
    const auto recorded = [this] {
        return Preferences(game.GetDataPath() + "/preferences.db").GetString("LAST_RECORDED_VER");
    };
    game.Start(Offline());
    EXPECT_FALSE(game.IsShown("AppUpdateInfoWindow"));
    game.Close();
    const std::string present = recorded();
    EXPECT_THAT(present, testing::HasSubstr(ApplicationVersion()));
    {
        Preferences store(game.GetDataPath() + "/preferences.db");
        store.SetString("LAST_RECORDED_VER", R"({"LastRecordedVer":"0.0.1"})");
        store.Flush();
    }

    game.Start(Offline());
    game.WaitFor("AppUpdateInfoWindow");
    game.Close();
    // The whole record is compared, so an update leaves the same text as a first install, and the
    // next start has nothing to announce.
    EXPECT_EQ(recorded(), present);
    game.Start(Offline());
    EXPECT_FALSE(game.IsShown("AppUpdateInfoWindow"));
}

TEST_F(StartUp, TheDevelopmentSettingsSwitchTheCheatKeysOn) {
    game.Start(PastTutorial());
    game.PressKey(Key::W);
    EXPECT_EQ(Time::GetScale(), 1);

    const std::string file = Assets::Current().Read("settings/development.json");
    Launch launch = PastTutorial();
    // Settings takes the members without their outer braces. For {"A": 1} the braces are at 0 and
    // 7, so 6 characters from position 1 are kept: "A": 1.
    launch.Settings = file.substr(file.find('{') + 1, file.rfind('}') - file.find('{') - 1);
    game.Start(launch);
    game.PressKey(Key::W);
    EXPECT_EQ(Time::GetScale(), 3);
}

TEST_F(StartUp, OnlyAServerTimeAfterTheLoginEndsTheLoginStep) {
    game.Begin(PastTutorial());
    const auto atLogin = [this] {
        // There may be no current step, hence the null check before its name is read.
        const BaseComponent* step = game.Get<LoadingSystem>().GetCurrentStep();
        return step && step->GetName() == "ServerAuthComponent";
    };
    ASSERT_TRUE(game.RunUntil(atLogin));
    // A time that the clock had asked for before the login.
    game.Get<MainTimeSystem>().OnServerTimeObtained();
    EXPECT_TRUE(atLogin());
    game.RunUntilPlaying();
}

TEST_F(StartUp, ALevelWithoutARowIsReportedInsteadOfAwaited) {
    game.Start(Offline());
    errors.Expect("LevelLoaderComponent");
    game.Get<LevelSystem>().SetLevel(99);
    game.Get<GameSystem>().PauseGame();
    game.Get<LoadingSystem>().LoadNextLevel();
    game.WaitFor("CriticalErrorWindow");
}

// Nothing in the game starts these yet.
TEST_F(StartUp, TheOtherChainsComeBackToTheSameLevelWithItsCoins) {
    game.Start(PastTutorial());
    game.Get<ICurrencySystem>().AddCurrency(GameParamType::Soft, 500, GetRewardPlace::None);
    const double coins = game.Get<ICurrencySystem>().GetCurrencyValue(GameParamType::Soft);
    for (const auto start : {&LoadingSystem::LoadLevel, &LoadingSystem::LeaveEvent, &LoadingSystem::ReloadLevel}) {
        // The handle turns false once its node is destroyed, which proves below that each chain
        // builds the scene anew instead of keeping the old one. It is taken again on every turn,
        // as each chain replaces the root.
        const Handle<Node> before = game.Get<LevelSystem>().GetSceneRoot();
        game.Get<GameSystem>().PauseGame();
        (game.Get<LoadingSystem>().*start)();
        game.RunUntilPlaying();
        EXPECT_FALSE(before);
        EXPECT_EQ(game.Get<ICurrencySystem>().GetCurrencyValue(GameParamType::Soft), coins);
    }
}

// A location's scene stands in for the event's: what matters is whose save it is loaded into.
TEST_F(StartUp, TheEventChainPutsTheMainGameAwayAndLeavingBringsItBack) {
    game.Start(PastTutorial());
    game.GoToLevel(2);
    game.Get<ICurrencySystem>().AddCurrency(GameParamType::Soft, 500, GetRewardPlace::None);
    const double coins = game.Get<ICurrencySystem>().GetCurrencyValue(GameParamType::Soft);
    const size_t rooms = game.Get<IItemsFactory>().GetItemsData().size();
    const auto eventRecord = [&] { return game.Get<Preferences>().HasKey(EventSaveWrapper::Key); };
    ASSERT_FALSE(eventRecord());

    game.Get<GameSystem>().PauseGame();
    game.Get<LoadingSystem>().LoadEventScene({.EventId = 1, .EventName = "harbour_festival", .SceneName = "Level2"});
    EXPECT_TRUE(game.IsShown("EventLoader"));
    game.RunUntilPlaying();
    EXPECT_TRUE(game.IsShown("Level2"));
    EXPECT_TRUE(game.Get<ISaveSystem>().IsSaveActive()) << "the level's phases have run and saving is on";
    EXPECT_TRUE(eventRecord()) << "the level is saved into the event's record at once";
    // The scene is the same Level2 as before, so only a different save can account for a different
    // balance.
    EXPECT_NE(game.Get<ICurrencySystem>().GetCurrencyValue(GameParamType::Soft), coins)
        << "the location's records stay out of the event's level";

    game.Get<GameSystem>().PauseGame();
    game.Get<LoadingSystem>().LeaveEvent();
    EXPECT_TRUE(game.IsShown("GameLoader"));
    game.RunUntilPlaying();
    EXPECT_TRUE(game.IsShown("Level2"));
    // The stay in the event has not altered which level the main game has reached.
    EXPECT_EQ(game.Get<LevelSystem>().GetLevelId(), 2);
    EXPECT_EQ(game.Get<ICurrencySystem>().GetCurrencyValue(GameParamType::Soft), coins);
    EXPECT_EQ(game.Get<IItemsFactory>().GetItemsData().size(), rooms);

    errors.Expect("Bad event loading params");
    // Without parameters there is no event to load: the error is reported and the chain comes back
    // empty, with no steps to run.
    EXPECT_THAT(game.Get<ILoadingChains>().BuildChain(LoaderState::Event, nullptr), testing::IsEmpty());
}

// How often a step that is in no chain has ended.
struct LoneStep : Object {
    // Subscribes before running, because a step may end inside Run and that end would otherwise be
    // missed. Ends are counted rather than flagged, so a step that ends twice shows up.
    explicit LoneStep(BaseComponent& step) {
        step.OnEnd.Add(this, [this] { ++Ends; });
        step.Run();
    }

    int Ends = 0;
};

TEST_F(StartUp, ThePrivacyStepAsksOncePerInstallation) {
    game.Start(PastTutorial());
    // Kept in a variable, as this step ends only after the tap and the counter must live until
    // then. After the restart a temporary is enough, since the step ends within Run.
    const LoneStep first(game.Get<PrivacyPolicyComponent>());
    game.WaitFor("PrivacyPolicyWindow");
    EXPECT_EQ(first.Ends, 0);
    game.Tap("PrivacyPolicyWindow/Continue");
    EXPECT_EQ(first.Ends, 1);

    game.Restart();
    EXPECT_EQ(LoneStep(game.Get<PrivacyPolicyComponent>()).Ends, 1);
    EXPECT_FALSE(game.IsShown("PrivacyPolicyWindow"));
}

TEST_F(StartUp, TheSpareStepsEndAsTheyShould) {
    game.Start(PastTutorial());
    game.Get<GameSystem>().PauseGame();
    // Created directly and not taken from the container, yet it has to end like the others.
    BalanceLoaderComponent unbound;
    EXPECT_EQ(LoneStep(unbound).Ends, 1);
    EXPECT_EQ(LoneStep(game.Get<SaveDataLoaderComponent>()).Ends, 1);
    // Zero means that this step has not ended by the time Run returns, so a chain would wait at
    // it.
    EXPECT_EQ(LoneStep(game.Get<UpdateVersionComponent>()).Ends, 0);
    EXPECT_EQ(LoneStep(game.Get<ReopenGameComponent>()).Ends, 1);
    // The game was paused before these steps ran, so being in play again is their doing.
    EXPECT_TRUE(game.IsPlaying());
}

} // namespace
} // namespace tillside
