/*
 * Sets up an engine without a window and loads scenes from XML text for tests of the engine alone.
 */
#include "support/engine/engine_test.h"

#include "engine/assets/assets.h"
#include "engine/graphics/display.h"
#include "engine/scene/templates.h"

namespace tillside {

EngineOptions HeadlessOptions() {
    EngineOptions options{
        .CanvasSize = {1370.366f, 2436.207f}, .ContentRoots = Assets::DefaultRoots(), .Headless = true};
    options.ContentRoots.push_back(BesideTestProgram("fixtures"));
    return options;
}

// `errors` is declared before `engine`, so it already listens while the engine is built and still
// does while it is destroyed.
EngineTest::EngineTest(EngineOptions options) : engine(std::move(options)) {}

Node& EngineTest::Show(std::string_view xml) {
    Scene& scene = Load(xml);
    scene.Start();
    Step();
    return scene.GetRoot();
}

std::vector<uint32_t> EngineTest::DrawSettled() {
    constexpr int Frames = 3;
    for (int frame = 0; frame < Frames; ++frame)
        engine.Draw();
    const Bitmap picture = engine.GetDisplay().ReadPicture();
    // Row of the height is the end of the last row, so the two pointers span every pixel.
    return {picture.Row(0), picture.Row(picture.GetHeight())};
}

Scene& EngineTest::Load(std::string_view xml) {
    // The counter gives each scene of a test a name of its own: Test1, Test2.
    return Scenes::Current().Create(fmt::format("Test{}", ++_scenesLoaded), Templates::Current().FromText(xml));
}

} // namespace tillside
