/*
 * Matches free workers with customers who need something. Calls about customers and workers update
 * the lists of all customers, of those awaiting service and of free workers, and most of them then
 * try to hand out work. Taking an order comes before production. A worker leaves the free list
 * when chosen and comes back through OnWorkerIsFree.
 */
#include "world/items/characters_management_system.h"

#include "engine/base/log.h"
#include "world/characters/behaviours/customer_behaviour.h"
#include "world/characters/behaviours/worker_behaviour.h"
#include "world/characters/spawning/character_spawning.h"
#include "world/characters/views/character_view.h"
#include "world/items/product_order_system.h"
#include "world/map/points/service_point_view.h"

#include <algorithm>

namespace tillside {

namespace {

bool WaitsForWorker(const ICustomerBehaviour* customer) {
    return customer->GetCurrentState() == CustomerState::WaitingForService && customer->GetServicePoint() &&
           !customer->GetServicePoint()->IsInService();
}

// Its order was taken while no station was free.
bool WaitsForStation(const ICustomerBehaviour* customer) {
    return customer->GetCurrentState() == CustomerState::WaitingForProduct && customer->GetOrderData() &&
           customer->GetOrderData()->NeedsWork();
}

} // namespace

CharactersManagementSystem::CharactersManagementSystem() = default;

void CharactersManagementSystem::HandleNewVisitor(ICustomerBehaviour* visitor) {
    if (visitor)
        _allCustomers.push_back(visitor);
}

void CharactersManagementSystem::OnCustomerOnReception(ICustomerBehaviour* visitor) {
    if (!visitor)
        return;
    _awaitingCustomers.push_back(visitor);
    TryToContinueWorkCycle();
}

void CharactersManagementSystem::OnCustomerOrderTakenToWork(ICustomerBehaviour* customer) {
    if (!customer)
        return;
    std::erase(_awaitingCustomers, customer);
    // An order that still needs work may be started by another worker who is free right now.
    if (const ProductOrderData* order = customer->GetOrderData(); order && order->NeedsWork())
        TryToContinueWorkCycle();
}

void CharactersManagementSystem::OnVisitorEscaped(ICustomerBehaviour* customer) {
    if (!customer)
        return;
    // The desk is released, or the next customer there would fail WaitsForWorker and never be
    // served.
    if (ServicePointView* desk = customer->GetServicePoint())
        desk->ChangeServiceStatus(false);
    std::erase(_allCustomers, customer);
    _spawnCharacterSystem->CheckCustomerSpawn();
}

void CharactersManagementSystem::OnWorkerIsFree(IWorkerBehaviour* worker) {
    _freeWorkers.push_back(worker);
    TryToContinueWorkCycle();
}

bool CharactersManagementSystem::IsExistCustomerToServe() const {
    return !_awaitingCustomers.empty() || std::ranges::any_of(_allCustomers, WaitsForStation);
}

void CharactersManagementSystem::TryToContinueWorkCycle() {
    // One call hands out one task at most. With two free workers and one customer waiting at a
    // desk, one worker goes there and the other stays free until a later call.
    if (!_freeWorkers.empty() && !TryTakeOrder())
        TryStartProduction();
}

bool CharactersManagementSystem::TryTakeOrder() {
    const auto next = std::ranges::find_if(_awaitingCustomers, WaitsForWorker);
    if (next == _awaitingCustomers.end())
        return false;
    // The pointer is copied out first, because erasing makes the iterator invalid.
    ICustomerBehaviour* customer = *next;
    _awaitingCustomers.erase(next);
    // WaitsForWorker has checked that there is a service point. Marking it now keeps a later
    // search from picking the same desk.
    customer->GetServicePoint()->ChangeServiceStatus(true);
    GetClosestWorker(*customer)->MoveToServicePoint(customer);
    return true;
}

void CharactersManagementSystem::TryStartProduction() {
    for (ICustomerBehaviour* customer : _allCustomers) {
        if (!WaitsForStation(customer))
            continue;
        ProductOrderData& order = *customer->GetOrderData();
        // When no station is free for this product, the loop goes on, since a later customer may
        // want one that can be made.
        if (ItemStationView* station = _productOrderSystem->GetFreeStationPoint(order.ProductId)) {
            // The amount is booked before the worker sets off: 1 in work and a current amount of 2
            // give 3.
            order.InWorkAmount += order.CurrentAmount;
            GetClosestWorker(*customer)->DoTask(station, customer);
            return;
        }
    }
}

// Takes the chosen worker off the free list, so the caller has to give him a task. Both callers
// use the result without a null check and rely on TryToContinueWorkCycle having found a free
// worker. At equal distances the one who has been free longest wins: 5, 3, 3 gives the second.
IWorkerBehaviour* CharactersManagementSystem::GetClosestWorker(const ICustomerBehaviour& customer) {
    if (_freeWorkers.empty()) {
        LogInfo("FREE worker not found");
        return nullptr;
    }
    const auto closest = std::ranges::min_element(_freeWorkers, {}, [&](const IWorkerBehaviour* worker) {
        return Distance(worker->GetCharacter().GetPosition(), customer.GetCharacter().GetPosition());
    });
    IWorkerBehaviour* worker = *closest;
    _freeWorkers.erase(closest);
    return worker;
}

} // namespace tillside
