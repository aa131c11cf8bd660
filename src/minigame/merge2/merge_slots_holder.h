#pragma once

#include "core/lifecycle/lifecycle.h"
#include "core/scene/base_view.h"
#include "engine/container/inject.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "minigame/merge2/merge_board.h"

namespace tillside {

class DragUiContainer;
class GameResources;
class Grid;
class IDraggableObject;
class ISaveSystem;
class MergeSlotView;

// The board as the player handles it: turns drags, drops and taps on its cells into moves, merges and new objects.
class MergeSlotsHolder final : public BaseView, public IMergeSlotsHolder, public IInitGameLogic {
public:
    MergeSlotsHolder();

    void InitGameLogic() override;

    void HandleNewObject(Merge2Content content, Node* from) override;
    bool IsExistFreeSlot() const override;
    const std::vector<IMergeSlotView*>& GetAllSlots() const override { return _slots; }
    int GetColumsCount() const override;

private:
    // The handlers of every cell.
    void OnMergeDragStarted(IDraggableObject& dragged);
    void OnMergeDragFinished();
    void OnMergeSlotDrop(const MergeData& mergeData);
    void OnMoveToAnotherSlot(const MergeData& mergeData);
    void OnMergeFailed(const MergeData& mergeData);
    void OnMergeSuccess(const MergeData& mergeData, const Merge2Content& result);
    void OnSlotClicked(MergeSlotView& cell);
    void OnBoxEmpty(MergeSlotView& cell);

    MergeSlotView* FirstFreeSlot() const;
    void Place(IMergeSlotView& cell, const Merge2Content& content);

    Inject<IMergeSystem> _mergeSystem{this};
    Inject<IMerge2SpawnSystem> _spawnSystem{this};
    Inject<DragUiContainer> _dragUiContainer{this};
    Inject<GameResources> _gameResources{this};
    // A start online takes the board from the cloud, so that what a merge or a box made is uploaded at once.
    Inject<ISaveSystem> _saves{this};

    Ref<Grid> _gridLayoutGroup{this, "Cells"};
    std::vector<MergeSlotView*> _slotViews;
    std::vector<IMergeSlotView*> _slots;
};

} // namespace tillside
