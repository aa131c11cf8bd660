#pragma once

#include "core/lifecycle/lifecycle.h"
#include "core/state/game_param.h"
#include "core/vocabulary/places.h"
#include "engine/base/task.h"
#include "engine/container/inject.h"

#include <optional>
#include <string>
#include <vector>

namespace tillside {

class CurrencyReports;
class GameFlags;
class GameParamFactory;
class ServerSystem;
struct LevelTables;
struct ParamOptions;
struct ProjectSettings;
struct RemoteParamRequestResult;

enum class HardPayment { Paid, NotEnough, Refused };

// The player's wallet. No balance has a floor: whoever spends asks first whether there is enough.
class ICurrencySystem : public virtual Object {
public:
    // A currency that the level lacks is null, reads as 0 and is never enough.
    virtual GameParam* GetCurrency(GameParamType type) const = 0;
    double GetCurrencyValue(GameParamType type) const;
    bool IsEnoughCurrency(GameParamType type, double needed) const;
    GameParam* Soft() const { return GetCurrency(GameParamType::Soft); }
    GameParam* Hard() const { return GetCurrency(GameParamType::Hard); }
    GameParam* Tokens() const { return GetCurrency(GameParamType::Tokens); }
    GameParam* Tickets() const { return GetCurrency(GameParamType::Tickets); }
    GameParam* TavokiGold() const { return GetCurrency(GameParamType::TavokiGold); }
    GameParam* MiniGameTickets() const { return GetCurrency(GameParamType::MiniGameTickets); }
    GameParam* Income() const { return GetCurrency(GameParamType::Income); }
    GameParam* Prestige() const { return GetCurrency(GameParamType::Prestige); }

    // For the currencies that the device keeps.
    virtual void AddCurrency(GameParamType type, double value, GetRewardPlace place) = 0;
    virtual void SpendCurrency(GameParamType type, double value, SpendCurrencyPlace place) = 0;

    // Hard and prestige currency are the server's when it is on, and their params only mirror its answers.
    // False means that nothing changed. A change goes through even if the level is left meanwhile.
    virtual Task<bool> IsEnoughHardCurrency(double needed) = 0;
    virtual Task<bool> SpendHardCurrencyValue(double changeValue, SpendCurrencyPlace place) = 0;
    virtual Task<bool> AddHardCurrencyValue(double changeValue, GetRewardPlace place) = 0;
    // Asks whether there is enough, and spends only if there is.
    Task<HardPayment> PayHard(int price, SpendCurrencyPlace place);
    virtual Task<bool> AddPrestigeCurrencyValue(double changeValue, GetRewardPlace place) = 0;
    // The same add, for a caller that must know how it failed.
    virtual Task<RemoteParamRequestResult> RequestHardCurrency(double changeValue, GetRewardPlace place) = 0;
    virtual Task<RemoteParamRequestResult> GetHardParam() = 0;
    virtual Task<> UpdateHardValue() = 0;

    // Throws Error unless the level's wallet can start over.
    virtual void ResetToDefault();
};

// What the wallets of all levels share: the currencies of the level's table, and hard currency on the server.
class BaseCurrencySystem : public ICurrencySystem, public IInitGameLogic {
public:
    GameParam* GetCurrency(GameParamType type) const override;
    void AddCurrency(GameParamType type, double value, GetRewardPlace place) override;
    void SpendCurrency(GameParamType type, double value, SpendCurrencyPlace place) override;

    Task<bool> IsEnoughHardCurrency(double needed) override;
    Task<bool> SpendHardCurrencyValue(double changeValue, SpendCurrencyPlace place) override;
    Task<bool> AddHardCurrencyValue(double changeValue, GetRewardPlace place) override;
    Task<RemoteParamRequestResult> RequestHardCurrency(double changeValue, GetRewardPlace place) override;
    Task<RemoteParamRequestResult> GetHardParam() override;
    Task<RemoteParamRequestResult> GetPrestigeParam();

    void InitGameLogic() override;

protected:
    explicit BaseCurrencySystem(GameParamOwnerType owner);

    bool IsServerOn() const;
    GameParam& AddCurrencyType(GameParamType type, double value, ParamOptions options);
    void SetValue(GameParamType type, double value);

    // Only with the server on. The amount is signed, and the param takes the total that the server answers.
    Task<RemoteParamRequestResult> ChangeHardCurrency(double delta, GetRewardPlace rewardPlace,
                                                      SpendCurrencyPlace spendPlace);
    Task<RemoteParamRequestResult> ChangePrestigeCurrency(double delta, GetRewardPlace rewardPlace,
                                                          SpendCurrencyPlace spendPlace);

private:
    CurrencyReports Reports() const;

    Inject<GameFlags> _flags{this};
    Inject<ServerSystem> _server{this};
    Inject<ProjectSettings> _settings{this};
    Inject<GameParamFactory> _params{this};
    Inject<LevelTables> _tables{this};
    GameParamOwnerType _owner;
    std::vector<GameParam*> _currencies;
};

// The wallet of the main game.
class CurrencySystem final : public BaseCurrencySystem, public IInitSceneObjects {
public:
    CurrencySystem();

    // Buttons are blocked until the server has answered.
    Task<bool> SpendHardCurrencyValue(double changeValue, SpendCurrencyPlace place) override;
    Task<bool> AddPrestigeCurrencyValue(double changeValue, GetRewardPlace place) override;

    // These take over the server's totals, except that hard currency is uploaded to a server that holds none.
    Task<> UpdateHardValue() override;
    Task<> UpdatePrestigeValue();

    void InitSceneObjects() override;

private:
    Task<> RefreshHard();

    // Shared by all who ask meanwhile, or each of them would upload the balance.
    std::optional<Task<>> _hardRefresh;
};

} // namespace tillside
