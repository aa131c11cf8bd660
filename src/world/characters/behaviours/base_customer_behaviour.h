#pragma once

#include "world/characters/behaviours/base_character_behaviour.h"
#include "world/characters/behaviours/customer_behaviour.h"
#include "world/map/queues/resource.h"

namespace tillside {

class CharactersManagementSystem;
class GameBalanceConfigs;
class IProductOrderSystem;
class ISpawnCharacterSystem;
class MapPointsFactory;
class QueueSystem;

// A visitor, who walks in, queues, orders at a desk, waits for the product and leaves.
class BaseCustomerBehaviour final : public BaseCharacterBehaviour, public IResource, public ICustomerBehaviour {
public:
    static constexpr Kind Type = Kind::DefaultCustomer;

    BaseCustomerBehaviour();

    void InitSceneObjects() override;
    // With a start point it takes that one; without, it comes from the street and joins the queue.
    void Init(Route route) override;

    CharacterView& GetCharacter() const override { return *_view; }
    CustomerState GetCurrentState() const override { return _currentState; }
    ServicePointView* GetServicePoint() const override { return _servicePoint; }
    ProductOrderData* GetOrderData() const override { return _orderData; }

    void MoveToNextBlockPoint(PointView& point) override;
    void OnRequestTaken() override;
    void GoAway() override;

private:
    void MoveToQueue();
    void ArrivedToQueue();
    void TryStartCycle();
    void LeaveRoom();
    void Hide();
    void Despawn();

    Inject<ISpawnCharacterSystem> _spawnCharacterSystem{this};
    Inject<IProductOrderSystem> _productOrderSystem{this};
    Inject<MapPointsFactory> _pointsFactory{this};
    Inject<CharactersManagementSystem> _charactersManagement{this};
    Inject<QueueSystem> _queueSystem{this};
    Inject<GameBalanceConfigs> _balance{this};

    CustomerState _currentState = CustomerState::None;
    PointView* _exitPoint = nullptr;
    ServicePointView* _servicePoint = nullptr;
    ProductOrderData* _orderData = nullptr;
};

} // namespace tillside
