/*
 * Gives visitors their orders, picks stations for the workers who make them, and runs the
 * targeting choice that favours one product for a time. The count of live orders per product
 * drives the choice of the next product, so GenerateOrderData and RemoveProductData have to change
 * it in step with the order map. InitGameLogic creates the timers and parameters that the other
 * methods rely on. InitSceneObjects then puts the unlocked rooms on offer and recounts the order
 * size from the upgrade level.
 */
#include "world/items/product_order_system.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/balance/save_keys.h"
#include "core/lifecycle/saves.h"
#include "core/loading/level_system.h"
#include "core/resources/game_resources.h"
#include "core/state/game_flags.h"
#include "core/state/game_param_factory.h"
#include "core/state/game_progress_factory.h"
#include "core/tools/find.h"
#include "core/tools/random.h"
#include "economy/currency/currency_system.h"
#include "economy/formulas/math.h"
#include "economy/ports/level_rooms.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "online/saves/save_system.h"
#include "world/characters/behaviours/customer_behaviour.h"
#include "world/characters/behaviours/worker_behaviour.h"
#include "world/characters/views/character_view.h"
#include "world/items/characters_management_system.h"
#include "world/items/item_view.h"
#include "world/items/item_views.h"
#include "world/views/bubbles/order_bubble.h"

#include <algorithm>

namespace tillside {

namespace {

constexpr int TargetingTimerId = 1;
constexpr int FreeSelectTimerId = 2;
constexpr int NoTarget = 0;
constexpr float UnknownProductSeconds = 1;

struct OrderSystemSaveData {
    int MaxProductsCount = 0;

    RECORD(MaxProductsCount)
};

// A saved timer keeps its time, but takes the length that the balance has now.
void SetLength(GameProgress& timer, double seconds) {
    timer.SetTarget(seconds);
    // A saved time of 400 seconds is already past a new length of 300, so completion is checked
    // right after the change.
    timer.CheckProgress();
}

} // namespace

ProductOrderSystem::ProductOrderSystem() = default;

void ProductOrderSystem::InitGameLogic() {
    const MainGameTables& balance = _balance->MainGame();
    _targetingOrderId = &_paramFactory->CreateParam(GameParamOwnerType::ProductOrderSystem, GameParamType::Counter);
    _targetingTimer = &CreateElapsedTimer(TargetingTimerId, balance.TargetingOrderTimer);
    _targetingTimer->CompletedEvent.Add(this, &ProductOrderSystem::ClearTarget);
    // Starts at its full length, so a player without a saved timer has the first choice free.
    _freeSelectTimer = &CreateElapsedTimer(FreeSelectTimerId, balance.TargetOrderFreeSelectTimer);
    _freeSelectTimer->CheckProgress();

    _levelParam =
        &_paramFactory->CreateParam(GameParamOwnerType::ProductOrderSystem, GameParamType::Level, 0, {.Global = true});
    // Stays null when the table has no such row. Upgrading then does nothing and the order size
    // keeps its value.
    _upgradeConfig =
        FindBy(balance.SecondaryUpgrades, &SecondaryUpgradeConfig::UpgradeType, GameParamType::OrdersCounter);
}

GameProgress& ProductOrderSystem::CreateElapsedTimer(int id, double seconds) {
    GameProgress& timer =
        _progressFactory->CreateProgress(GameProgressOwnerType::ProductOrderSystem, GameParamType::Timer, seconds,
                                         {.Id = id, .Updatable = true, .Save = true, .ResetIfExist = true});
    // The timers count up to their target, so a current value equal to the target means that
    // nothing is left to wait for.
    timer.SetCurrent(timer.GetTargetValue(), false);
    return timer;
}

bool ProductOrderSystem::Load(bool /*clearData*/) {
    // Matters only when the upgrade row is absent, since otherwise RecountMaxOrders replaces this
    // value in InitSceneObjects.
    if (const auto saved = Saves::Read<OrderSystemSaveData>(_keys->Orders))
        _maxOrdersCount = saved->MaxProductsCount;
    return true;
}

SaveData ProductOrderSystem::GetData() {
    return Saves::Write(_keys->Orders, OrderSystemSaveData{_maxOrdersCount});
}

void ProductOrderSystem::InitSceneObjects() {
    for (ItemView* view : _itemViews->GetItemViews()) {
        view->OnStationFree.Add(this, &ProductOrderSystem::CheckQueueToItem);
        // Rooms unlocked before the subscription below would be missed by it, so they are put on
        // offer here.
        if (view->GetItemData()->IsUnlocked())
            OnItemUnlock(*view->GetItemData());
    }
    _itemsFactory->OnItemUnlock.Add(this, &ProductOrderSystem::OnItemUnlock);
    RecountMaxOrders();

    const MainGameTables& balance = _balance->MainGame();
    if (_levelSystem->GetLevelId() >= balance.TargetingOrderOpenedLevel)
        _flags->Set(GameFlag::TargetingOrderUnlocked, FlagScope::Global);
    SetLength(*_targetingTimer, balance.TargetingOrderTimer);
    SetLength(*_freeSelectTimer, balance.TargetOrderFreeSelectTimer);
}

void ProductOrderSystem::OnItemUnlock(ItemData& item) {
    // A count of zero puts the product on offer. A count that is already there is kept, since it
    // stands for live orders.
    if (!_orderCounts.contains(item.GetId()))
        _orderCounts[item.GetId()] = 0;
}

ProductOrderData* ProductOrderSystem::GenerateOrderData(ICustomerBehaviour* customer) {
    if (!customer)
        return nullptr;
    CharacterView& character = customer->GetCharacter();
    // A visitor who already has an order gets the same one back, with no second bubble or count.
    // Map nodes do not move, so the returned pointer holds until RemoveProductData erases the
    // entry.
    const auto [entry, isNew] = _ordersData.try_emplace(character.GetId());
    ProductOrderData& order = entry->second;
    if (!isNew)
        return &order;

    order.CurrentAmount = Random::Range(1, _maxOrdersCount + 1);
    order.ProductId = GetProductId();
    // Counted after the product is drawn, so the order does not weigh on its own choice. A product
    // without an entry gets one here, starting from zero.
    ++_orderCounts[order.ProductId];

    const ItemConfig& product = _itemsFactory->GetItemData(order.ProductId)->GetConfig();
    order.Bubble = &_orderBubblesFactory->Spawn(character.GetNode());
    order.Bubble->SetData(_resources->GetSprite(product.SpriteName), order.CurrentAmount);
    return &order;
}

void ProductOrderSystem::RemoveProductData(ICustomerBehaviour* customer) {
    const auto entry = customer ? _ordersData.find(customer->GetCharacter().GetId()) : _ordersData.end();
    if (entry == _ordersData.end())
        return;
    _orderBubblesFactory->Remove(entry->second.Bubble);
    // Has to come before the erase, which destroys the entry that holds the product id. A second
    // removal finds no entry and so cannot lower the count twice.
    --_orderCounts[entry->second.ProductId];
    _ordersData.erase(entry);
}

int ProductOrderSystem::GetProductId() const {
    return DrawsTarget() ? _targetingOrderId->GetIntValue() : GetRandomAvailableItemId();
}

// The target draws orders only while it has no more of them than unpacked stations.
bool ProductOrderSystem::DrawsTarget() const {
    const ItemView* room = _itemViews->GetItemView(_targetingOrderId->GetIntValue());
    // A target of another location, or no target, has no view here and leaves the draw to the
    // balanced choice.
    if (!room || Random::Value() > _balance->MainGame().TargetingOrderChance)
        return false;
    const int* orders = _orderCounts.Find(room->GetItemId());
    const auto stations =
        std::ranges::count_if(room->GetStations(), [](auto station) { return station->IsActivated(); });
    // With 3 activated stations a target with 3 live orders may still draw a fourth; at 4 orders
    // it stops until one is removed. A product without a count passes too.
    return !orders || *orders <= stations;
}

// One of those with the fewest orders. Until there are two on offer, it is the level's first product.
int ProductOrderSystem::GetRandomAvailableItemId() const {
    if (_orderCounts.size() < 2)
        return _itemsFactory->GetItemsData().at(0)->GetId();
    // With counts of 2, 1 and 1 the fewest is 1, and the draw is between the last two products.
    const int fewest = std::ranges::min(_orderCounts, {}, &std::pair<int, int>::second).second;
    std::vector<int> candidates;
    for (const auto& [itemId, orders] : _orderCounts) {
        if (orders == fewest)
            candidates.push_back(itemId);
    }
    return Random::RandomValue(candidates);
}

ItemStationView* ProductOrderSystem::GetFreeStationPoint(int itemId) const {
    const ItemView* room = _itemViews->GetItemView(itemId);
    if (!room)
        return nullptr;
    std::vector<ItemStationView*> free;
    for (ItemStationView* station : room->GetStations()) {
        if (station->IsFree())
            free.push_back(station);
    }
    return Random::RandomValue(free);
}

float ProductOrderSystem::GetItemTime(int itemId) const {
    // A room of this level takes its time from the formulas. One of another location uses the
    // plain cycle time of its row, and an id without a row counts as one second.
    if (const ItemData* item = _itemsFactory->GetItemData(itemId))
        return static_cast<float>(_math->CycleTimeOf(*item));
    const ItemData* elsewhere = _itemsFactory->GetOrCreateItemData(itemId);
    return elsewhere ? elsewhere->GetConfig().CycleTime : UnknownProductSeconds;
}

void ProductOrderSystem::OnRequestTaken(IWorkerBehaviour* worker, ICustomerBehaviour* customer) {
    if (!worker || !customer)
        return;
    // The customer must already have an order, as the pointer is used unchecked.
    ProductOrderData& order = *customer->GetOrderData();
    ItemStationView* station = GetFreeStationPoint(order.ProductId);
    // Nothing has been marked as in work yet, so the order still needs a worker after this one is
    // freed.
    if (!station) {
        worker->BecameFree();
        return;
    }
    // One worker takes the whole order: with 3 units InWorkAmount goes from 0 to 3, and NeedsWork
    // turns false before the management hears of it.
    order.InWorkAmount += order.CurrentAmount;
    worker->DoTask(station);
    _management->OnCustomerOrderTakenToWork(customer);
}

void ProductOrderSystem::CheckQueueToItem(ItemView& view) {
    // Stations are looked up again, so work continues only if one is free at this moment.
    if (GetFreeStationPoint(view.GetItemId()))
        _management->TryToContinueWorkCycle();
}

bool ProductOrderSystem::IsTargetChoiceFree() const {
    return _freeSelectTimer->IsCompleted();
}

float ProductOrderSystem::GetTargetChoicePrice() const {
    return _balance->MainGame().TargetingOrderHardPrice;
}

Task<bool> ProductOrderSystem::ChooseTarget(int productId) {
    if (GetTargetingProductConfig() || !_itemsFactory->GetItemConfig(productId))
        co_return false;
    // Kept from before the payment, because starting the target resets the free timer, and that
    // timer may also run out while the payment is awaited.
    const bool isPaid = !IsTargetChoiceFree();
    if (isPaid) {
        // In whole hard currency.
        const int price = ToInt(GetTargetChoicePrice());
        // The target and the timers are untouched until the payment succeeds, so a failed one
        // leaves nothing to undo.
        if (co_await _currencies->PayHard(price, SpendCurrencyPlace::TargetingOrder) != HardPayment::Paid)
            co_return false;
    }
    StartProductTargetingProgress(productId);
    if (isPaid)
        _saves->SaveToCloud();
    co_return true;
}

void ProductOrderSystem::StartProductTargetingProgress(int productId) {
    if (!_itemsFactory->GetItemConfig(productId))
        return;
    _targetingOrderId->SetValue(productId);
    _targetingTimer->Reset();
    // A paid choice made with 100 seconds left on the free timer leaves those 100 seconds running.
    // Only a choice made after it has run out starts the wait again.
    if (_freeSelectTimer->IsCompleted())
        _freeSelectTimer->Reset();
}

void ProductOrderSystem::CancelTargetingProduct() {
    ClearTarget();
    // Moves the timer to its end, so no time is left on a choice that is gone. The free timer is
    // not touched, so cancelling does not give a free choice back.
    _targetingTimer->SetCurrent(_targetingTimer->GetTargetValue());
}

void ProductOrderSystem::ClearTarget() {
    _targetingOrderId->SetValue(NoTarget);
}

const ItemConfig* ProductOrderSystem::GetTargetingProductConfig() const {
    // Looks among this level's rows only, so a target from another location reads as none and a
    // new one can be chosen.
    return _itemsFactory->GetItemConfig(_targetingOrderId->GetIntValue());
}

int ProductOrderSystem::GetOrdersCountLevel() const {
    return _levelParam ? _levelParam->GetIntValue() : 1;
}

void ProductOrderSystem::UpgradeOrdersCounterLevel() {
    if (!_upgradeConfig || GetOrdersCountLevel() >= _upgradeConfig->MaxLevel)
        return;
    _levelParam->Change(1);
    // GetMaxOrdersCount returns the stored number, which would stay at the old level without this.
    RecountMaxOrders();
}

void ProductOrderSystem::RecountMaxOrders() {
    if (_upgradeConfig)
        _maxOrdersCount = (GetOrdersCountLevel() + 1) * ToInt(_upgradeConfig->ParamValue1);
    else
        LogError("SecondaryUpgrades has no OrdersCounter row");
}

} // namespace tillside
