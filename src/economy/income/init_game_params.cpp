/*
 * Creates the global params for the longest paid absence and for the rank, then sets a fixed list
 * of feature flags if the project settings ask for it. The absence starts from the balance table,
 * the rank from a constant.
 */
#include "economy/income/init_game_params.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/settings/project_settings.h"
#include "core/state/game_flags.h"
#include "core/state/game_param_factory.h"

namespace tillside {

namespace {

using enum GameFlag;

constexpr int FirstRank = 1;
// `UnlockFlags` opens what is listed here and nothing else, so a new feature needs its own entry.
// TutorialFinished is also one of the conditions for an offer in OfflineIncomeSystem.
constexpr GameFlag FeatureFlags[] = {TutorialFinished,
                                     StoreOpened,
                                     X2CashOpened,
                                     RandomTasksUnlocked,
                                     ProfitUpgradesUnlocked,
                                     PhoneUsageUnlocked,
                                     InventoryButtonUnlocked,
                                     ChangeLocationButtonUnlocked,
                                     MiniGameButtonUnlocked,
                                     DailyRewardsUnlocked,
                                     HardCurrencyUnlocked,
                                     TokensCurrencyUnlocked,
                                     TicketsCurrencyUnlocked,
                                     SecondaryUpgradesUnlocked,
                                     CashTipsTutorialFinished,
                                     ChatTutorialFinished,
                                     UpgradeTutorialFinished,
                                     WorkerSlotsUnlocked,
                                     BattlePassUnlocked,
                                     PiggyBankUnlocked};

} // namespace

InitGameParams::InitGameParams() = default;

void InitGameParams::InitGameLogic() {
    // Holds the table's base alone until LevelOfflineSystem::RecalculateMaxOfflineTime replaces it
    // with the base plus the bought and rewarded parts.
    _params->CreateParam(GameParamOwnerType::GameSystem, GameParamType::MaxOfflineTime,
                         _balance->MainGame().MaxOfflineTime, {.Global = true});
    _params->CreateParam(GameParamOwnerType::GameSystem, GameParamType::Rank, FirstRank, {.Global = true});

    if (_settings->UnlockFlags) {
        for (const GameFlag flag : FeatureFlags)
            _flags->Set(flag, FlagScope::Global, /*updateFlags=*/false);
    }
}

} // namespace tillside
