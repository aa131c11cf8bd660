#include "screens/widgets/drag_listener.h"

namespace tillside {

REGISTER_COMPONENT(DragListener);

void DragListener::OnBeginDrag(const PointerEvent& event) {
    _swipes.OnBeginDrag(event.Position);
    _canvasGroup->SetBlocksHits(true);
}

void DragListener::OnEndDrag(const PointerEvent& event) {
    _swipes.OnEndDrag(event.Position);
    OnEndDragging();
}

} // namespace tillside
