#pragma once

#include "engine/scene/component.h"

namespace tillside {

class Canvas;

// A promise that its node fills the screen and lets nothing through. While it runs, and no group fades it, the world
// and the canvases behind its own are not drawn.
class ScreenCover final : public Component {
public:
    // The canvas of the frontmost cover that holds, or null.
    static const Canvas* FindCanvas();

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace tillside
