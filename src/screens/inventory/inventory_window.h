#pragma once

#include "screens/inventory/equipment_list.h"
#include "screens/inventory/inventory_category_button_ui.h"
#include "screens/inventory/inventory_player_view.h"
#include "ui/windows/base_window.h"

namespace tillside {

class GameFlags;
class IBadgeFactory;
class IBoostSystem;

// The main character's equipment: what is worn, what that earns, and the spare pieces by body part.
class InventoryWindow final : public BaseWindow {
public:
    WINDOW(BaseWindow)

    InventoryWindow();

    void Init() override;
    void Open(const WindowParams& params) override;

    // For the tutorial: turns to the first piece that the player got, and gives the buttons of the listed pieces.
    void TutorialCategoryFocus();
    BaseButton* GetTutorialButton(int index) override;

private:
    void OnClosed() override;

    void OnFilterButtonClicked(InventoryCategoryButtonUi& button);
    void ShowItemInfoWindow(InventoryItemUI& view);
    void OnEquipItem();
    void OnEquipmentChanged();

    CharacterBodyPart ChooseOpeningCategory() const;
    void ChangeCategory(CharacterBodyPart categoryType);
    void RedrawItems();
    void RedrawTotalBonus();
    void UpdateFilterButtonBadges();
    void ResetNewFlagForCurrentCategory();

    Inject<IInventorySystem> _inventory{this};
    Inject<IBoostSystem> _boosts{this};
    Inject<IBadgeFactory> _badges{this};
    Inject<WindowsSystem> _windows{this};
    Inject<GameFlags> _flags{this};

    Ref<InventoryPlayerView> _playerView{this, "Slots"};
    Ref<Text> _totalBonus{this, "TotalBonus"};
    Refs<InventoryCategoryButtonUi> _filterButtons{this, "Categories"};
    Ref<EquipmentList> _items{this, "Items"};
    CharacterBodyPart _currentSlotType = CharacterBodyPart::Head;
};

} // namespace tillside
