/*
 * Compares the display's safe area with the last one at each update and sets new anchors only when
 * it has changed.
 */
#include "screens/widgets/safe_area.h"

#include "engine/graphics/screen.h"

namespace tillside {

REGISTER_COMPONENT(SafeArea);

void SafeArea::Update() {
    if (const Rect area = Screen::GetSafeArea(); area != _lastSafeArea)
        ApplySafeArea(area);
}

void SafeArea::ApplySafeArea(Rect area) {
    _lastSafeArea = area;
    const Vec2 screen = Screen::GetSize();
    // Anchors are fractions of the screen: a left edge at 50 on a width of 1000 gives 0.05. An
    // edge that isn't chosen keeps 0 or 1.
    const Vec2 min{_x && _left ? area.Min.X / screen.X : 0, _y && _bottom ? area.Min.Y / screen.Y : 0};
    const Vec2 max{_x && _right ? area.Max.X / screen.X : 1, _y && _top ? area.Max.Y / screen.Y : 1};
    GetNode().SetAnchors(min, max);
}

} // namespace tillside
