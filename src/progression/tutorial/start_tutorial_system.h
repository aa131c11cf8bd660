#pragma once

#include "core/lifecycle/lifecycle.h"
#include "core/vocabulary/game_flag.h"
#include "engine/container/inject.h"

namespace tillside {

class GameFlags;
class ICurrencySystem;
class ITutorial;
class LevelSystem;
struct LevelTables;

// Starts the tutorials of the first upgrade and of the first hire, each as soon as the player can pay for it.
class StartTutorialSystem final : public IInitSceneObjects {
public:
    StartTutorialSystem();

    void InitSceneObjects() override;

private:
    void OnFlagRemove(GameFlag flag);
    void CheckForStartTutorials();

    Inject<GameFlags> _flags{this};
    Inject<ICurrencySystem> _currencySystem{this};
    Inject<LevelTables> _tables{this};
    Inject<LevelSystem> _levelSystem{this};
    Inject<ITutorial> _tutorial{this};

    // A tutorial that ends at once without setting its flag would otherwise be started again from its own end.
    bool _isStarting = false;
};

} // namespace tillside
