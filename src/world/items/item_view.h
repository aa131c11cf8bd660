#pragma once

#include "engine/container/inject.h"
#include "world/items/base_item_view.h"
#include "world/items/item_station_view.h"

namespace tillside {

class IItemsFactory;
class ItemBubbleView;
class ItemData;
class WindowsSystem;

// A room in the scene. It shows one station more than it has stars, and a tap opens its popup.
class ItemView : public BaseItemView {
public:
    ItemView();

    Event<ItemView&> OnStationFree;

    void Init() override;
    void ResetLogic() { OnStationFree.Clear(); }

    // Null when the level has no row for it.
    ItemData* GetItemData() const { return _itemData; }
    // In the order in which they appear.
    const std::vector<Handle<ItemStationView>>& GetStations() const { return _stations; }

    // Building it. The first leaves its station packed, the second unpacks all that it has earned.
    void Unlock() override { Build(false); }
    void ForceUnlock() { Build(true); }
    virtual void RedrawStations(bool forceUnpack);

    // Its bubble, and where that sits before and after it is built.
    void SetItemBubbleView(ItemBubbleView& bubble);
    Node* GetUnlockBubbleAnchor() const { return _unlockBubbleAnchor; }
    Node* GetUpgradeBubbleAnchor() const { return _upgradeBubbleAnchor; }

    void ResultClickItem() override;

private:
    void Build(bool forceUnpack);
    void OnDataChanged() { RedrawStations(false); }

    Inject<IItemsFactory> _itemsFactory{this};
    Inject<WindowsSystem> _windowsSystem{this};
    Refs<ItemStationView> _stations{this, "."};
    OptionalRef<Node> _unlockBubbleAnchor{this, "UnlockBubbleAnchor"};
    OptionalRef<Node> _upgradeBubbleAnchor{this, "UpgradeBubbleAnchor"};
    OptionalRef<ButtonCollider> _buttonCollider{this, "RoomButton"};
    Handle<ItemData> _itemData;
    Handle<ItemBubbleView> _itemBubbleView;
};

} // namespace tillside
