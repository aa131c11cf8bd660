/*
 * Ties a room in the scene to its ItemData, shows the stations that its level has earned and opens
 * the matching popup on a tap. Init looks the data up and subscribes to its changes, which redraw
 * the stations without unpacking them. When the level has no row, the error is logged once and
 * both RedrawStations and ResultClickItem return at once.
 */
#include "world/items/item_view.h"

#include "economy/ports/level_rooms.h"
#include "engine/base/log.h"
#include "ui/windows/windows_system.h"
#include "world/items/item_bubble_view.h"
#include "world/items/item_caps.h"
#include "world/ports/item_windows.h"

namespace tillside {

REGISTER_COMPONENT(ItemView);

ItemView::ItemView() = default;

void ItemView::Init() {
    _itemData = _itemsFactory->GetItemData(GetItemId());
    if (_itemData)
        _itemData->OnItemDataChanged.Add(this, &ItemView::OnDataChanged);
    else
        LogError("{}: this level has no row for item {}", GetNode().GetPath(), GetItemId());

    if (_buttonCollider) {
        _buttonCollider->Init(*this);
        _buttonCollider->OnClick.Add(this, &ItemView::ResultClickItem);
    }
    BaseItemView::Init();

    for (ItemStationView* station : _stations) {
        station->Init();
        // Stations start hidden, and RedrawStations shows those that are earned.
        station->SetActive(false);
        station->OnStationPointFree.Add(this, [this] { OnStationFree(*this); });
    }
}

void ItemView::Build(bool forceUnpack) {
    MarkUnlocked();
    Show();
    RedrawStations(forceUnpack);
}

void ItemView::RedrawStations(bool forceUnpack) {
    if (!_itemData)
        return;
    // The first station needs no star. With 2 stars reached this starts at 3, so the first three
    // stations are shown and the rest are hidden.
    int left = 1 + CountReachedStars(_itemsFactory->GetItemStarsConfigs(GetItemId()), _itemData->GetLevel());
    for (ItemStationView* station : _stations) {
        const bool shown = left-- > 0;
        station->SetActive(shown);
        if (shown && forceUnpack)
            station->ChangeState(true);
        else if (shown)
            station->Redraw();
    }
}

void ItemView::SetItemBubbleView(ItemBubbleView& bubble) {
    _itemBubbleView = &bubble;
}

void ItemView::ResultClickItem() {
    if (!_itemData)
        return;
    if (_itemBubbleView)
        _itemBubbleView->PlayClickAnim();

    // The popup is given the bubble as its target, or the room itself when no bubble has been set.
    const Node* target = _itemBubbleView ? &_itemBubbleView->GetNode() : &GetNode();
    // Level 0 leads to the unlock popup. Above it the room must be both built and unlocked,
    // otherwise the tap opens nothing and at most plays the punch.
    if (_itemData->GetLevel() == 0)
        _windowsSystem->OpenWindow<ItemUnlockWindow>({_itemData, target});
    else if (_itemData->IsBuilt() && _itemData->IsUnlocked())
        _windowsSystem->OpenWindow<ItemUpgradeWindow>({_itemData, target});
}

} // namespace tillside
