/*
 * The popup for unlocking a room: ItemPopup handles placing and closing, and calls the three
 * overrides here.
 */
#pragma once

#include "screens/rooms/item_popup.h"

namespace tillside {

class GameResources;

// Offers to build a room.
class ItemUnlockWindow final : public ItemPopup {
public:
    WINDOW(ItemPopup)

    ItemUnlockWindow();

    // Only refills and moves the popup; opening the window and subscribing to the currency remain
    // with Open.
    void ShowUnlockPopUpOnTarget(ItemData& item, const Node* target) { ShowOnTarget(item, target); }

private:
    void Fill(ItemData& item) override;
    bool CanBuy(const ItemData& item) const override;
    void Buy(ItemData& item) override;

    Inject<GameResources> _resources{this};

    Ref<Image> _icon{this, "Picture"};
    Ref<Text> _nameText{this, "Name"};
};

} // namespace tillside
