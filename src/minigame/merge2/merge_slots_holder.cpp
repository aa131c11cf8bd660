/*
 * Connects the cells' events to changes of the board. A drop on an empty cell is a move, and one
 * on a filled cell goes to the merge system, which returns the new object or null. A merge and a
 * tap on a box end with a save to the cloud. Both lists of cells are filled in InitGameLogic, so
 * it has to run before others ask for the cells or a free one.
 */
#include "minigame/merge2/merge_slots_holder.h"

#include "core/bus/app_event_provider.h"
#include "core/resources/game_resources.h"
#include "engine/base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/layout_group.h"
#include "minigame/merge2/drag_and_drop.h"
#include "minigame/merge2/merge_slot_view.h"
#include "online/saves/save_system.h"
#include "ui/views/level_ui.h"

namespace tillside {

REGISTER_COMPONENT(MergeSlotsHolder);

MergeSlotsHolder::MergeSlotsHolder() = default;

void MergeSlotsHolder::InitGameLogic() {
    _slotViews = _gridLayoutGroup->GetNode().FindAllBelow<MergeSlotView>();
    // The same cells in the same order, seen through the interface. The merge system finds
    // neighbours and saved records by index, so this order must stay stable.
    _slots.assign(_slotViews.begin(), _slotViews.end());
    for (MergeSlotView* cell : _slotViews) {
        cell->Init();
        cell->OnDragStart.Add(this, &MergeSlotsHolder::OnMergeDragStarted);
        cell->OnDragFinished.Add(this, &MergeSlotsHolder::OnMergeDragFinished);
        cell->OnDropAction.Add(this, &MergeSlotsHolder::OnMergeSlotDrop);
        cell->OnSlotClicked.Add(this, &MergeSlotsHolder::OnSlotClicked);
        cell->OnBoxIsEmpty.Add(this, &MergeSlotsHolder::OnBoxEmpty);
    }

    // A drag moves by screen pixels, and the objects by the canvas's units.
    const auto* levelUi = GetNode().FindAbove<LevelUI>();
    Node& root = levelUi ? levelUi->GetNode() : GetNode();
    // A canvas root scaled to 0.5 passes 0.5 on to the draggables; a root without a canvas passes
    // 1.
    const float scaleFactor = root.Get<Canvas>() ? root.GetScale().X : 1;
    for (IDraggableObject* draggable : root.FindAllBelow<IDraggableObject>())
        draggable->Init(scaleFactor);
}

bool MergeSlotsHolder::IsExistFreeSlot() const {
    return FirstFreeSlot() != nullptr;
}

int MergeSlotsHolder::GetColumsCount() const {
    return _gridLayoutGroup->GetColumns();
}

void MergeSlotsHolder::HandleNewObject(Merge2Content content, Node* from) {
    // With no free cell the content is lost apart from the warning, so callers should ask
    // IsExistFreeSlot first, as OnSlotClicked does.
    MergeSlotView* cell = FirstFreeSlot();
    if (!cell) {
        LogWarning("Handle new pet failed! Free slot not found.");
        return;
    }
    // The cell is filled before the flight, because ResetDraggingObject lets the object fly only
    // if the cell has content; an empty one would get it back at once.
    Place(*cell, content);
    if (from)
        cell->MoveFrom(from->GetPosition());
}

void MergeSlotsHolder::OnMergeDragStarted(IDraggableObject& dragged) {
    // Drawn above the board while it moves.
    dragged.SetParentTransform(_dragUiContainer->GetNode());
    const IMergeSlotView* home = dragged.ParentSlotView();
    // Gives the reference below something to bind to when the dragged object has no home cell.
    const Merge2Content none;
    const Merge2Content& moving = home ? home->Data() : none;
    for (MergeSlotView* cell : _slotViews) {
        // The cell that the drag came from is recognised by its object's id and keeps its drag;
        // the others can't be grabbed meanwhile.
        if (!moving || !cell->Data() || cell->Data()->GetId() != moving->GetId())
            cell->ChangeDraggableRaycast(false);
    }
}

void MergeSlotsHolder::OnMergeDragFinished() {
    for (MergeSlotView* cell : _slotViews)
        cell->ChangeDraggableRaycast(true);
}

void MergeSlotsHolder::OnMergeSlotDrop(const MergeData& mergeData) {
    // Done before the checks, so the cells can be grabbed again even when the drop leads to
    // nothing.
    OnMergeDragFinished();
    if (!mergeData.DroppedSlotData || !mergeData.DropHandlerSlotData || !mergeData.DroppedSlotData->Data())
        return;
    if (!mergeData.DropHandlerSlotData->Data()) {
        OnMoveToAnotherSlot(mergeData);
        return;
    }
    const Merge2Content result = _mergeSystem->TryMerge2(mergeData);
    // Also the way out for an object dropped on its own cell: source and target then have the same
    // id, so nothing merges and it flies back.
    if (!result) {
        OnMergeFailed(mergeData);
        return;
    }
    OnMergeSuccess(mergeData, result);
    // Raised once the result stands on the board. Two objects of level 3 report 4, which the task
    // logic compares with the level that a task asks for.
    AppEventProvider::TriggerEvent(AppEventType::Merge2Tasks, GameEvents::ReachMergeItem,
                                   EventArgs::Of(result->GetLevel()));
    _saves->SaveToCloud();
}

// The move ignores the target's state: an object moved onto a locked cell stays there until a merge frees it.
void MergeSlotsHolder::OnMoveToAnotherSlot(const MergeData& mergeData) {
    // A copy, since Data() refers into the cell that is emptied next.
    const Merge2Content content = mergeData.DroppedSlotData->Data();
    mergeData.DroppedSlotData->SetData(nullptr, {});
    // The source is empty by now, so its drag object jumps home instead of flying.
    mergeData.DroppedSlotData->ResetDraggingObject();
    Place(*mergeData.DropHandlerSlotData, content);
}

void MergeSlotsHolder::OnMergeFailed(const MergeData& mergeData) {
    mergeData.DroppedSlotData->ResetDraggingObject();
}

void MergeSlotsHolder::OnMergeSuccess(const MergeData& mergeData, const Merge2Content& result) {
    mergeData.DroppedSlotData->SetData(nullptr, {});
    mergeData.DroppedSlotData->ResetDraggingObject();
    Place(*mergeData.DropHandlerSlotData, result);
    // The emptied source has no object in flight, so it already counts as free here.
    if (IsExistFreeSlot())
        OnAnySlotFree();
}

void MergeSlotsHolder::OnSlotClicked(MergeSlotView& cell) {
    // A copy: the last object of a box empties its cell while it is being taken out.
    const Merge2Content box = cell.Data(); // NOLINT(performance-unnecessary-copy-initialization)
    // Checked before anything is taken out, so on a full board the box keeps its objects.
    if (!box || !box->IsBoxObject() || !IsExistFreeSlot())
        return;
    if (const std::optional<Merge2Config> entry = box->GetConfigFromBox())
        _spawnSystem->SpawnObject(entry->level, &cell.Transform());
    _saves->SaveToCloud();
}

void MergeSlotsHolder::OnBoxEmpty(MergeSlotView& cell) {
    cell.SetData(nullptr, {});
}

MergeSlotView* MergeSlotsHolder::FirstFreeSlot() const {
    // The first in board order wins. A cell whose object is still on its way home is passed over
    // even if it has no content.
    for (MergeSlotView* cell : _slotViews) {
        if (cell->IsSlotFree())
            return cell;
    }
    return nullptr;
}

// The cell changes at once; only its picture is looked up.
void MergeSlotsHolder::Place(IMergeSlotView& cell, const Merge2Content& content) {
    // The content must not be null, as its sprite name is read; cells are emptied through
    // SetData(nullptr, {}) instead.
    cell.SetData(content, _gameResources->GetSprite(content->SpriteStr()));
}

} // namespace tillside
