/*
 * Declares the list entry for one room card. The owner calls Init once, then SetData for each card
 * it wants shown and Reset when the entry is let go.
 */
#pragma once

#include "engine/container/inject.h"
#include "ui/buttons/base_button.h"

namespace tillside {

class GameResources;
class IBoostSystem;
class IMath;
class IProductOrderSystem;
class ItemCard;
class ItemData;
class ItemsCardSystem;
class Slider;

// The card of one room: what it gives, and what its next level costs.
class ItemsCardsUpgradeWindowItem final : public UiView {
public:
    ItemsCardsUpgradeWindowItem();

    void Init() override;
    void UpdateLocalization() override;

    // It follows the card until it is reset.
    void SetData(ItemCard& card, ItemData& item);
    void Reset();

    // The list window hands this button to the tutorial.
    BaseButton& GetBuyButton() const { return *_buyButton; }

private:
    void OnPressUpgrade();
    // The argument is ignored: the redraw reads _itemCard, so SetData and UpdateLocalization can
    // call this just as the event does.
    void OnCardUpgrade(ItemCard&);
    void RedrawInfo();
    void RedrawBonus();
    void RedrawButton();

    Inject<ItemsCardSystem> _cardSystem{this};
    Inject<GameResources> _resources{this};
    Inject<IMath> _math{this};
    Inject<IProductOrderSystem> _orders{this};
    Inject<IBoostSystem> _boosts{this};

    Ref<Image> _icon{this, "Picture"};
    Ref<Text> _nameText{this, "Name"};
    Ref<Text> _levelText{this, "Level"};
    Ref<Text> _incomeText{this, "Income"};
    Ref<Text> _durationText{this, "Duration"};
    Ref<Text> _bonusText{this, "Bonus"};
    Ref<Slider> _copiesBar{this, "Copies"};
    Ref<Text> _copiesText{this, "Copies/Value"};
    Ref<BaseButton> _buyButton{this, "Upgrade"};
    Ref<Node> _badge{this, "Ready"};

    // Empty before SetData and after Reset. Test this one, not _itemData, to learn whether the
    // entry is bound, because Reset clears only this.
    Handle<ItemCard> _itemCard;
    Handle<ItemData> _itemData;
};

} // namespace tillside
