#pragma once

#include "engine/data/reflect.h"

namespace tillside {

// The kinds of loading chain.
ENUM(LoaderState, GameLoading = 0, LevelLoading = 1, NextLevelLoading = 2, ReloadGame = 3, Event = 4, LeaveEvent = 5);

// The live event that a chain is to enter.
struct EventLoadingParams {
    int EventId = 0;
    // Its name on the server.
    std::string EventName;
    std::string SceneName;
};

} // namespace tillside
