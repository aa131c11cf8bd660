#include "app/loading/game_steps.h"
#include "app/loading/save_steps.h"
#include "app/loading/server_steps.h"
#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/lifecycle/exception_reports.h"
#include "core/loading/level_system.h"
#include "core/loading/loading_system.h"
#include "core/state/game_system.h"
#include "economy/currency/currency_system.h"
#include "engine/audio/audio_source.h"
#include "engine/storage/preferences.h"
#include "support/play.h"

namespace tillside {
namespace {

using StartUp = Play;

TEST_F(StartUp, TheFirstChainRunsBehindTheLoadingScreenAndEndsWithMusic) {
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

TEST_F(StartUp, ARemoteTableChangesAValueAndABrokenOneLeavesIt) {
    const auto priceWith = [this](std::string_view remoteTable) {
        WriteFileAtomically(world.Storage.PathOf("remote/BalanceConfig.json"), remoteTable);
        game.Start(PastTutorial());
        return game.Get<GameBalanceConfigs>().DefaultBalance().ReturnWindowHardPrice;
    };
    const auto shipped = priceWith("{}");
    EXPECT_EQ(priceWith(R"({"ReturnWindowHardPrice": 777})"), 777);
    EXPECT_EQ(priceWith(R"({"ReturnWindowHardPrice": 777, "Items": 3})"), shipped);
}

TEST_F(StartUp, OfflineAKilledGameComesBackWithItsCoinsAndLevel) {
    game.Start(Offline());
    game.GoToLevel(2);
    game.Get<ICurrencySystem>().AddCurrency(GameParamType::Soft, 1234.5, GetRewardPlace::None);
    const double coins = game.Get<ICurrencySystem>().GetCurrencyValue(GameParamType::Soft);
    game.RunFor(3.1f);
    game.KillAndRestart();
    EXPECT_EQ(game.Get<LevelSystem>().GetSceneName(), "Level2");
    EXPECT_EQ(game.Get<ICurrencySystem>().GetCurrencyValue(GameParamType::Soft), coins);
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
        const Handle<Node> before = game.Get<LevelSystem>().GetSceneRoot();
        game.Get<GameSystem>().PauseGame();
        (game.Get<LoadingSystem>().*start)();
        game.RunUntilPlaying();
        EXPECT_FALSE(before);
        EXPECT_EQ(game.Get<ICurrencySystem>().GetCurrencyValue(GameParamType::Soft), coins);
    }
}

// How often a step that is in no chain has ended.
struct LoneStep : Object {
    explicit LoneStep(BaseComponent& step) {
        step.OnEnd.Add(this, [this] { ++Ends; });
        step.Run();
    }

    int Ends = 0;
};

TEST_F(StartUp, ThePrivacyStepAsksOncePerInstallation) {
    game.Start(PastTutorial());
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
    EXPECT_EQ(LoneStep(game.Get<SaveDataLoaderComponent>()).Ends, 1);
    EXPECT_EQ(LoneStep(game.Get<UpdateVersionComponent>()).Ends, 0);
    EXPECT_EQ(LoneStep(game.Get<ReopenGameComponent>()).Ends, 1);
    EXPECT_TRUE(game.IsPlaying());
}

} // namespace
} // namespace tillside
