#pragma once

#include "engine/graphics/sprite.h"
#include "minigame/merge2/merge2_data.h"

namespace tillside {

class Node;

// A cell of the board as the rules see it.
class ISlotView : public virtual Object {
public:
    virtual Node& Transform() const = 0;
    // Null when the cell is empty.
    virtual const Merge2Content& Data() const = 0;
    virtual void SetData(Merge2Content data) = 0;
    virtual void SetData(Merge2Content data, Sprite sprite) = 0;
};

class IMergeSlotView : public ISlotView {
public:
    virtual SlotViewState GetSlotViewState() const = 0;
    // The level of the object that the cell receives when the level starts; 0 for none.
    virtual int OnStartLevel() const = 0;
    // Sends the cell's object home, flying when the cell holds something.
    virtual void ResetDraggingObject() = 0;
    virtual void ChangeSlotState(SlotViewState state) = 0;
};

// The board: its cells in order, row by row.
class IMergeSlotsHolder : public virtual Object {
public:
    // Nobody listens yet; it is raised after a merge that leaves a cell free.
    Event<> OnAnySlotFree;

    // Into the first free cell, flying from `from` when it is given.
    virtual void HandleNewObject(Merge2Content content, Node* from) = 0;
    virtual bool IsExistFreeSlot() const = 0;
    virtual const std::vector<IMergeSlotView*>& GetAllSlots() const = 0;
    virtual int GetColumsCount() const = 0;
};

// The merge rule.
class IMergeSystem : public virtual Object {
public:
    // The object that the drop makes, or null when nothing merges.
    virtual Merge2Content TryMerge2(const MergeData& mergeData) = 0;
};

// Makes whatever comes onto the board, each with an id of its own.
class IMerge2SpawnSystem : public virtual Object {
public:
    // A new object of that level in the first free cell, flying from `from`.
    virtual void SpawnObject(int level, Node* from) = 0;
    virtual Merge2Content GenerateNewData(const Merge2Config& objectRow) = 0;
    virtual Merge2Content GenerateBoxData(const Merge2BoxConfig& boxRow) = 0;
};

} // namespace tillside
