#pragma once

#include "engine/container/inject.h"

namespace tillside {

class GameProgressFactory;
class IBattlePassSeason;
class IBoostSystem;
class IInAppTimers;
class IStarterPackSaleSystem;

// Makes the time that the player was away count.
class ICalculationOffline : public virtual Object {
public:
    virtual void Calculate(float seconds) = 0;
};

// Advances everything that runs on time in one step, however long: only the pay for time away has a cap.
class CalculationOfflineSystem final : public ICalculationOffline {
public:
    CalculationOfflineSystem();

    void Calculate(float seconds) override;

private:
    void AdvanceProgresses(float seconds);

    Inject<GameProgressFactory> _progresses{this};
    Inject<IBoostSystem> _boosts{this};
    Inject<IInAppTimers> _offers{this};
    Inject<IStarterPackSaleSystem> _starterPackSale{this};
    InjectOptional<IBattlePassSeason> _battlePass{this};
};

} // namespace tillside
