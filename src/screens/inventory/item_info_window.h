/*
 * Declares the window for one piece of equipment: Open stores the item, and the button handlers
 * act on it later. CanOpen has to agree first, as Open doesn't test the item again.
 */
#pragma once

#include "economy/inventory/inventory_item.h"
#include "screens/inventory/equipment_tile.h"
#include "ui/buttons/base_button.h"
#include "ui/windows/base_window.h"

namespace tillside {

class IMath;
class TargetsInventoryController;
class WindowsSystem;

// One piece of equipment, and what wearing it would change.
class ItemInfoWindow final : public BaseWindow {
public:
    WINDOW(BaseWindow)

    ItemInfoWindow();

    void Init() override;
    bool CanOpen(const WindowParams& params) override;
    void Open(const WindowParams& params) override;
    // The index plays no part: each one gives the equip button.
    BaseButton* GetTutorialButton(int) override { return _equipButton; }

private:
    void OnEquipPressed();
    void OnUnEquipPressed();
    void OnUpgradeButtonPressed();

    void Redraw(const InventoryItem& item);
    void RedrawUpgradeButton(const InventoryItem& item);
    // A worn piece is described by its own bonus, a spare one by the difference that putting it on
    // would make.
    std::string DescribeBonus(const InventoryItem& item) const;
    // In percent; nothing for a piece that doesn't raise the income.
    std::optional<double> BonusOf(const InventoryItem& item) const;
    const InventoryItem* FindWorn(CharacterBodyPart bodyPart) const;

    Inject<IInventorySystem> _inventory{this};
    Inject<TargetsInventoryController> _targets{this};
    Inject<IMath> _math{this};
    Inject<WindowsSystem> _windows{this};

    Ref<Text> _itemNameText{this, "Title"};
    Ref<Text> _itemQualityText{this, "Quality"};
    Ref<Text> _profitText{this, "Bonus"};
    Ref<EquipmentTile> _tile{this, "EquipmentTile"};
    Ref<BaseButton> _upgradeButton{this, "Upgrade"};
    Ref<BaseButton> _equipButton{this, "Equip"};
    Ref<BaseButton> _unEquipButton{this, "Unequip"};
    // Replaced by each Open and not cleared by the button handlers.
    Handle<InventoryItem> _currentItem;
};

} // namespace tillside
