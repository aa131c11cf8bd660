/*
 * Spawns a bubble for each room view that has both anchors, and refreshes the marks when a room is
 * upgraded or the soft currency changes. The bubbles are made before the subscriptions, so the
 * handlers find them in place. A press on a bubble goes to its view's ResultClickItem, the same
 * method that a tap on the room reaches.
 */
#include "world/items/items_bubble_system.h"

#include "economy/currency/currency_system.h"
#include "economy/ports/level_rooms.h"
#include "engine/base/log.h"
#include "world/items/item_bubble_view.h"
#include "world/items/item_caps.h"
#include "world/items/item_purchase_system.h"
#include "world/items/item_view.h"
#include "world/items/item_views.h"

#include <fmt/core.h>

namespace tillside {

ItemsBubbleSystem::ItemsBubbleSystem() = default;

void ItemsBubbleSystem::InitSceneObjects() {
    for (ItemView* view : _itemViews->GetItemViews())
        CreateBadgeForItem(*view);
    _itemsFactory->OnUpgradeItem.Add(this, &ItemsBubbleSystem::OnItemUpdate);
    // Without a soft currency parameter the marks follow upgrades alone.
    if (GameParam* soft = _currencySystem->Soft())
        soft->UpdatedEvent.Add(this, &ItemsBubbleSystem::OnSoftCurrencyUpdate);
}

void ItemsBubbleSystem::CreateBadgeForItem(ItemView& view) {
    if (!view.GetUnlockBubbleAnchor() || !view.GetUpgradeBubbleAnchor()) {
        LogError("{} needs an UnlockBubbleAnchor and an UpgradeBubbleAnchor", view.GetNode().GetPath());
        return;
    }
    ItemData& item = *view.GetItemData();
    ItemBubbleView& bubble =
        _bubbles->SpawnItemBubbleView(item.IsBuilt() ? *view.GetUpgradeBubbleAnchor() : *view.GetUnlockBubbleAnchor());
    bubble.GetNode().SetName(fmt::format("{}Bubble", view.GetNode().GetName()));
    // The item has to be assigned before ChangeActivity, which reads its lock state, and it is
    // also what GetItemBubble searches by.
    bubble.AssignItem(item);
    bubble.OnPressed.Add(&view, &ItemView::ResultClickItem);
    bubble.ChangeActivity(CanTakeNextStep(item));
    view.SetItemBubbleView(bubble);
}

void ItemsBubbleSystem::OnItemUpdate(ItemData& item) {
    ItemBubbleView* bubble = _bubbles->GetItemBubble(item.GetId());
    if (!bubble) {
        LogInfo("ItemBadgeSystem || Target badge not found!");
        return;
    }
    // Building raises a room from level 0 to 1, and this is when its bubble moves from the unlock
    // anchor to the upgrade anchor. A wallet change while the room is still at level 1 places it
    // there again.
    if (const ItemView* view = _itemViews->GetItemView(item.GetId()); view && item.GetLevel() == 1)
        bubble->ResetPos(*view->GetUpgradeBubbleAnchor());
    bubble->ChangeActivity(CanTakeNextStep(item));
}

void ItemsBubbleSystem::OnSoftCurrencyUpdate() {
    // One change of the wallet can turn several marks at once, so all live bubbles are gone
    // through.
    for (const ItemBubbleView* bubble : _bubbles->GetLiveViews())
        OnItemUpdate(*bubble->GetAssignedItem());
}

bool ItemsBubbleSystem::CanTakeNextStep(const ItemData& item) const {
    if (item.IsBuilt())
        return _purchases->CanUpgrade(item);
    // CanUpgrade includes the cap, but CanUnlock leaves it out, so it is asked for here.
    return _purchases->CanUnlock(item) && !_caps->ItemIsCapLevel(item);
}

} // namespace tillside
