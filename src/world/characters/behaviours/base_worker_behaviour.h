/*
 * Declares the worker as a chain of steps for one visitor at a time. The public calls mostly start
 * a walk, and the private steps run when she arrives or when a timer ends. They take no visitor or
 * station from each other but find them in the fields at the end, so those have to be set in the
 * order of the steps.
 */
#pragma once

#include "world/characters/behaviours/tutorial_behaviour.h"
#include "world/characters/behaviours/worker_behaviour.h"
#include "world/items/product_order_system.h"

#include <optional>

namespace tillside {

class CashFxFactory;
class CharactersManagementSystem;
class GameBalanceConfigs;
class GameProgress;
class GameProgressFactory;
class ICurrencySystem;
class IItemsFactory;
class IMath;
class ItemData;
class ItemResourceViewFactory;
class MapPointsFactory;
class ProgressBarFactory;
class ProgressBarView;
class ServicePointView;
class WorldTextFactory;

// A worker, who takes an order at a desk, makes the product at a station, carries it back and earns its value.
class BaseWorkerBehaviour final : public TutorialBehaviour, public IWorkerBehaviour {
public:
    static constexpr Kind Type = Kind::DefaultWorker;

    BaseWorkerBehaviour();

    CharacterView& GetCharacter() const override { return *_view; }
    void StartBehaviour(PointView& point) override;
    void MoveToSpawnPoint() override;

    void MoveToServicePoint(ICustomerBehaviour* customer) override;
    void DoTask(ItemStationView* station) override;
    void DoTask(ItemStationView* station, ICustomerBehaviour* customer) override;
    // Also pays out a product that she still holds and gives up her place at the desk.
    void BecameFree() override;

private:
    // The steps of serving one visitor, in order.
    void TakeOn(ICustomerBehaviour& customer);
    void TakeOrder();
    void OnServicePointAction();
    void ProduceProduct();
    void OnStationPointAction();
    void PickUpProduct(const ItemData& item);
    void FinishDelivery();
    void Earn(const ProductData& product);

    // A timer with a bar over her head.
    void TryStartCycle(float seconds);
    void FinishProgressView();
    void OnEndCycle();

    const ItemData* FindOrderedItem() const;
    std::string FormatMoney(std::string_view sign, double amount) const;

    Inject<IProductOrderSystem> _productOrderSystem{this};
    Inject<CharactersManagementSystem> _charactersManagement{this};
    Inject<MapPointsFactory> _pointsFactory{this};
    Inject<IItemsFactory> _itemsFactory{this};
    Inject<IMath> _math{this};
    Inject<ICurrencySystem> _currencySystem{this};
    Inject<GameBalanceConfigs> _balance{this};
    Inject<GameResources> _resources{this};
    Inject<GameProgressFactory> _progressFactory{this};
    Inject<ProgressBarFactory> _progressBarFactory{this};
    Inject<ItemResourceViewFactory> _resourceViewFactory{this};
    Inject<WorldTextFactory> _worldTextFactory{this};
    Inject<CashFxFactory> _cashFxFactory{this};

    // Set by TakeOn and cleared at the end of the delivery.
    ICustomerBehaviour* _targetClient = nullptr;
    // Outlasts the visitor above, because BecameFree still needs it to free her place.
    ServicePointView* _servicePointView = nullptr;
    const ItemData* _itemData = nullptr;
    // Set from DoTask until the production timer ends, which is how the end of a timer is told
    // apart.
    ItemStationView* _itemStationView = nullptr;
    // Holds a value only between pickup and payment.
    std::optional<ProductData> _productData;

    // The timer and its bar are set and cleared together, and are null while none runs.
    GameProgress* _cycle = nullptr;
    ProgressBarView* _cycleBarView = nullptr;
};

} // namespace tillside
