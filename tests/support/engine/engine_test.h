#pragma once

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "support/engine/error_watch.h"
#include "support/engine/player.h"

#include <gtest/gtest.h>

#include <vector>

namespace tillside {

// No window, the game's canvas, and the content with tests/fixtures laid over it.
EngineOptions HeadlessOptions();

// A test with a running Engine and nothing of the game. A logged error fails it, unless it is expected.
class EngineTest : public testing::Test, public Player {
protected:
    explicit EngineTest(EngineOptions options = HeadlessOptions());

    // A started scene, stepped once: Show("<Canvas><Text name='Title' text='Hello'/></Canvas>").
    Node& Show(std::string_view xml);
    // The same left asleep, for a test that fills its scope before Start.
    Scene& Load(std::string_view xml);
    // The picture's pixels once a few frames have been drawn, by when what stands still has settled and been kept.
    std::vector<uint32_t> DrawSettled();

    ErrorWatch errors;
    Engine engine;

private:
    int _scenesLoaded = 0;
};

} // namespace tillside
