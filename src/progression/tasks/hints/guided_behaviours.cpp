/*
 * Leads the player step by step to a button and points an arrow at it. Start creates the walk,
 * sets the time-out and calls Lead; each later step is a callback registered under the walk, from
 * a camera move, an opened window or a finished scroll. A press of the button, the time-out, a
 * closed upgrades window or a step with nowhere to go ends in Stop, which drops the walk and hides
 * the arrow.
 */
#include "progression/tasks/hints/guided_behaviours.h"

#include "core/state/invoke_system.h"
#include "core/state/item_data.h"
#include "core/tools/find.h"
#include "economy/ports/level_rooms.h"
#include "progression/tasks/game_task.h"
#include "progression/tutorial/views/tutorial_arrow.h"
#include "screens/rooms/item_unlock_window.h"
#include "screens/rooms/item_upgrade_window.h"
#include "screens/upgrades/profit_upgrade_line_view.h"
#include "screens/upgrades/profit_upgrades_window.h"
#include "ui/buttons/base_button.h"
#include "ui/windows/windows_system.h"
#include "world/items/item_bubble_view.h"
#include "world/items/item_view.h"
#include "world/items/item_views.h"
#include "world/map/camera/game_camera.h"
#include "world/map/points/point_view.h"
#include "world/ports/item_windows.h"

namespace tillside {

namespace {

constexpr Seconds LongestHint(5);

const PointView* FindFocusPoint(const ItemView& room) {
    return FindPointerBy(room.GetNode().FindAllBelow<PointView>(), &PointView::GetType, PointType::FocusPoint);
}

} // namespace

GuidedTaskBehaviour::GuidedTaskBehaviour() = default;

bool GuidedTaskBehaviour::Start(const GameTask& task) {
    if (!BaseTaskTutorialBehaviour::Start(task))
        return false;
    // The walk has to exist before the time-out and Lead, which register their callbacks under it.
    _walk.emplace();
    RestartTimeOut();
    if (!Lead())
        Stop();
    return false;
}

void GuidedTaskBehaviour::Stop() {
    // Lead may have ended the hint itself before Start calls this, and then there is nothing left
    // to undo.
    if (!IsStarted())
        return;
    _walk.reset();
    _arrow->Hide();
    BaseTaskTutorialBehaviour::Stop();
}

void GuidedTaskBehaviour::RestartTimeOut() {
    // The old countdown is cancelled before a new one starts: a step begun at second 3 lets the
    // hint run to second 8.
    const InvokeCallback timeOut{GetWalk(), [this] { Stop(); }};
    InvokeSystem::CancelInvoke(timeOut, /*all=*/true);
    InvokeSystem::StartInvoke(timeOut, LongestHint);
}

void GuidedTaskBehaviour::WhenOpened(BaseWindow& window, Callback<> next) {
    // Opening a window may start a tutorial, which ends the hint.
    if (!IsStarted())
        return;
    if (window.IsOpened()) {
        next();
        return;
    }
    window.Opened.Add(GetWalk(), [this, next](BaseWindow& opened) {
        // Taken off before next runs, as next may stop the hint and with it destroy the walk.
        opened.Opened.RemoveAll(GetWalk());
        next();
    });
}

void GuidedTaskBehaviour::PointAt(BaseButton& button) {
    // A finger on a price that can't be paid yet would ask for what the player can't do; the greyed price in view
    // already says how far there is to go.
    if (!button.IsInteractable()) {
        Stop();
        return;
    }
    _arrow->Show(button.GetNode());
    button.AddCallback({GetWalk(), [this] { Stop(); }});
}

void GuidedTaskBehaviour::PointOnTo(BaseButton& button) {
    _arrow->Show(button.GetNode());
}

ReachItemTaskBehaviour::ReachItemTaskBehaviour() = default;

bool ReachItemTaskBehaviour::Lead() {
    const ItemView* room = _itemViews->GetItemView(GetTask().GetParam1());
    const PointView* focus = room ? FindFocusPoint(*room) : nullptr;
    if (!focus)
        return false;
    // Listening starts before the move, so an announcement made at once isn't missed.
    _camera->OnCamFocused.Add(GetWalk(), [this] { OpenPopup(); });
    _camera->Focus(focus->GetNode().GetPosition(), {.End = FocusEnd::Announce});
    return true;
}

void ReachItemTaskBehaviour::OpenPopup() {
    // One arrival is enough: a later camera move must not open the popup again.
    _camera->OnCamFocused.RemoveAll(GetWalk());

    ItemData* item = _items->GetItemData(GetTask().GetParam1());
    const ItemBubbleView* bubble = item ? _bubbles->GetItemBubble(item->GetId()) : nullptr;
    ItemPopup* popup = nullptr;
    // A built room gets the upgrade popup and an unbuilt one the unlock popup. Without a bubble
    // neither opens, and the hint stops.
    if (bubble && item->IsBuilt())
        popup = _windows->OpenWindow<ItemUpgradeWindow>({item, &bubble->GetNode()});
    else if (bubble)
        popup = _windows->OpenWindow<ItemUnlockWindow>({item, &bubble->GetNode()});

    if (popup)
        WhenOpened(*popup, {this, [this, popup] { PointAt(popup->GetActionButton()); }});
    else
        Stop();
}

bool BuyProfitTaskBehaviour::Lead() {
    _window = GetTask().GetParam1() > 0 ? _windows->OpenWindow<ProfitUpgradesWindow>() : nullptr;
    // Opening the window may already have ended the hint, and GetWalk can't be used once the walk
    // is gone.
    if (!_window || !IsStarted())
        return false;
    _window->Closed.Add(GetWalk(), [this](BaseWindow&) { Stop(); });
    WhenOpened(*_window, {this, &BuyProfitTaskBehaviour::ScrollToUpgrade});
    return true;
}

void BuyProfitTaskBehaviour::ScrollToUpgrade() {
    _window->ScrollToUpgrade(GetTask().GetParam1(), {GetWalk(), [this] { PointAtUpgrade(); }});
}

void BuyProfitTaskBehaviour::PointAtUpgrade() {
    // With no line for the upgrade nothing is pointed at, and the hint lasts until the time-out or
    // the window's closing.
    if (const ProfitUpgradeLineView* line = _window->GetUpgradeLine(GetTask().GetParam1()))
        PointAt(line->GetButton());
}

} // namespace tillside
