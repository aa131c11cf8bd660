#pragma once

#include "core/state/item_data.h"
#include "engine/graphics/image.h"
#include "engine/tween/tween.h"
#include "world/map/input/button_collider.h"
#include "world/views/view_factory.h"

namespace tillside {

class GameResources;

// A room's sign in the world: its product, and a mark while its next step can be paid for.
class ItemBubbleView final : public BaseView {
public:
    ItemBubbleView();

    Event<> OnPressed;

    void Init() override;
    void Clear();

    void AssignItem(ItemData& item);
    ItemData* GetAssignedItem() const { return _assignedItem; }
    void ResetPos(const Node& anchor);

    // Lights the mark or puts it out, and shows the frame of a locked or an unlocked room.
    void ChangeActivity(bool isActive);
    void PlayClickAnim();
    void Show() { SetActive(true); }
    void Hide();

private:
    void OnClick(ButtonCollider& collider);

    Inject<GameResources> _resources{this};
    Ref<Image> _icon{this, "Icon"};
    Ref<Node> _lockedImage{this, "Locked"};
    Ref<Node> _unlockedImage{this, "Unlocked"};
    Ref<Node> _notificationImage{this, "Notification"};
    Ref<ButtonCollider> _button{this, "Button"};
    Handle<ItemData> _assignedItem;
    Tween _badgeScale;
    Vec3 _defaultScale = Vec3::All(1);
};

class ItemBubbleFactory final : public WorldViewFactory<ItemBubbleView> {
public:
    ItemBubbleView& SpawnItemBubbleView(const Node& anchor);
    // Null for a room that has none.
    ItemBubbleView* GetItemBubble(int itemId) const;
};

} // namespace tillside
