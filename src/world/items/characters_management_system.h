#pragma once

#include "engine/container/inject.h"

namespace tillside {

class ICustomerBehaviour;
class IProductOrderSystem;
class ISpawnCharacterSystem;
class IWorkerBehaviour;

// Sends the nearest idle worker to the next visitor who needs one: to take an order or, failing that, to make one.
class CharactersManagementSystem final : public Object {
public:
    CharactersManagementSystem();

    // A visitor's way: it arrives, has an order, that goes into work, and it leaves. Null is ignored.
    void HandleNewVisitor(ICustomerBehaviour* visitor);
    void OnCustomerOnReception(ICustomerBehaviour* visitor);
    void OnCustomerOnServicePoint(ICustomerBehaviour* visitor) { OnCustomerOnReception(visitor); }
    void OnCustomerOrderTakenToWork(ICustomerBehaviour* customer);
    void OnVisitorEscaped(ICustomerBehaviour* customer);

    // A worker reports for work.
    void HandleNewWorker(IWorkerBehaviour* worker) { OnWorkerIsFree(worker); }
    void OnWorkerIsFree(IWorkerBehaviour* worker);

    int GetCustomersCount() const { return static_cast<int>(_allCustomers.size()); }
    int GetAwaitingCustomersCount() const { return static_cast<int>(_awaitingCustomers.size()); }
    bool IsExistCustomerToServe() const;

    // Makes one pair at most.
    void TryToContinueWorkCycle();
    // She is no longer idle afterwards. Null when nobody is.
    IWorkerBehaviour* GetClosestWorker(const ICustomerBehaviour& customer);

private:
    bool TryTakeOrder();
    void TryStartProduction();

    Inject<IProductOrderSystem> _productOrderSystem{this};
    Inject<ISpawnCharacterSystem> _spawnCharacterSystem{this};

    // Each is oldest first.
    std::vector<ICustomerBehaviour*> _allCustomers;
    std::vector<ICustomerBehaviour*> _awaitingCustomers;
    std::vector<IWorkerBehaviour*> _freeWorkers;
};

} // namespace tillside
