/*
 * Declares the popup that sells one room its next level. ShowUpgradePopUpOnTarget passes the item
 * and the node it points at to the base popup, and Fill, CanBuy and Buy supply the parts that are
 * particular to rooms. Redrawing is split by how often a value changes, so a press that earns no
 * star can leave the milestone part alone. The star rows and the awaited tutorial level are the
 * state kept beside the widgets.
 */
#pragma once

#include "screens/rooms/item_popup.h"

namespace tillside {

class GameResources;
class ICalculateItemsCapSystem;
class IItemStarsSystem;
class IMath;
class IProductOrderSystem;
class IResourceBubbles;
class ItemsBubbleSystem;
class ResourceBubbleConfigs;
class Slider;
struct ItemStarsConfig;
struct Reward;

// Raises a room by a level with each press, and shows how far it is from its next star.
class ItemUpgradeWindow final : public ItemPopup {
public:
    WINDOW(ItemPopup)

    ItemUpgradeWindow();

    void Init() override;
    void UpdateLocalization() override;
    void Tick(float deltaTime) override;

    void ShowUpgradePopUpOnTarget(ItemData& item, const Node* target) { ShowOnTarget(item, target); }
    // The tutorial hears, once, of the press that reaches this level.
    void SetTargetItemLevel(int targetLevel) { _targetItemLevel = targetLevel; }

    // Neither colour has an initialiser below, so their values have to come in through this list.
    FIELDS(ItemPopup, _activeStarColor, _inactiveStarColor)

private:
    void Fill(ItemData& item) override;
    // The item is const here and mutable in Buy: asking whether a press is possible must not
    // change the room.
    bool CanBuy(const ItemData& item) const override;
    void Buy(ItemData& item) override;
    void OnStarReached(ItemData& item, const Reward& reward);

    // What changes with every level.
    void UpdateDataView(ItemData& item);
    float GetProgressBarValue(const ItemData& item) const;
    int CountStars(const ItemData& item) const;

    // What changes with every star.
    void RedrawMilestones(const ItemData& item);
    void UpdateStars(const ItemData& item);
    void RedrawMileStoneReward(const ItemData& item);
    void RedrawIncomeBonus(const ItemData& item);

    Inject<IMath> _math{this};
    Inject<IItemStarsSystem> _stars{this};
    Inject<ICalculateItemsCapSystem> _caps{this};
    Inject<IProductOrderSystem> _orders{this};
    Inject<ItemsBubbleSystem> _itemBubbles{this};
    Inject<IResourceBubbles> _resourceBubbles{this};
    Inject<ResourceBubbleConfigs> _bubbleConfigs{this};
    Inject<GameResources> _resources{this};

    Ref<Text> _nameText{this, "Name"};
    Ref<Text> _levelText{this, "Level"};
    Ref<Text> _incomeText{this, "Income"};
    Ref<Text> _cycleTimeText{this, "CycleTime"};
    Ref<Text> _incomeBonusText{this, "IncomeBonus"};
    Refs<Image> _starIcons{this, "Stars"};
    Ref<Text> _starsOverCountText{this, "MoreStars"};
    Ref<Slider> _progress{this, "Progress"};
    Ref<Image> _starRewardIcon{this, "StarReward"};
    Color _activeStarColor;
    Color _inactiveStarColor;

    // These point at rows that belong to someone else. They are not freed here and have to outlive
    // their stay in this list.
    std::vector<const ItemStarsConfig*> _starRows;
    // Zero until SetTargetItemLevel is called.
    int _targetItemLevel = 0;
};

} // namespace tillside
