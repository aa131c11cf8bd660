/*
 * Moves a node with the pointer, tells listeners when a drag starts and ends, and reports what was
 * dropped on a zone. Letting go doesn't send the object home: whoever listens has to call
 * MoveBackToParent. Init comes first, since it records the home and the size that the way back
 * restores.
 */
#include "minigame/merge2/drag_and_drop.h"

#include "engine/canvas/canvas.h"

namespace tillside {

REGISTER_COMPONENT(DraggableObject);
REGISTER_COMPONENT(DropZone);
REGISTER_COMPONENT(DragUiContainer);

void DraggableObject::SetParentTransform(Node& parent) {
    GetNode().SetParent(parent, Keep::WorldPlace);
}

void DraggableObject::Init(float canvasScaleFactor) {
    // OnDrag divides by this, so zero or less becomes 1.
    _canvasScaleFactor = canvasScaleFactor > 0 ? canvasScaleFactor : 1;
    if (!_defaultParentTransform)
        _defaultParentTransform = GetNode().GetParent();
    _homeSizeDelta = GetNode().GetSizeDelta();
}

void DraggableObject::SetParentSlot(IMergeSlotView& slotView) {
    if (!_parentSlotView)
        _parentSlotView = &slotView;
}

void DraggableObject::ChangeAbleToDragState(bool isAbleToDrag) {
    _canvasGroup->SetBlocksHits(isAbleToDrag);
}

void DraggableObject::MoveBackToParent(bool instantMoveBack) {
    _moveBackTween.Kill();
    if (!_defaultParentTransform)
        return;
    // The instant way raises no OnObjectInParent; only a finished flight does.
    if (instantMoveBack) {
        Node& node = GetNode();
        node.SetParent(*_defaultParentTransform);
        node.SetSizeDelta(_homeSizeDelta);
        node.SetAnchoredPosition({});
        return;
    }
    _moveBackTween = Tweens::Move(GetNode(), _defaultParentTransform->GetPosition(), _moveBackDuration)
                         .SetEase(Ease::InBack)
                         .OnComplete({this, &DraggableObject::ArriveHome});
}

void DraggableObject::ArriveHome() {
    Node& node = GetNode();
    node.SetParent(*_defaultParentTransform, Keep::WorldPlace);
    node.SetSizeDelta(_homeSizeDelta);
    node.SetAnchoredPosition({});
    OnObjectInParent();
}

void DraggableObject::OnBeginDrag(const PointerEvent& /*event*/) {
    // While it is held the object takes no hits, so the pointer can find the drop zone beneath it.
    _canvasGroup->SetBlocksHits(false);
    OnDragStarted();
}

void DraggableObject::OnDrag(const PointerEvent& event) {
    Node& node = GetNode();
    // The pointer's step is turned into canvas units: 30 at a scale of 1.5 moves the node by 20.
    node.SetAnchoredPosition(node.GetAnchoredPosition() + event.Delta / _canvasScaleFactor);
}

void DraggableObject::OnEndDrag(const PointerEvent& /*event*/) {
    _canvasGroup->SetBlocksHits(true);
    OnDragFinished();
}

void DropZone::OnDrop(const PointerEvent& event) {
    if (event.Dragged)
        OnObjectDrop(*event.Dragged);
}

} // namespace tillside
