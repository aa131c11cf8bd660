#pragma once

#include "core/scene/base_view.h"
#include "engine/base/event.h"
#include "engine/scene/fields.h"

#include <string>
#include <vector>

namespace tillside {

class CharacterView;

ENUM(PointType, None = 0, WorkerServicePoint = 1, FocusPoint = 2, EnvironmentCharacterSpawnPoint = 3,
     EnvironmentCharacterEndPoint = 4, EnvironmentCarSpawnPoint = 5, EnvironmentCarEndPoint = 6, WorkerSpawnPoint = 7,
     WorkerStationPoint = 8, QueueFirstPoint = 9, QueueCyclePoint = 10, CustomerSpawnPoint = 11, CustomerExitPoint = 12,
     StartTutorialMainCharSpawnPoint = 13, StartTutorialMainCharArrivalPoint = 14, StartTutorialMainCharStorePoint = 15,
     RealtorCharExitPoint = 16, RealtorCharStorePoint = 17);

// A place in the level where a character comes in, waits, works or leaves.
//
// Its node's scale is the way its occupant faces: X is 1 for right and -1 for left, Y is 1 for away and -1 for the
// viewer.
class PointView : public BaseView {
public:
    // OnFree also tells that the point has become available again.
    Event<PointView&> OnFree;
    Event<PointView&> OnBusy;

    PointType GetType() const { return _type; }
    Vec3 GetPosition() const { return GetNode().GetPosition(); }
    // Whether it is one of those where a visitor is served.
    bool IsQueuePoint() const { return _type == PointType::QueueFirstPoint || _type == PointType::QueueCyclePoint; }
    // A random one of the animations to play on arrival; empty when there are none.
    std::string GetAnimationName() const;

    // Who stands on it, or walks towards it. Freeing raises OnFree even when it was free.
    CharacterView* GetCharacter() const { return _character; }
    virtual void SetCharacter(CharacterView* character);
    bool IsReserved() const { return _isReserved; }
    void SetReserved(bool reserved) { _isReserved = reserved; }
    bool IsFree() const { return !_character && !_isReserved; }
    virtual void FreePoint();

    // The points of a locked room or a packed station are unavailable, whether or not they are free.
    bool IsAvailable() const { return _isAvailable; }
    void SetAvailable(bool available);
    bool IsUsable() const { return IsAvailable() && IsFree(); }

    void Reset() override;

    FIELDS(BaseView, _type, _animationKeys)

private:
    PointType _type = PointType::None;
    std::vector<std::string> _animationKeys;
    Handle<CharacterView> _character;
    bool _isReserved = false;
    bool _isAvailable = true;
};

// A point on the way to a room's queue.
class QueueIntermediatePoint final : public PointView {
public:
    int GetRoomId() const { return _roomId; }

    FIELDS(PointView, _roomId)

private:
    int _roomId = 0;
};

// On a point's node: shifts whoever stops there.
class PointAnchor final : public Component {
public:
    Vec3 GetAnchor() const { return _anchor; }

    FIELDS(Component, _anchor)

private:
    Vec3 _anchor;
};

} // namespace tillside
