/*
 * Keeps one cell in step with its content, its cover and its draggable object. Events of the drag
 * and drop modules change the cell's own state first or are passed on as events for the board.
 * ChangeDraggableRaycast combines content and cover into what the player may do with the cell. The
 * moving mark lasts from the start of a drag until the object is home, and until then the cell
 * doesn't count as free.
 */
#include "minigame/merge2/merge_slot_view.h"

#include "engine/base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/graphics/image.h"
#include "minigame/merge2/drag_and_drop.h"
#include "ui/buttons/base_button.h"

namespace tillside {

REGISTER_COMPONENT(MergeSlotView);

void MergeSlotView::Init() {
    BaseView::Init();
    _draggableModule = GetNode().FindBelow<IDraggableObject>();
    _dropZoneModule = GetNode().FindBelow<IDropZone>();
    if (!_draggableModule || !_dropZoneModule) {
        LogError("Some of required modules is NULL!!!");
        return;
    }
    _draggableModule->SetParentSlot(*this);
    _draggableModule->OnDragStarted.Add(this, &MergeSlotView::OnDragStarted);
    _draggableModule->OnDragFinished.Add(this, &MergeSlotView::OnDraggingFinished);
    _draggableModule->OnObjectInParent.Add(this, &MergeSlotView::OnObjectInParent);
    _dropZoneModule->OnObjectDrop.Add(this, &MergeSlotView::OnObjectDrop);
    _slotButton->SetCallback({this, &MergeSlotView::OnSlotClick});
    SetButtonTakesClicks(false);
    Redraw();
}

void MergeSlotView::SetData(Merge2Content data) {
    // The old box must lose its handler before it is replaced, or its running empty later would
    // clear whatever stands here by then.
    if (_data)
        _data->OnConfigsListEmpty.Remove(this, &MergeSlotView::OnBoxEmpty);
    _data = std::move(data);
    if (_data) {
        _onStartLevel = _data->GetLevel();
        _data->OnConfigsListEmpty.Add(this, &MergeSlotView::OnBoxEmpty);
        ChangeDraggableRaycast(true);
    } else {
        SetButtonTakesClicks(false);
    }
    Redraw();
}

void MergeSlotView::SetData(Merge2Content data, Sprite sprite) {
    // The picture is set first, so that the redraw in SetData shows the view with the new one.
    _iconImage->SetSprite(std::move(sprite));
    SetData(std::move(data));
}

void MergeSlotView::ChangeSlotState(SlotViewState state) {
    if (state == _slotViewState)
        return;
    // Dragging isn't worked out anew here. In a merge the target is freed first, and the SetData
    // that follows makes its new object draggable.
    _slotViewState = state;
    Redraw();
}

void MergeSlotView::Redraw() {
    _viewContainer->SetActive(_data != nullptr);
    _lockedContainer->SetActive(_slotViewState == SlotViewState::LockedSlot);
    _blockedContainer->SetActive(_slotViewState == SlotViewState::BlockedSlot);
}

void MergeSlotView::ChangeDraggableRaycast(bool isRaycastEnabled) {
    if (!_draggableModule)
        return;
    if (!_data) {
        _draggableModule->ChangeAbleToDragState(isRaycastEnabled);
        return;
    }
    // A locked cell's object stays put even when true is passed. A box is never dragged; it takes
    // taps instead, also while dragging is switched off.
    _draggableModule->ChangeAbleToDragState(_slotViewState == SlotViewState::FreeSlot && isRaycastEnabled &&
                                            !_data->IsBoxObject());
    SetButtonTakesClicks(_data->IsBoxObject());
}

void MergeSlotView::SetButtonTakesClicks(bool clickable) {
    _slotButton->SetInteractable(clickable);
    _buttonImage->SetTakesHits(clickable);
}

void MergeSlotView::ResetDraggingObject() {
    if (!_draggableModule)
        return;
    _isMoving = _data != nullptr;
    // An empty cell gets its drag object back at once, while one with content sees it fly and
    // stays marked as moving until OnObjectInParent.
    _draggableModule->MoveBackToParent(/*instantMoveBack=*/!_data);
}

void MergeSlotView::MoveFrom(Vec3 worldPosition) {
    if (!_draggableModule)
        return;
    dynamic_cast<Component&>(*_draggableModule).GetNode().SetPosition(worldPosition);
    _isMoving = true;
    // Plays a whole drag in one go: the board lifts the object to its drag layer, then the finish
    // sends it flying home.
    OnDragStart(*_draggableModule);
    OnDraggingFinished();
}

void MergeSlotView::OnDragStarted() {
    _isMoving = true;
    OnDragStart(*_draggableModule);
}

void MergeSlotView::OnDraggingFinished() {
    ResetDraggingObject();
    // Must come before dragging is switched off below: the board answers by enabling every cell,
    // this one included.
    OnDragFinished();
    // Until it is back in the cell.
    _draggableModule->ChangeAbleToDragState(false);
}

void MergeSlotView::OnObjectInParent() {
    if (_data)
        ChangeDraggableRaycast(true);
    _isMoving = false;
}

void MergeSlotView::OnObjectDrop(Node& droppedObject) {
    auto* dragged = droppedObject.Get<IDraggableObject>();
    if (!dragged || !dragged->ParentSlotView())
        return;
    OnDropAction(MergeData{.DroppedSlotData = dragged->ParentSlotView(), .DropHandlerSlotData = this});
}

void MergeSlotView::OnSlotClick() {
    OnSlotClicked(*this);
}

void MergeSlotView::OnBoxEmpty() {
    // Comes before the event, because the board answers that by emptying the cell.
    ChangeDraggableRaycast(true);
    OnBoxIsEmpty(*this);
}

} // namespace tillside
