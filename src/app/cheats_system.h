#pragma once

#include "core/lifecycle/lifecycle.h"
#include "core/vocabulary/game_param_type.h"
#include "engine/container/inject.h"
#include "engine/input/input.h"
#include "screens/ports/cheats.h"

namespace tillside {

class GameBalanceConfigs;
class GameParamFactory;
class IBattlePass;
class ICharacterCardFactory;
class ICurrencySystem;
class IInventorySystem;
class IPiggyBank;
class ISaveSystem;
class ISpawnCharacterSystem;
class ITaskSystem;
class MainTimeSystem;
struct ProjectSettings;

// Shortcuts for developers. Their keys work only with the project setting `Cheats`.
class CheatsSystem final : public ICheats, public ITickableSystem {
public:
    CheatsSystem();

    static bool IsKeyDown(Key key);

    // Time.
    void Pause();
    void SkipDay();

    // Currencies. Soft grows sixfold.
    void AddSoft() override;
    void AddHard() override;
    void AddTokens() override;
    void AddExp() override;
    void AddTickets();
    void AddMiniGameTickets();

    // Cards and equipment.
    void OpenAllCardChars() override;
    void TestCharactersUnlock();
    void AddItems();
    void AddNewItems();

    // Progress.
    void CompleteCurrentTask();
    void AddCustomersAndWorkSlots();
    void ResetBattlePass();
    void AddBattlePassPoints();
    void PiggyBank();
    void SaveToCloud();
    // Tells the collections of a flood of tips.
    void TestWrongPayment() override;

    void Tick(float deltaTime) override;

private:
    void AddToEveryCard(int copies);
    void Give(GameParamType currency, double amount);

    Inject<ProjectSettings> _settings{this};
    Inject<GameBalanceConfigs> _balance{this};
    Inject<GameParamFactory> _params{this};
    Inject<MainTimeSystem> _time{this};
    Inject<ISaveSystem> _saves{this};
    Inject<ICurrencySystem> _currencies{this};
    Inject<ICharacterCardFactory> _cards{this};
    Inject<IInventorySystem> _inventory{this};
    Inject<ISpawnCharacterSystem> _spawning{this};
    Inject<ITaskSystem> _tasks{this};
    InjectOptional<IBattlePass> _battlePass{this};
    InjectOptional<IPiggyBank> _piggyBank{this};
};

} // namespace tillside
