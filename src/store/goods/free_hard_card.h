#pragma once

#include "store/goods/base_store_item_ui.h"

namespace tillside {

class IBadgeFactory;
class IResourceBubbles;
class StoreGoodsSystem;

// Gives hard currency away whenever its countdown has run out: it shows its node "Active" then, and else "Inactive".
class FreeHardStoreItemWithTimerUI final : public BaseStoreItemUI {
public:
    FreeHardStoreItemWithTimerUI();

    void Tick(float /*deltaTime*/) override { UpdateButton(); }

private:
    void Init() override;
    void Draw() override;
    void OnPressedBuyButton() override;
    void UpdateButton();
    void UpdateBadges();

    Inject<StoreGoodsSystem> _goods{this};
    Inject<IResourceBubbles> _bubbles{this};
    Inject<IBadgeFactory> _badges{this};
    Ref<Node> _active{this, "Active"};
    Ref<Node> _inactive{this, "Inactive"};
};

} // namespace tillside
