#pragma once

#include "world/map/points/point_view.h"
#include "world/map/queues/resource.h"

namespace tillside {

ENUM(QueueRoomType, QueueRoom = 0, ClickerRoom = 1);

// What a block is found by. The default is that of the counter, where every visitor queues.
struct QueueKey {
    int ItemId = 0;
    QueueRoomType RoomType = QueueRoomType::QueueRoom;
    int BlockId = 1;

    bool IsSameRoom(const QueueKey& other) const { return ItemId == other.ItemId && RoomType == other.RoomType; }
    bool operator==(const QueueKey&) const = default;
};

// The queue points below its node, and the parties that have been sent to them.
//
// In move mode they form a line that moves up when its head frees. In cycle mode every point that frees takes a waiter.
class QueueBlock final : public BaseView {
public:
    // These ask the queue system for waiters.
    Event<QueueBlock&> CallResource;
    Event<QueueBlock&> OnFirstUnlock;
    // Move mode only: the head point got an occupant; a move-up begins.
    Event<QueueBlock&> OnPointBusy;
    Event<QueueBlock&> OnPointFree;

    void Init() override;
    void Reset() override;
    void FirstUnlock() { OnFirstUnlock(*this); }

    QueueKey GetKey() const { return {_itemID, _queueRoomType, _blockID}; }
    bool IsMoveQueue() const { return _moveQueue; }
    static bool IsCyclePoint(PointType type) { return type == PointType::QueueCyclePoint; }

    // Its points. The free ones are those that are also available.
    const std::vector<PointView*>& GetBlockPoints() const { return _blockPoints; }
    int GetFreePoints() const;
    int GetBusyPoints() const { return static_cast<int>(_blockPoints.size()) - GetFreePoints(); }
    bool IsQueueIsFull() const { return GetFreePoints() == 0; }

    // Its parties, in the order in which they came.
    const std::vector<ResourceOnItem>& GetResourcesInRoom() const { return _resourcesInRoom; }
    bool IsQueueIsEmpty() const { return _resourcesInRoom.empty(); }
    bool Holds(const IResource& resource) const;
    // True when the party was sent to a point. One that finds none stays listed; one that is listed is refused.
    bool AddResourceToQueue(ResourceOnItem party);
    void RemoveResource(const IResource& resource);

    // Takes the first parties, or a certain one, out of the block and calls for others.
    void ClaimResource(int count);
    void ClaimNeedResource(IResource& resource);

    // Sends every party to the point of its place in the list; the second, those behind one that drops out.
    void ManualMoveInQueue() { LineUpFrom(0); }
    void MoveInQueueBySinceEmptyBlock(const IResource& resource);

    FIELDS(BaseView, _itemID, _blockID, _queueRoomType, _moveQueue, _needMoveOnQueue)

private:
    PointView& FindFirstPoint() const;
    size_t IndexOf(const IResource& resource) const;
    bool TryMoveToQueue(IResource& resource);
    void LineUpFrom(size_t first);
    void MoveQueue();
    void OnFreePoint() { CallResource(*this); }
    void OnFirstPointBusy() { OnPointBusy(*this); }

    // A block below a room serves that room, whatever is written here.
    int _itemID = 0;
    int _blockID = 1;
    QueueRoomType _queueRoomType = QueueRoomType::QueueRoom;
    bool _moveQueue = true;
    bool _needMoveOnQueue = true;

    std::vector<PointView*> _blockPoints;
    std::vector<ResourceOnItem> _resourcesInRoom;
};

} // namespace tillside
