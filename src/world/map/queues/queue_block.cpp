/*
 * Gathers the queue points below a node and lists the parties sent there in order of arrival; when
 * the line moves up, a party's index in the list is also the index of its point. The events of the
 * points drive it: in move mode the head point's freeing drops the first party and sends the
 * others forward, otherwise each point that frees calls for a waiter. Init has to run before
 * points are looked up, and Reset takes its handlers off them again.
 */
#include "world/map/queues/queue_block.h"

#include "engine/base/log.h"
#include "world/items/base_item_view.h"

#include <algorithm>

namespace tillside {

REGISTER_COMPONENT(QueueBlock);

void QueueBlock::Init() {
    if (const auto* room = GetNode().FindAbove<BaseItemView>())
        _itemID = room->GetItemId();
    _blockPoints = GetNode().FindAllBelow<PointView>();
    std::erase_if(_blockPoints, [](const PointView* point) { return !point->IsQueuePoint(); });

    if (_blockPoints.empty()) {
        LogError("The queue block {} has no queue points", GetNode().GetPath());
    } else if (_moveQueue) {
        // The points behind the head may free as well while the line moves up. If they were
        // watched too, one departure could shift the line several times.
        PointView& head = FindFirstPoint();
        head.OnFree.Add(this, &QueueBlock::MoveQueue);
        head.OnBusy.Add(this, &QueueBlock::OnFirstPointBusy);
    } else {
        for (PointView* point : _blockPoints)
            point->OnFree.Add(this, &QueueBlock::OnFreePoint);
    }
}

void QueueBlock::Reset() {
    for (PointView* point : _blockPoints) {
        point->OnFree.RemoveAll(this);
        point->OnBusy.RemoveAll(this);
    }
    CallResource.Clear();
    OnFirstUnlock.Clear();
    OnPointBusy.Clear();
}

int QueueBlock::GetFreePoints() const {
    return static_cast<int>(std::ranges::count_if(_blockPoints, &PointView::IsUsable));
}

bool QueueBlock::Holds(const IResource& resource) const {
    return IndexOf(resource) < _resourcesInRoom.size();
}

bool QueueBlock::AddResourceToQueue(ResourceOnItem party) {
    // Joining compares characters, whereas the other methods find a party by its resource.
    if (std::ranges::count(_resourcesInRoom, party.Character, &ResourceOnItem::Character) > 0)
        return false;
    _resourcesInRoom.push_back(party);
    return TryMoveToQueue(*party.Resource);
}

void QueueBlock::RemoveResource(const IResource& resource) {
    std::erase_if(_resourcesInRoom, [&](const ResourceOnItem& party) { return party.Resource == &resource; });
}

void QueueBlock::ClaimResource(int count) {
    for (; count > 0 && !IsQueueIsEmpty(); --count) {
        IResource& first = *_resourcesInRoom.front().Resource;
        // This may free the head point, upon which MoveQueue erases the front entry, so the party
        // must still be listed here. Removing it by identity afterwards then finds nothing,
        // instead of taking the next party.
        first.SetFreePoint();
        RemoveResource(first);
    }
    CallResource(*this);
}

void QueueBlock::ClaimNeedResource(IResource& resource) {
    if (Holds(resource)) {
        resource.SetFreePoint();
        RemoveResource(resource);
    }
    CallResource(*this);
}

void QueueBlock::MoveInQueueBySinceEmptyBlock(const IResource& resource) {
    // Those behind the party slide into its index. If index 1 of 4 drops out, the parties from 2
    // and 3 are sent to points 1 and 2. For a party that is not listed the index is the list's
    // size, and nobody moves.
    const size_t gap = IndexOf(resource);
    RemoveResource(resource);
    LineUpFrom(gap);
}

PointView& QueueBlock::FindFirstPoint() const {
    // Needs at least one point. If all of them are cycle points, the first serves as the head.
    const auto head = std::ranges::find_if_not(_blockPoints, IsCyclePoint, &PointView::GetType);
    return head == _blockPoints.end() ? *_blockPoints.front() : **head;
}

size_t QueueBlock::IndexOf(const IResource& resource) const {
    return std::ranges::find(_resourcesInRoom, &resource, &ResourceOnItem::Resource) - _resourcesInRoom.begin();
}

bool QueueBlock::TryMoveToQueue(IResource& resource) {
    const auto point = std::ranges::find_if(_blockPoints, &PointView::IsUsable);
    if (point == _blockPoints.end())
        return false;
    resource.MoveToNextBlockPoint(**point);
    return true;
}

// Parties beyond the last point stay where they are.
void QueueBlock::LineUpFrom(size_t first) {
    for (size_t place = first; place < std::min(_resourcesInRoom.size(), _blockPoints.size()); ++place)
        _resourcesInRoom[place].Resource->MoveToNextBlockPoint(*_blockPoints[place]);
}

// The party that has left the head point is expected to be listed still.
void QueueBlock::MoveQueue() {
    OnPointFree(*this);
    if (!_needMoveOnQueue || IsQueueIsEmpty())
        return;
    _resourcesInRoom.erase(_resourcesInRoom.begin());
    LineUpFrom(0);
    if (!IsQueueIsFull())
        CallResource(*this);
}

} // namespace tillside
