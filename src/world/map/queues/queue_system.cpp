/*
 * Routes parties to the level's queue blocks and holds the others on one wait list, where each
 * entry names the block it waits for. A party enters a block that has a free point at once; later
 * the blocks ask for waiters through events that InitGameLogic connects. Those requests, like
 * MoveNextResource, end in Admit, which moves one waiter from the list into a block. Until
 * InitGameLogic has run there are no blocks to find.
 */
#include "world/map/queues/queue_system.h"

#include "core/loading/level_system.h"
#include "engine/base/log.h"

#include <algorithm>

namespace tillside {

QueueSystem::QueueSystem() = default;

bool QueueSystem::SetResourceInQueue(ResourceOnItem party, QueueKey key) {
    QueueBlock* block = RequireBlock(key);
    if (!block)
        return false;
    // The block refuses a character it already lists, so false does not always mean that the party
    // now waits.
    if (!block->IsQueueIsFull())
        return block->AddResourceToQueue(party);

    const auto isSameCharacter = [&](const QueueResource& waiter) {
        return waiter.Resource.Character == party.Character;
    };
    // One entry per character across all blocks: a party that already waits for another block
    // keeps that place and gets no second one.
    if (std::ranges::none_of(_resourceInQueue, isSameCharacter))
        _resourceInQueue.push_back({party, block});
    return false;
}

void QueueSystem::SetResourceInWaitQueue(ResourceOnItem party, QueueKey key) {
    if (QueueBlock* block = RequireBlock(key))
        _resourceInQueue.push_back({party, block});
}

void QueueSystem::RemoveResourceFromQueue(const IResource& resource, QueueKey key) {
    // Several blocks can share a key, and GetQueueBlock would give just the one with the most free
    // points, which need not be the one that lists the party.
    for (QueueBlock* block : _queueBlocks) {
        if (block->GetKey() == key)
            block->RemoveResource(resource);
    }
}

void QueueSystem::RemoveFromAllQueue(const IResource& resource) {
    const auto waiter = std::ranges::find_if(
        _resourceInQueue, [&](const QueueResource& each) { return each.Resource.Resource == &resource; });
    if (waiter != _resourceInQueue.end())
        _resourceInQueue.erase(waiter);
    for (QueueBlock* block : _queueBlocks)
        block->RemoveResource(resource);
}

bool QueueSystem::IsExistAnyFreeQueue() const {
    // Without any blocks this is false, as all_of holds for an empty list.
    return !std::ranges::all_of(_queueBlocks, &QueueBlock::IsQueueIsFull);
}

int QueueSystem::GetFreePoints(int roomId, QueueRoomType roomType) const {
    int count = 0;
    for (const QueueBlock* block : _queueBlocks) {
        if (block->GetKey().IsSameRoom({roomId, roomType}))
            count += block->GetFreePoints();
    }
    return count;
}

QueueBlock* QueueSystem::GetQueueBlock(QueueKey key) const {
    QueueBlock* best = nullptr;
    for (QueueBlock* block : _queueBlocks) {
        // The strict comparison keeps the earlier block on a tie: with 1, 3 and 3 free points the
        // second block wins.
        if (block->GetKey() == key && (!best || block->GetFreePoints() > best->GetFreePoints()))
            best = block;
    }
    return best;
}

QueueBlock* QueueSystem::GetBlock(const IResource& resource) const {
    const std::vector<QueueBlock*> blocks = GetAllBlocksWithResource(resource);
    return blocks.empty() ? nullptr : blocks.front();
}

std::vector<QueueBlock*> QueueSystem::GetAllBlocksWithResource(const IResource& resource) const {
    std::vector<QueueBlock*> blocks = _queueBlocks;
    std::erase_if(blocks, [&](const QueueBlock* block) { return !block->Holds(resource); });
    return blocks;
}

void QueueSystem::MoveNextResource(QueueKey key) {
    if (QueueBlock* block = GetQueueBlock(key))
        CallFirstResource(*block);
}

void QueueSystem::InitGameLogic() {
    _queueBlocks = _levels->GetSceneRoot()->FindAllBelow<QueueBlock>();
    for (QueueBlock* block : _queueBlocks) {
        // Init comes first because it may replace the item id with that of the room above, and the
        // id is part of the key by which blocks are found.
        block->Init();
        block->OnFirstUnlock.Add(this, &QueueSystem::CallResourceOnFirstUnlock);
        block->CallResource.Add(this, &QueueSystem::CallResource);
    }
}

QueueBlock* QueueSystem::RequireBlock(QueueKey key) const {
    QueueBlock* block = GetQueueBlock(key);
    if (!block)
        LogError("The level has no queue block {} of type {} for room {}", key.BlockId, EnumName(key.RoomType),
                 key.ItemId);
    return block;
}

void QueueSystem::CallResource(QueueBlock& block) {
    // Counted once, before the parties let in take points and lower the number. With 3 free points
    // and 2 waiters, the third pass finds nobody and changes nothing.
    CallResources(block, block.GetFreePoints());
}

void QueueSystem::CallResources(QueueBlock& block, int freePoints) {
    for (; freePoints > 0; --freePoints)
        CallFirstResource(block);
}

void QueueSystem::CallResourceOnFirstUnlock(QueueBlock& block) {
    // All points count here, whether free or not. A party let in beyond the free ones is listed by
    // the block without being sent to a point.
    const int points = static_cast<int>(block.GetBlockPoints().size());
    if (block.GetKey().RoomType == QueueRoomType::ClickerRoom)
        CallResources(block, points);
    else
        CallResourceOnUnlock(block, points);
}

void QueueSystem::CallResourceOnUnlock(QueueBlock& block, int freePoints) {
    for (; freePoints > 0; --freePoints) {
        // The block's own waiters go first. With 3 points, one waiter of its own and two for
        // another block of the room, the first pass takes its own and the next two take the
        // others.
        if (!CallFirstResource(block))
            CallFirstResourceOfRoom(block);
    }
}

bool QueueSystem::CallFirstResource(QueueBlock& block) {
    return Admit(std::ranges::find(_resourceInQueue, &block, &QueueResource::Block), block);
}

bool QueueSystem::CallFirstResourceOfRoom(QueueBlock& block) {
    const auto waitsForRoom = [&](const QueueResource& waiter) {
        return waiter.Block->GetKey().IsSameRoom(block.GetKey());
    };
    return Admit(std::ranges::find_if(_resourceInQueue, waitsForRoom), block);
}

bool QueueSystem::Admit(std::vector<QueueResource>::iterator waiter, QueueBlock& block) {
    if (waiter == _resourceInQueue.end())
        return false;
    // Off the list first: a party that sets off may free a point, which calls for waiters again.
    const ResourceOnItem party = waiter->Resource;
    _resourceInQueue.erase(waiter);
    block.AddResourceToQueue(party);
    // Tells that a waiter has left the wait list, not that the block found a point for it.
    return true;
}

} // namespace tillside
