#pragma once

#include "core/scene/base_view.h"
#include "engine/base/event.h"
#include "engine/canvas/pointer.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "engine/tween/tween.h"
#include "ui/views/base_ui_view.h"

namespace tillside {

class CanvasGroup;
class IMergeSlotView;

// What the player grabs in a cell and moves about; it carries the cell's picture. It knows nothing of merging: it
// reports to its cell, and goes home when it is told.
class IDraggableObject : public virtual Object {
public:
    Event<> OnDragStarted;
    Event<> OnDragFinished;
    // Back home after a flight.
    Event<> OnObjectInParent;

    virtual IMergeSlotView* ParentSlotView() const = 0;
    virtual void SetParentTransform(Node& parent) = 0;
    virtual void Init(float canvasScaleFactor) = 0;
    // Only the first call counts.
    virtual void SetParentSlot(IMergeSlotView& slotView) = 0;
    virtual void ChangeAbleToDragState(bool isAbleToDrag) = 0;
    virtual void MoveBackToParent(bool instantMoveBack) = 0;
};

// Where a dragged object can be let go.
class IDropZone : public virtual Object {
public:
    // The node that was dropped there.
    Event<Node&> OnObjectDrop;
};

class DraggableObject final : public BaseUIView, public IDraggableObject, public IDragHandler {
public:
    IMergeSlotView* ParentSlotView() const override { return _parentSlotView; }
    void SetParentTransform(Node& parent) override;
    void Init(float canvasScaleFactor) override;
    void SetParentSlot(IMergeSlotView& slotView) override;
    void ChangeAbleToDragState(bool isAbleToDrag) override;
    void MoveBackToParent(bool instantMoveBack) override;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    FIELDS(BaseUIView, _moveBackDuration, _defaultParentTransform)

private:
    void ArriveHome();

    float _moveBackDuration = 0.35f;
    // Its home in the cell; its parent when it is set up, unless the template names one.
    Handle<Node> _defaultParentTransform;
    // Where it rests at home.
    Vec2 _homeSizeDelta;
    Ref<CanvasGroup> _canvasGroup{this, "."};
    IMergeSlotView* _parentSlotView = nullptr;
    Tween _moveBackTween;
    float _canvasScaleFactor = 1;
};

class DropZone final : public BaseUIView, public IDropZone, public IDropHandler {
public:
    void OnDrop(const PointerEvent& event) override;
};

// The layer above the board that holds an object while it moves.
class DragUiContainer final : public BaseView {};

} // namespace tillside
