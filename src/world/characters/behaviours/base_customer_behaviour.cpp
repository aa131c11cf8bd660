/*
 * Leads a visitor from the entrance to its despawning through a chain of callbacks. Init sends it
 * to a given point or hands it to the queue system, and reaching a queue point creates its order
 * and reports it to the characters' management. It then waits for outside calls: OnRequestTaken
 * reveals the order, and GoAway ends it. After a short wait it gives up its place, walks to the
 * exit and despawns.
 */
#include "world/characters/behaviours/base_customer_behaviour.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/state/invoke_system.h"
#include "world/characters/spawning/character_spawning.h"
#include "world/items/characters_management_system.h"
#include "world/items/product_order_system.h"
#include "world/map/points/map_points_factory.h"
#include "world/map/points/service_point_view.h"
#include "world/map/queues/queue_system.h"
#include "world/views/bubbles/order_bubble.h"

namespace tillside {
namespace {

constexpr Seconds LingerTime(0.7f);

} // namespace

BaseCustomerBehaviour::BaseCustomerBehaviour() = default;

void BaseCustomerBehaviour::InitSceneObjects() {
    _exitPoint = _pointsFactory->GetPoint(PointType::CustomerExitPoint, PointFilter::Free);
    SetRandomSpeed(_balance->MainGame().CiviliansSpeedMinK);
}

void BaseCustomerBehaviour::Init(Route route) {
    // Only the first point of the route is used.
    _charactersManagement->HandleNewVisitor(this);
    if (route.empty())
        MoveToQueue();
    else
        MoveToNextBlockPoint(*route.front());
}

void BaseCustomerBehaviour::MoveToNextBlockPoint(PointView& point) {
    _currentState = CustomerState::Move;
    // The desk is looked up from the point's node upwards. Without one the field is null, and
    // MoveToServicePoint of a worker ignores this visitor.
    _servicePoint = point.GetNode().FindAbove<ServicePointView>();
    GoTo({this, &BaseCustomerBehaviour::ArrivedToQueue}, &point);
}

void BaseCustomerBehaviour::OnRequestTaken() {
    _currentState = CustomerState::WaitingForProduct;
    if (_orderData)
        _orderData->Bubble->Show();
}

void BaseCustomerBehaviour::GoAway() {
    _currentState = CustomerState::None;
    _productOrderSystem->RemoveProductData(this);
    // The order has just been removed, so the pointer must go with it. Whoever needs the order's
    // data has to read it before calling GoAway. The place itself stays taken until LeaveRoom runs
    // 0.7 seconds later.
    _orderData = nullptr;
    InvokeSystem::StartInvoke({this, &BaseCustomerBehaviour::LeaveRoom}, LingerTime);
}

void BaseCustomerBehaviour::MoveToQueue() {
    const PointView* entrance = _pointsFactory->GetRandomPoint(PointType::CustomerSpawnPoint);
    _view->SetPosition(entrance ? entrance->GetPosition() : Vec3());
    _queueSystem->SetResourceInQueue({this, _view});
}

void BaseCustomerBehaviour::ArrivedToQueue() {
    // The target point is still set here, as arriving doesn't clear it.
    if (GetTargetPoint()->IsQueuePoint())
        TryStartCycle();
    else
        _currentState = CustomerState::None;
}

void BaseCustomerBehaviour::TryStartCycle() {
    _currentState = CustomerState::WaitingForService;
    _orderData = _productOrderSystem->GenerateOrderData(this);
    if (!_orderData)
        return;
    // Nobody knows what it wants until a worker has asked.
    _orderData->Bubble->Hide();
    _charactersManagement->OnCustomerOnReception(this);
}

void BaseCustomerBehaviour::LeaveRoom() {
    _queueSystem->RemoveResourceFromQueue(*this);
    if (PointView* desk = GetTargetPoint()) {
        desk->FreePoint();
        // A waiting visitor has taken it at once, and setting off must not free it under them.
        if (!desk->IsFree())
            ForgetPoints();
    }
    _currentState = CustomerState::Move;
    // Without TakePoint the exit is neither reserved nor occupied, so several visitors can head
    // for it at once.
    GoTo({this, &BaseCustomerBehaviour::Hide}, _exitPoint, {.TakePoint = false});
    _charactersManagement->OnVisitorEscaped(this);
}

void BaseCustomerBehaviour::Hide() {
    _view->SmoothHide();
    // Hide runs inside this behaviour's own Tick, and waiting a frame keeps the despawning out of
    // it.
    InvokeSystem::NextFrame({this, &BaseCustomerBehaviour::Despawn});
}

void BaseCustomerBehaviour::Despawn() {
    _currentState = CustomerState::None;
    _servicePoint = nullptr;
    _spawnCharacterSystem->DeSpawnCharacter(*_view);
}

} // namespace tillside
