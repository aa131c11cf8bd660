/*
 * Holds the Scroll drag block from pointer down to pointer up; InputSystem checks DragBlock before
 * it drags or glides the camera.
 */
#include "world/map/input/scroll_input_blocker.h"

#include "ui/input/drag_block.h"

namespace tillside {

REGISTER_COMPONENT(ScrollInputBlocker);

void ScrollInputBlocker::OnPointerDown(const PointerEvent& /*event*/) {
    DragBlock::ChangeDragBlock(true, DragBlocker::Scroll);
}

void ScrollInputBlocker::OnPointerUp(const PointerEvent& /*event*/) {
    DragBlock::ChangeDragBlock(false, DragBlocker::Scroll);
}

} // namespace tillside
