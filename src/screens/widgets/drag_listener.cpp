/*
 * Feeds drag positions to the swipe listener, divided by the canvas scale so that swipes are
 * measured in canvas units, and reports the drag's end.
 */
#include "screens/widgets/drag_listener.h"

#include "engine/graphics/screen.h"

namespace tillside {

REGISTER_COMPONENT(DragListener);

void DragListener::OnBeginDrag(const PointerEvent& event) {
    _swipes.OnBeginDrag(event.Position / Screen::GetCanvasScale());
    _canvasGroup->SetBlocksHits(true);
}

void DragListener::OnEndDrag(const PointerEvent& event) {
    _swipes.OnEndDrag(event.Position / Screen::GetCanvasScale());
    OnEndDragging();
}

} // namespace tillside
