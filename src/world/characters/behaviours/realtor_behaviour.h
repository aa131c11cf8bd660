#pragma once

#include "world/characters/behaviours/tutorial_behaviour.h"

namespace tillside {

class ISpawnCharacterSystem;

// The tutorial's guide, who only walks where she is sent.
class RealtorBehaviour final : public TutorialBehaviour {
public:
    static constexpr Kind Type = Kind::Realtor;

    RealtorBehaviour();

    void Init(Route route) override;
    // For the arrival of her last walk: at her exit she leaves the level, anywhere else she stays.
    void DespawnCharacter(PointView& point);

private:
    Inject<ISpawnCharacterSystem> _spawnCharacterSystem{this};
};

} // namespace tillside
