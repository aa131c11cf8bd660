#pragma once

#include "support/engine/error_watch.h"
#include "support/game_driver.h"

#include <gmock/gmock.h>

namespace tillside {

// A test of the running game. A logged error fails it, unless `errors` expects it.
class Play : public testing::Test {
protected:
    ErrorWatch errors;
    OutsideWorld world;
    GameDriver game{world};
};

} // namespace tillside
