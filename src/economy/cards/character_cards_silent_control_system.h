#pragma once

#include "core/lifecycle/lifecycle.h"
#include "engine/container/inject.h"

namespace tillside {

class ICharacterCardFactory;
class LevelSystem;
class WindowsSystem;

// Hands over the cards that the player should have by this location, and presents the managers among them.
class CharacterCardsSilentControlSystem final : public IInitSceneObjects {
public:
    CharacterCardsSilentControlSystem();

    void InitSceneObjects() override;

private:
    Inject<ICharacterCardFactory> _cards{this};
    Inject<LevelSystem> _levels{this};
    Inject<WindowsSystem> _windows{this};
};

} // namespace tillside
