#include "core/tools/swipe_listener.h"

#include "core/tools/math_extensions.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"

#include <cmath>

namespace tillside {

void SwipeListener::Tick() {
    const Input& input = Input::Current();
    const Vec2 pointer = input.GetPointer() / Screen::GetCanvasScale();
    if (!_enabled)
        _start.reset();
    else if (input.PointerWentDown())
        OnBeginDrag(pointer);
    else if (input.PointerWentUp())
        OnEndDrag(pointer);
}

void SwipeListener::OnEndDrag(Vec2 end) {
    // A release whose press was not seen, such as that of the tap which opened the window, is no swipe.
    const Vec2 moved = end - std::exchange(_start, std::nullopt).value_or(end);
    if (moved.Length() < MinSwipeDistance)
        return;
    if (std::abs(moved.X) > std::abs(moved.Y))
        OnDragSwipeDirection({Positiveness(moved.X), 0});
    else
        OnDragSwipeDirection({0, Positiveness(moved.Y)});
}

} // namespace tillside
