#pragma once

#include "core/lifecycle/lifecycle.h"
#include "engine/container/inject.h"
#include "world/map/queues/queue_block.h"

namespace tillside {

class LevelSystem;

// Places parties in the level's queue blocks, and keeps those that found no point waiting, first in, first out.
class QueueSystem final : public IInitGameLogic {
public:
    QueueSystem();

    // True when the party was sent to a point; in a full block it waits. The second has it wait whatever the room.
    bool SetResourceInQueue(ResourceOnItem party, QueueKey key = {});
    void SetResourceInWaitQueue(ResourceOnItem party, QueueKey key = {});

    // The first leaves the wait list alone.
    void RemoveResourceFromQueue(const IResource& resource, QueueKey key = {});
    void RemoveFromAllQueue(const IResource& resource);

    bool IsExistAnyFreeQueue() const;
    int GetFreePoints(int roomId, QueueRoomType roomType) const;

    // Of the blocks with this key, the first of those with the most free points. Null when there is none.
    QueueBlock* GetQueueBlock(QueueKey key) const;
    // The blocks that list a party.
    QueueBlock* GetBlock(const IResource& resource) const;
    std::vector<QueueBlock*> GetAllBlocksWithResource(const IResource& resource) const;

    // Lets the oldest waiter of the key's block in.
    void MoveNextResource(QueueKey key);
    // These let in a block's own waiters: as many as it has free points, so many at most, or one (false without any).
    void CallResource(QueueBlock& block);
    void CallResources(QueueBlock& block, int freePoints);
    bool CallFirstResource(QueueBlock& block);
    // A block that opens also takes those who wait for another of its room, unless that is a clicker room.
    void CallResourceOnFirstUnlock(QueueBlock& block);
    void CallResourceOnUnlock(QueueBlock& block, int freePoints);

    void InitGameLogic() override;

private:
    // A party on the wait list.
    struct QueueResource {
        ResourceOnItem Resource;
        QueueBlock* Block;
    };

    QueueBlock* RequireBlock(QueueKey key) const;
    bool CallFirstResourceOfRoom(QueueBlock& block);
    bool Admit(std::vector<QueueResource>::iterator waiter, QueueBlock& block);

    Inject<LevelSystem> _levels{this};
    std::vector<QueueBlock*> _queueBlocks;
    std::vector<QueueResource> _resourceInQueue;
};

} // namespace tillside
