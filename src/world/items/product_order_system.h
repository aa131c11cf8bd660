#pragma once

#include "core/lifecycle/lifecycle.h"
#include "core/lifecycle/load_system.h"
#include "economy/ports/orders_counter_upgrade.h"
#include "engine/base/task.h"
#include "engine/container/inject.h"
#include "engine/data/ordered_map.h"

#include <map>

namespace tillside {

class CharactersManagementSystem;
class GameBalanceConfigs;
class GameFlags;
class GameParam;
class GameParamFactory;
class GameProgress;
class GameProgressFactory;
class GameResources;
class ICustomerBehaviour;
class ICurrencySystem;
class IItemViews;
class IItemsFactory;
class IMath;
class ISaveSystem;
class ItemData;
class ItemResourceView;
class ItemStationView;
class ItemView;
class IWorkerBehaviour;
class LevelSystem;
class OrderBubblesFactory;
class OrderBubbleView;
struct ItemConfig;
struct SecondaryUpgradeConfig;
struct SaveKeys;

// What a visitor wants.
struct ProductOrderData {
    int ProductId = 0;
    int CurrentAmount = 0;
    // The units that a worker has begun to make.
    int InWorkAmount = 0;
    OrderBubbleView* Bubble = nullptr;

    bool NeedsWork() const { return InWorkAmount < CurrentAmount; }
};

// What a worker carries, and what delivering it earns.
struct ProductData {
    int ProductId = 0;
    double ProductCostAmount = 0;
    ItemResourceView* View = nullptr;
};

// Decides what visitors order, and where and for how long it is made.
class IProductOrderSystem : public virtual Object {
public:
    // An order lasts until it is removed. Both do nothing for null.
    virtual ProductOrderData* GenerateOrderData(ICustomerBehaviour* customer) = 0;
    virtual void RemoveProductData(ICustomerBehaviour* customer) = 0;

    // Production: any free station of a room or null, and the seconds of one cycle.
    virtual ItemStationView* GetFreeStationPoint(int itemId) const = 0;
    virtual float GetItemTime(int itemId) const = 0;
    // Sends the worker on to a station, or frees her when there is none.
    virtual void OnRequestTaken(IWorkerBehaviour* worker, ICustomerBehaviour* customer) = 0;

    // The product that orders favour for a while, chosen by the player while none is: free once the free timer has
    // run out, and otherwise for hard currency. Choosing tells whether it was chosen.
    virtual bool IsTargetChoiceFree() const = 0;
    virtual float GetTargetChoicePrice() const = 0;
    virtual Task<bool> ChooseTarget(int productId) = 0;
    // Without a price. The row is null when there is none.
    virtual void StartProductTargetingProgress(int productId) = 0;
    virtual void CancelTargetingProduct() = 0;
    virtual const ItemConfig* GetTargetingProductConfig() const = 0;
    // How long the choice holds, and how long until the next is free.
    virtual GameProgress& GetTargetingTimer() const = 0;
    virtual GameProgress& GetFreeSelectTimer() const = 0;
};

// Spreads the live orders evenly over the rooms that are built.
class ProductOrderSystem final : public IProductOrderSystem,
                                 public IOrdersCounterUpgrade,
                                 public IInitGameLogic,
                                 public ILoadSystem,
                                 public IInitSceneObjects {
public:
    ProductOrderSystem();

    ProductOrderData* GenerateOrderData(ICustomerBehaviour* customer) override;
    void RemoveProductData(ICustomerBehaviour* customer) override;

    ItemStationView* GetFreeStationPoint(int itemId) const override;
    float GetItemTime(int itemId) const override;
    void OnRequestTaken(IWorkerBehaviour* worker, ICustomerBehaviour* customer) override;

    bool IsTargetChoiceFree() const override;
    float GetTargetChoicePrice() const override;
    Task<bool> ChooseTarget(int productId) override;
    void StartProductTargetingProgress(int productId) override;
    void CancelTargetingProduct() override;
    const ItemConfig* GetTargetingProductConfig() const override;
    GameProgress& GetTargetingTimer() const override { return *_targetingTimer; }
    GameProgress& GetFreeSelectTimer() const override { return *_freeSelectTimer; }

    int GetMaxOrdersCount() const override { return _maxOrdersCount; }
    int GetOrdersCountLevel() const override;
    void UpgradeOrdersCounterLevel() override;

    void InitGameLogic() override;
    bool Load(bool clearData) override;
    SaveData GetData() override;
    void InitSceneObjects() override;

private:
    GameProgress& CreateElapsedTimer(int id, double seconds);
    void RecountMaxOrders();
    void ClearTarget();

    void OnItemUnlock(ItemData& item);
    void CheckQueueToItem(ItemView& view);

    int GetProductId() const;
    bool DrawsTarget() const;
    int GetRandomAvailableItemId() const;

    Inject<CharactersManagementSystem> _management{this};
    Inject<SaveKeys> _keys{this};
    Inject<GameBalanceConfigs> _balance{this};
    Inject<IItemsFactory> _itemsFactory{this};
    Inject<IItemViews> _itemViews{this};
    Inject<LevelSystem> _levelSystem{this};
    Inject<IMath> _math{this};
    Inject<GameResources> _resources{this};
    Inject<OrderBubblesFactory> _orderBubblesFactory{this};
    Inject<GameParamFactory> _paramFactory{this};
    Inject<GameProgressFactory> _progressFactory{this};
    Inject<GameFlags> _flags{this};
    Inject<ICurrencySystem> _currencies{this};
    Inject<ISaveSystem> _saves{this};

    // By the id of the visitor's character.
    std::map<int, ProductOrderData> _ordersData;
    // How many of them each product on offer has.
    OrderedMap<int, int> _orderCounts;

    const SecondaryUpgradeConfig* _upgradeConfig = nullptr;
    GameParam* _levelParam = nullptr;
    int _maxOrdersCount = 1;

    GameParam* _targetingOrderId = nullptr;
    GameProgress* _targetingTimer = nullptr;
    GameProgress* _freeSelectTimer = nullptr;
};

} // namespace tillside
