#pragma once

#include "engine/base/geometry.h"

namespace tillside {

// The picture inside the window's letterbox, in pixels from its lower left corner.
class Screen {
public:
    static Vec2 GetSize();
    static Rect GetSafeArea();
    // Pixels per canvas unit.
    static float GetCanvasScale();

    // For a display with a notch, and for tests.
    static void SetSafeMargins(Margins pixels);
    // For the Display.
    static void SetSize(Vec2 pixels, float canvasScale);
};

} // namespace tillside
