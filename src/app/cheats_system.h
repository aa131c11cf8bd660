#pragma once

#include "core/vocabulary/game_param_type.h"
#include "progression/cheats/cheat_keys.h"

namespace tillside {

class GameBalanceConfigs;
class GameParamFactory;
class IBattlePass;
class ICharacterCardFactory;
class IInventorySystem;
class IPiggyBank;
class ISaveSystem;
class ISpawnCharacterSystem;
class MainTimeSystem;

// The developer keys of the main level, and the cheats that have a button.
class CheatsSystem final : public CheatKeys {
public:
    CheatsSystem();

    // Time.
    void SkipDay();

    // Currencies.
    void AddHard() override;
    void AddExp() override;
    void AddTickets() override;
    void AddMiniGameTickets() override;

    // Cards and equipment.
    void OpenAllCardChars() override;
    void TestCharactersUnlock();
    void AddItems() override;
    void AddNewItems() override;

    // Progress.
    void AddCustomersAndWorkSlots() override;
    void ResetBattlePass() override;
    void AddBattlePassPoints() override;
    void PiggyBank();
    void SaveToCloud() override;
    // Tells the collections of a flood of tips.
    void TestWrongPayment() override;

private:
    void AddToEveryCard(int copies);
    void Give(GameParamType currency, double amount);

    Inject<GameBalanceConfigs> _balance{this};
    Inject<GameParamFactory> _params{this};
    Inject<MainTimeSystem> _time{this};
    Inject<ISaveSystem> _saves{this};
    Inject<ICharacterCardFactory> _cards{this};
    Inject<IInventorySystem> _inventory{this};
    Inject<ISpawnCharacterSystem> _spawning{this};
    InjectOptional<IBattlePass> _battlePass{this};
    InjectOptional<IPiggyBank> _piggyBank{this};
};

} // namespace tillside
