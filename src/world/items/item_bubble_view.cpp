/*
 * Places a room's bubble at an anchor, shows its icon and frames, and turns a tap into a punch and
 * OnPressed. The factory places a bubble and then initialises it, and its item is assigned after
 * that. ChangeActivity reads the item, so it has to come after AssignItem. The resting scale that
 * ResetPos records is the one from which PlayClickAnim starts a punch.
 */
#include "world/items/item_bubble_view.h"

#include "core/resources/game_resources.h"
#include "engine/base/log.h"
#include "world/views/anchors.h"
#include "world/views/tap_punch.h"

namespace tillside {

REGISTER_COMPONENT(ItemBubbleView);

ItemBubbleView::ItemBubbleView() = default;

void ItemBubbleView::Init() {
    Show();
    _notificationImage->SetActive(false);
    _button->Init(*this);
    _button->OnClick.Add(this, &ItemBubbleView::OnClick);
}

void ItemBubbleView::Clear() {
    _button->OnClick.Remove(this, &ItemBubbleView::OnClick);
    OnPressed.Clear();
}

void ItemBubbleView::AssignItem(ItemData& item) {
    _assignedItem = &item;
    // When no sprite is found, the icon that was there stays.
    if (Sprite icon = _resources->GetSprite(item.GetConfig().SpriteName))
        _icon->SetSprite(std::move(icon));
}

void ItemBubbleView::ResetPos(const Node& anchor) {
    // A punch under way must not become the size at which it rests.
    GetNode().SetScale(_defaultScale);
    _icon->GetNode().SetScale(1);
    ViewAnchor::Place(GetNode(), anchor, anchor.Get<CustomItemBubbleViewAnchor>());
    // A running punch was started from the old resting scale, so it is stopped when the new anchor
    // brings another one. At an equal scale it may run on.
    if (GetNode().GetScale() != _defaultScale)
        _badgeScale.Kill();
    _defaultScale = GetNode().GetScale();
}

void ItemBubbleView::ChangeActivity(bool isActive) {
    _notificationImage->SetActive(isActive);
    _unlockedImage->SetActive(_assignedItem->IsUnlocked());
    _lockedImage->SetActive(!_assignedItem->IsUnlocked());
}

void ItemBubbleView::PlayClickAnim() {
    // Quick taps each start from the resting scale, not from wherever the last punch had got to.
    _badgeScale.Kill();
    GetNode().SetScale(_defaultScale);
    _badgeScale = PlayTapPunch(GetNode());
}

void ItemBubbleView::Hide() {
    SetActive(false);
    _notificationImage->SetActive(false);
}

void ItemBubbleView::OnClick(ButtonCollider& collider) {
    if (collider.GetId() != 0)
        return;
    PlayClickAnim();
    OnPressed();
}

ItemBubbleView& ItemBubbleFactory::SpawnItemBubbleView(const Node& anchor) {
    ItemBubbleView& bubble = Take();
    bubble.ResetPos(anchor);
    bubble.Init();
    return bubble;
}

ItemBubbleView* ItemBubbleFactory::GetItemBubble(int itemId) const {
    for (ItemBubbleView* bubble : GetLiveViews()) {
        // Between spawning and AssignItem a live bubble can be without an item, hence the null
        // check.
        if (const ItemData* item = bubble->GetAssignedItem(); item && item->GetId() == itemId)
            return bubble;
    }
    LogInfo("Item not found");
    return nullptr;
}

} // namespace tillside
