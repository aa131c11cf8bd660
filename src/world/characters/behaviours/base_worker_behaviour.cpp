/*
 * Carries a worker through serving one visitor, as walks and timers that follow each other. At the
 * desk a timer runs while she takes the order, and the product order system is then told; DoTask
 * sends her to a station, where a second timer runs while she produces. She picks the product up,
 * walks back, sends the visitor away and is paid in BecameFree, which also reports her as free.
 * The visitor, desk, item and station are kept in fields between the steps, and OnEndCycle tells
 * from them which step comes next.
 */
#include "world/characters/behaviours/base_worker_behaviour.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/bus/app_event_provider.h"
#include "core/resources/game_resources.h"
#include "core/state/game_progress_factory.h"
#include "core/text/pretty_print.h"
#include "economy/currency/currency_system.h"
#include "economy/formulas/math.h"
#include "economy/ports/level_rooms.h"
#include "engine/base/log.h"
#include "world/characters/behaviours/customer_behaviour.h"
#include "world/items/characters_management_system.h"
#include "world/items/item_station_view.h"
#include "world/map/points/map_points_factory.h"
#include "world/map/points/service_point_view.h"
#include "world/views/bubbles/item_resource_view.h"
#include "world/views/effects/effects.h"
#include "world/views/progress_bar.h"
#include "world/views/world_text.h"

#include <utility>

namespace tillside {

BaseWorkerBehaviour::BaseWorkerBehaviour() = default;

// The point never becomes her current one, so it stays hers and later workers start on others.
void BaseWorkerBehaviour::StartBehaviour(PointView& point) {
    point.SetCharacter(_view);
    _view->SetPosition(point.GetPosition());
    _charactersManagement->HandleNewWorker(this);
}

void BaseWorkerBehaviour::MoveToSpawnPoint() {
    // If no spawn point is free, she stays where she is.
    if (PointView* point = _pointsFactory->GetPoint(PointType::WorkerSpawnPoint, PointFilter::Free))
        GoTo({}, point);
}

void BaseWorkerBehaviour::MoveToServicePoint(ICustomerBehaviour* customer) {
    if (!customer || !customer->GetServicePoint())
        return;
    TakeOn(*customer);
    GoTo({this, &BaseWorkerBehaviour::TakeOrder}, &_servicePointView->GetServicePoint());
}

// Relies on a visitor who was taken on before, since producing reads the order through that
// visitor. The overload below does the taking on itself.
void BaseWorkerBehaviour::DoTask(ItemStationView* station) {
    if (!station) {
        LogError("TaskPoint is null");
        return;
    }
    _itemStationView = station;
    GoTo({this, &BaseWorkerBehaviour::ProduceProduct}, &station->GetWorkerPointView());
}

// For a worker who didn't take the order at the desk: the visitor and the item, which that step
// would have set, are filled in here before she walks.
void BaseWorkerBehaviour::DoTask(ItemStationView* station, ICustomerBehaviour* customer) {
    if (!station || !customer)
        return;
    TakeOn(*customer);
    _itemData = FindOrderedItem();
    DoTask(station);
}

void BaseWorkerBehaviour::BecameFree() {
    // Emptying the field while reading it means that a product is paid for once, even if this is
    // called again. Payment comes before the report below, which may bring her new work.
    if (const auto product = std::exchange(_productData, std::nullopt))
        Earn(*product);
    if (_servicePointView)
        _servicePointView->GetServicePoint().FreePoint();
    _charactersManagement->OnWorkerIsFree(this);
}

void BaseWorkerBehaviour::TakeOn(ICustomerBehaviour& customer) {
    _targetClient = &customer;
    _servicePointView = customer.GetServicePoint();
    if (!_servicePointView)
        return;
    PointView& place = _servicePointView->GetServicePoint();
    // When she goes to the station first, her walk reserves only the station's point, so her place
    // at the desk is claimed here.
    place.SetReserved(true);
    place.SetCharacter(_view);
}

void BaseWorkerBehaviour::TakeOrder() {
    TryStartCycle(_balance->MainGame().RecieveOrderTime);
}

void BaseWorkerBehaviour::OnServicePointAction() {
    _targetClient->OnRequestTaken();
    // Stored before the product system is told, because a DoTask that names only a station counts
    // on the item being known.
    _itemData = FindOrderedItem();
    if (_itemData && _itemData->GetConfig().ServiceType == ServiceType::ProductRequest)
        _productOrderSystem->OnRequestTaken(this, _targetClient);
    else
        LogError("Item {} was ordered but is not a product", _targetClient->GetOrderData()->ProductId);
}

void BaseWorkerBehaviour::ProduceProduct() {
    TryStartCycle(_productOrderSystem->GetItemTime(_targetClient->GetOrderData()->ProductId));
    _itemStationView->StartInteractable();
}

void BaseWorkerBehaviour::OnStationPointAction() {
    if (_itemData)
        PickUpProduct(*_itemData);
    GoTo({this, &BaseWorkerBehaviour::FinishDelivery}, &_servicePointView->GetServicePoint());
}

// Its value is settled here: an upgrade on the way back doesn't change it.
void BaseWorkerBehaviour::PickUpProduct(const ItemData& item) {
    // An income of 12 and an amount of 3 in work make 36.
    const double value = _math->IncomeOf(item) * _targetClient->GetOrderData()->InWorkAmount;
    // The label hangs on her own node, so it goes with her until Earn removes it.
    ItemResourceView& label = _resourceViewFactory->Spawn(_view->GetNode());
    label.SetData(_resources->GetSprite(item.GetConfig().SpriteName), FormatMoney("", value));
    _productData = {item.GetId(), value, &label};
}

void BaseWorkerBehaviour::FinishDelivery() {
    // The sale is reported before the visitor is sent away, because GoAway drops the order that
    // the amount is read from.
    if (_itemData) {
        AppEventProvider::TriggerEvent(AppEventType::Tasks, GameEvents::SellItem, _itemData->GetId(),
                                       _targetClient->GetOrderData()->InWorkAmount);
    }
    _targetClient->GoAway();
    AppEventProvider::TriggerEvent(AppEventType::Tasks, GameEvents::ServeVisitors);
    AppEventProvider::TriggerEvent(AppEventType::Collections, GameEvents::ServeVisitors);
    // Cleared before BecameFree, which may give her the next visitor; clearing it afterwards would
    // lose that one.
    _targetClient = nullptr;
    BecameFree();
}

// Needs the item still set, as the text takes its icon from there. A product exists only if there
// was an item at pickup.
void BaseWorkerBehaviour::Earn(const ProductData& product) {
    _currencySystem->AddCurrency(GameParamType::Soft, product.ProductCostAmount, GetRewardPlace::WorkerCycle);
    _worldTextFactory->SpawnText(FormatMoney("+", product.ProductCostAmount), _view->GetNode());
    _cashFxFactory->Spawn(_view->GetNode());
    _resourceViewFactory->Remove(product.View);
}

// The timer goes by the id of her view, and one that is left under that id is reset instead of
// kept.
void BaseWorkerBehaviour::TryStartCycle(float seconds) {
    _cycle = &_progressFactory->CreateProgress(GameProgressOwnerType::OrderSystem, GameParamType::Timer, seconds,
                                               {.Id = _view->GetId(), .Updatable = true, .ResetIfExist = true});
    _cycle->CompletedEvent.Add(this, &BaseWorkerBehaviour::FinishProgressView);
    _cycleBarView = &_progressBarFactory->SpawnProgressBar(*_cycle, _view->GetNode());
}

void BaseWorkerBehaviour::FinishProgressView() {
    // The bar was spawned on the progress, so it goes first. Both are gone before OnEndCycle moves
    // on to the next step.
    _progressBarFactory->Remove(std::exchange(_cycleBarView, nullptr));
    _progressFactory->RemoveProgress(std::exchange(_cycle, nullptr));
    OnEndCycle();
}

// Both timers end here. A station means that she was producing and now carries the product back;
// no station means that she was taking an order. The station is cleared at once, so the next timer
// at a desk isn't mistaken for production.
void BaseWorkerBehaviour::OnEndCycle() {
    ItemStationView* station = std::exchange(_itemStationView, nullptr);
    if (station)
        station->FinishInteractable();

    if (!_targetClient || !_servicePointView)
        BecameFree();
    else if (station)
        OnStationPointAction();
    else
        OnServicePointAction();
}

// Needs a visitor who still has an order.
const ItemData* BaseWorkerBehaviour::FindOrderedItem() const {
    return _itemsFactory->GetItemData(_targetClient->GetOrderData()->ProductId);
}

// Puts the icon's tag first, then the sign, then the amount. The sign is empty on the label she
// carries and a plus on the text for money earned.
std::string BaseWorkerBehaviour::FormatMoney(std::string_view sign, double amount) const {
    return fmt::format("<sprite name={}>{}{}", _itemData->GetConfig().SoftIconSprite, sign,
                       PrettyPrint::ToFormattedString(amount, "0.#"));
}

} // namespace tillside
