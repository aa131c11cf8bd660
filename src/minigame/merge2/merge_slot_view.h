#pragma once

#include "core/scene/base_view.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "minigame/merge2/merge_board.h"

namespace tillside {

class BaseButton;
class HitArea;
class IDraggableObject;
class IDropZone;
class Image;

// One cell of the board: what stands in it, its cover, and the object that the player drags out of it.
class MergeSlotView final : public BaseView, public IMergeSlotView {
public:
    Event<IDraggableObject&> OnDragStart;
    Event<> OnDragFinished;
    Event<const MergeData&> OnDropAction;
    Event<MergeSlotView&> OnSlotClicked;
    // The box in it has given out its last object.
    Event<MergeSlotView&> OnBoxIsEmpty;

    void Init() override;

    // What it holds.
    Node& Transform() const override { return GetNode(); }
    const Merge2Content& Data() const override { return _data; }
    void SetData(Merge2Content data) override;
    void SetData(Merge2Content data, Sprite sprite) override;
    // Empty, and its object at home.
    bool IsSlotFree() const { return !_data && !_isMoving; }
    int OnStartLevel() const override { return _onStartLevel; }
    bool IsAneLevelAssigned() const { return _onStartLevel > 0; }

    // Its state and look.
    SlotViewState GetSlotViewState() const override { return _slotViewState; }
    void ChangeSlotState(SlotViewState state) override;
    void Redraw();
    // Whether its object can be grabbed, or its box tapped.
    void ChangeDraggableRaycast(bool isRaycastEnabled);

    // Its object.
    IDraggableObject* GetDraggable() const { return _draggableModule; }
    void ResetDraggingObject() override;
    // The object flies in from a place in the world, as if it had been dragged from there.
    void MoveFrom(Vec3 worldPosition);

    FIELDS(BaseView, _onStartLevel, _slotViewState)

private:
    void OnDragStarted();
    void OnDraggingFinished();
    void OnObjectInParent();
    void OnObjectDrop(Node& droppedObject);
    void OnSlotClick();
    void OnBoxEmpty();
    void SetButtonTakesClicks(bool clickable);

    int _onStartLevel = 0;
    SlotViewState _slotViewState = SlotViewState::FreeSlot;

    Ref<Node> _viewContainer{this, "View"};
    Ref<Node> _lockedContainer{this, "Locked"};
    Ref<Node> _blockedContainer{this, "Blocked"};
    Ref<Image> _iconImage{this, "Icon"};
    Ref<BaseButton> _slotButton{this, "Button"};
    Ref<HitArea> _buttonImage{this, "Button"};

    Merge2Content _data;
    bool _isMoving = false;
    IDraggableObject* _draggableModule = nullptr;
    IDropZone* _dropZoneModule = nullptr;
};

} // namespace tillside
