#pragma once

#include "engine/container/inject.h"

namespace tillside {

class GameBalanceConfigs;
class GameResources;

// Loads the avatars behind the loading screen, so that no list of cards has to while it scrolls.
class PreloadSystem final : public Object {
public:
    PreloadSystem();

    void PreloadCharacterAvatars();

private:
    Inject<GameBalanceConfigs> _balance{this};
    Inject<GameResources> _resources{this};
};

} // namespace tillside
