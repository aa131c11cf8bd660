#pragma once

#include "engine/base/task.h"
#include "engine/container/inject.h"

#include <optional>

namespace tillside {

class GameBalanceConfigs;
class GameFlags;
class GameParam;
class GameParamFactory;
class ICalculationSystem;
class ICurrencySystem;
class ILevelOfflineSystem;
class IMath;
class ISaveSystem;

// What the level earned while the player was away: offered on the return, paid once, and doubled for hard currency.
//
// The offer is a param of the level, so that one which is still open when the game ends is made again.
class OfflineIncomeSystem final : public Object {
public:
    OfflineIncomeSystem();

    // Makes the offer after an absence that is long enough, or adds to one that is still unpaid. Never during or
    // before the tutorial, and not on the one return for which the game asked it not to be.
    bool MakeOffer();
    double GetUnpaid();

    // In seconds.
    float GetTimeAway() const;
    double GetMaxOfflineTime() const;

    int GetDoublingPrice() const;
    // Pays twice what was offered when asked, also if the offer was paid meanwhile. Nothing, and nothing paid, when
    // the hard currency isn't spent.
    Task<std::optional<double>> BuyDoubling();

    // What it has paid: 0 without an offer.
    double Pay();

private:
    GameParam& Unpaid();
    bool WasAwayLongEnough() const;
    double CalculateIncome() const;

    Inject<GameBalanceConfigs> _balance{this};
    Inject<GameFlags> _flags{this};
    Inject<GameParamFactory> _params{this};
    Inject<ILevelOfflineSystem> _offline{this};
    Inject<ICalculationSystem> _calculation{this};
    Inject<IMath> _math{this};
    Inject<ICurrencySystem> _currencies{this};
    Inject<ISaveSystem> _saves{this};
};

} // namespace tillside
