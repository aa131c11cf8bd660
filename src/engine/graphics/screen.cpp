/*
 * Holds the picture's size, canvas scale and unsafe margins in one shared state, which the setters
 * overwrite and the getters read at each call.
 */
#include "engine/graphics/screen.h"

#include "engine/base/app_state.h"

namespace tillside {
namespace {

struct ScreenState {
    Vec2 Size;
    float CanvasScale = 1;
    Margins Unsafe;
};

} // namespace

Vec2 Screen::GetSize() {
    return AppState<ScreenState>().Size;
}

Rect Screen::GetSafeArea() {
    const Margins& unsafe = AppState<ScreenState>().Unsafe;
    // Two opposite corners, not a corner and a size: 800 by 600 with only Top at 10 gives 0, 0 to
    // 800, 590.
    return {{unsafe.Left, unsafe.Bottom}, GetSize() - Vec2{unsafe.Right, unsafe.Top}};
}

float Screen::GetCanvasScale() {
    return AppState<ScreenState>().CanvasScale;
}

void Screen::SetSafeMargins(Margins pixels) {
    AppState<ScreenState>().Unsafe = pixels;
}

void Screen::SetSize(Vec2 pixels, float canvasScale) {
    auto& screen = AppState<ScreenState>();
    screen.Size = pixels;
    screen.CanvasScale = canvasScale;
}

} // namespace tillside
