#pragma once

#include "engine/base/object.h"

namespace tillside {

class CharacterView;
class ICustomerBehaviour;
class ItemStationView;
class PointView;

// What the rest of the level sees of a worker.
class IWorkerBehaviour : public virtual Object {
public:
    virtual CharacterView& GetCharacter() const = 0;

    // Stands on the point and reports for work.
    virtual void StartBehaviour(PointView& point) = 0;
    virtual void MoveToSpawnPoint() = 0;

    // Goes to take a visitor's order.
    virtual void MoveToServicePoint(ICustomerBehaviour* customer) = 0;
    // Goes to make the product: of the order that it has just taken, or of a visitor who had to wait for a station.
    virtual void DoTask(ItemStationView* station) = 0;
    virtual void DoTask(ItemStationView* station, ICustomerBehaviour* customer) = 0;
    // Earns what it carries, if anything, and reports for work again.
    virtual void BecameFree() = 0;
};

} // namespace tillside
