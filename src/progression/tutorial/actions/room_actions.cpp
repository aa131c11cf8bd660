/*
 * Handles the tutorial rows about rooms, from pointing at a bubble or a station to handing out
 * cards. Each handler looks up its targets by the row's parameters or takes the first room, passes
 * them through RequireTarget, then moves the camera or pointer and returns the event or window
 * that ends the step. Looking up first matters: a missing target is found before the screen has
 * changed. The optional services are turned into a null target when absent, so they fail by the
 * same route.
 */
#include "progression/tutorial/actions/room_actions.h"

#include "core/state/item_data.h"
#include "economy/currency/currency_system.h"
#include "engine/scene/node.h"
#include "progression/tutorial/actions/tutorial_pointer.h"
#include "progression/tutorial/ports/task_cards.h"
#include "screens/rooms/item_upgrade_window.h"
#include "ui/buttons/base_button.h"
#include "ui/windows/windows_system.h"
#include "world/items/item_bubble_view.h"
#include "world/items/item_station_view.h"
#include "world/items/item_view.h"
#include "world/items/item_views.h"
#include "world/items/items_card_system.h"
#include "world/items/items_factory.h"
#include "world/map/camera/game_camera.h"
#include "world/map/camera/level_view_config.h"
#include "world/map/input/button_collider.h"
#include "world/tips/cash_tip_view.h"
#include "world/tips/cash_tips_system.h"

namespace tillside {

class ItemUnlockWindow;

RoomActions::RoomActions() = default;

void RoomActions::AddTo(TutorialActions& actions) {
    using Action = TutorialStepAction;
    // The enumerators are qualified because the methods have the same names and would hide them.
    actions[Action::FocusOnItem] = std::bind_front(&RoomActions::FocusOnItem, this);
    actions[Action::FocusOnItemStation] = std::bind_front(&RoomActions::FocusOnItemStation, this);
    actions[Action::AwaitReachItemLevel] = std::bind_front(&RoomActions::AwaitReachItemLevel, this);
    actions[Action::SpawnCashTipsWithFocus] = std::bind_front(&RoomActions::SpawnCashTipsWithFocus, this);
    actions[Action::AddItemCards] = std::bind_front(&RoomActions::AddItemCards, this);
}

// The step ends when the room's popup opens, and which popup that is depends on the room at this
// moment: the upgrade window for an unlocked room, the unlock window for a locked one. Waiting for
// the wrong one would hold the tutorial up, as the bubble is the only thing that takes taps.
TutorialWait RoomActions::FocusOnItem(const TutorialStep& step) {
    const ItemData& item = RequireTarget(_items->GetItemData(step.GetParam1()), "room");
    const ItemBubbleView& bubble = RequireTarget(_bubbles->GetItemBubble(item.GetId()), "room bubble");
    const BaseWindow& popup = RequireTarget(item.IsUnlocked() ? _windows->GetBaseWindow<ItemUpgradeWindow>()
                                                              : _windows->GetBaseWindow<ItemUnlockWindow>(),
                                            "room popup");
    _camera->Focus(bubble.GetNode().GetPosition());
    _pointer->PointInWorld(bubble);
    return TutorialWait::ForOpening(popup);
}

TutorialWait RoomActions::FocusOnItemStation(const TutorialStep& step) {
    const auto& stations = RequireTarget(_itemViews->GetItemView(step.GetParam1()), "room").GetStations();
    // A room without stations has nothing to unpack, so the step is skipped rather than failed.
    if (stations.empty())
        return TutorialWait::Next();
    const ItemStationView& station = *stations.front();
    // Only the first station is considered. If it is inactive or already activated, the step fails
    // here instead of waiting for an unpacking that this station can't give.
    if (!station.IsActive() || station.IsActivated())
        throw MissingTutorialTarget{"The tutorial found no packed station"};
    _pointer->PointInWorld(station);
    return TutorialWait::For(GameEvents::ItemStationUnpacked);
}

TutorialWait RoomActions::AwaitReachItemLevel(const TutorialStep& step) {
    // The task list is a help and may be absent, but the upgrade window below is required, since
    // it is told which level to report.
    if (auto* tasks = _windows->GetWindow<ITaskListWindow>())
        tasks->ShowTaskContainer();
    RequireTarget(_windows->GetWindow<ItemUpgradeWindow>(), "room popup").SetTargetItemLevel(step.GetParam2());
    return TutorialWait::For(GameEvents::TargetItemLevelReached);
}

// Only frames the tip, with no arrow. Buttons are all blocked and the tip becomes the one view
// allowed to take taps, so collecting it is the way on.
TutorialWait RoomActions::SpawnCashTipsWithFocus(const TutorialStep&) {
    const CashTipView& tip = RequireTarget(_cashTips ? _cashTips->SpawnTutorialTip() : nullptr, "cash tip");
    // The counter may be out of view. Centring on it would leave the upper rooms behind the HUD.
    _camera->Focus(_levelView->GetDefaultPos());
    _pointer->Frame(tip);
    BaseButton::BlockAll();
    ButtonCollider::SetAllowedView(&tip);
    return TutorialWait::For(GameEvents::TutorialCashTipCollected);
}

TutorialWait RoomActions::AddItemCards(const TutorialStep&) {
    const auto& items = _items->GetItemsData();
    const int itemId = RequireTarget(items.empty() ? nullptr : items.front(), "room").GetId();
    // An absent card system gives a null card and stops here, so the lines below can use
    // _itemCards without a check.
    const ItemCard& card = RequireTarget(_itemCards ? _itemCards->GetById(itemId) : nullptr, "room card");
    const ItemCardUpgradeCost cost = _itemCards->GetUpgradeCost(itemId);
    // Tops up only the shortfall: at a cost of 500 with 320 in hand, 180 is added. A player who
    // can already pay gets no currency.
    if (!_currencies->IsEnoughCurrency(cost.CurrencyType, cost.Currency)) {
        const double lacking = cost.Currency - _currencies->GetCurrencyValue(cost.CurrencyType);
        _currencies->AddCurrency(cost.CurrencyType, lacking, GetRewardPlace::Tutorial);
    }
    // Counts from the cards already held: if the upgrade takes 10 and the player has 4, 6 are
    // added.
    _itemCards->AddItemCards(itemId, cost.Cards - card.GetAmount());
    return TutorialWait::Next();
}

} // namespace tillside
