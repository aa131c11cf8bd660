#pragma once

#include "core/tools/swipe_listener.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/pointer.h"
#include "ui/views/base_ui_view.h"

namespace tillside {

// Reports drags and swipes on its node, whose CanvasGroup lets the pointer through while it is pressed and still.
class DragListener final : public BaseUIView, public IPointerHandler, public IDragHandler {
public:
    // With the pointer's movement since the last report.
    Event<Vec2> OnDragging;
    Event<> OnEndDragging;
    Event<Vec2>& OnDragSwipeDirection() { return _swipes.OnDragSwipeDirection; }

    void OnPointerDown(const PointerEvent&) override { _canvasGroup->SetBlocksHits(false); }
    void OnPointerUp(const PointerEvent&) override { _canvasGroup->SetBlocksHits(true); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { OnDragging(event.Delta); }
    void OnEndDrag(const PointerEvent& event) override;

private:
    Ref<CanvasGroup> _canvasGroup{this, "."};
    SwipeListener _swipes;
};

} // namespace tillside
