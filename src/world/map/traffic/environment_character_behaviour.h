#pragma once

#include "world/characters/behaviours/base_character_behaviour.h"

namespace tillside {

class GameBalanceConfigs;

// A passer-by who walks once from the start of a route to its end, and fades away there.
class EnvironmentCharacterBehaviour final : public BaseCharacterBehaviour {
public:
    static constexpr Kind Type = Kind::EnvironmentCharacter;

    EnvironmentCharacterBehaviour();

    // Once it has faded.
    Event<EnvironmentCharacterBehaviour&> OnCycleEnd;

    void Init(Route route) override;

private:
    void OnDestinationPoint();
    void OnStopMoveToPoint() { OnCycleEnd(*this); }

    Inject<GameBalanceConfigs> _balance{this};
};

} // namespace tillside
