/*
 * Lists the spare equipment of one body part beside the dressed character, the total bonus and the
 * category tabs. Nearly everything is drawn by RedrawItems from the inventory and the current
 * category, so a change of either leads there. The marks of new pieces are shared state: leaving a
 * category, closing the window or opening a piece clears them, and the badges have to be refreshed
 * after that.
 */
#include "screens/inventory/inventory_window.h"

#include "core/state/game_flags.h"
#include "economy/boosts/boost_system.h"
#include "economy/inventory/inventory_system.h"
#include "engine/base/numbers.h"
#include "screens/ports/detail_windows.h"
#include "ui/ports/badge_factory.h"
#include "ui/windows/windows_system.h"

#include <algorithm>
#include <fmt/core.h>

namespace tillside {

REGISTER_COMPONENT(InventoryWindow);

namespace {

// Experience decides first and quality breaks ties, both from high to low: a piece with 50
// experience comes before one with 40 of a better quality.
bool IsListedBefore(const InventoryItem* a, const InventoryItem* b) {
    return std::pair(a->Data.Exp, a->Config.Quality) > std::pair(b->Data.Exp, b->Config.Quality);
}

} // namespace

InventoryWindow::InventoryWindow() = default;

void InventoryWindow::Init() {
    BaseWindow::Init();
    for (InventoryCategoryButtonUi* button : _filterButtons)
        button->OnFilterClicked.Add(this, &InventoryWindow::OnFilterButtonClicked);
    _items->OnItemPressed = {this, &InventoryWindow::ShowItemInfoWindow};
    // These events also arrive while the window is closed, so the handlers check for that before
    // redrawing.
    _inventory->OnEquipItem.Add(this, &InventoryWindow::OnEquipItem);
    _inventory->OnUnEquipItem.Add(this, &InventoryWindow::OnEquipmentChanged);
    _inventory->OnItemUpgrade.Add(this, &InventoryWindow::OnEquipmentChanged);
}

void InventoryWindow::Open(const WindowParams&) {
    BaseWindow::Open({});
    ChangeCategory(ChooseOpeningCategory());
}

// The hats, unless they hold no spare piece while another category holds new ones: the window must not open on an
// empty list with its badge on another tab.
CharacterBodyPart InventoryWindow::ChooseOpeningCategory() const {
    const auto spares = [this](CharacterBodyPart type) {
        std::vector<InventoryItem*> items = _inventory->GetAllItemsByType(type);
        std::erase_if(items, [](const InventoryItem* item) { return item->Data.IsEquipped; });
        return items;
    };
    if (!spares(CharacterBodyPart::Head).empty())
        return CharacterBodyPart::Head;
    // The first tab in button order with a new spare piece wins. If there is none, the choice
    // falls back to the hats, even though their list is empty.
    for (const InventoryCategoryButtonUi* button : _filterButtons) {
        if (std::ranges::any_of(spares(button->GetType()), [](const InventoryItem* item) { return item->Data.IsNew; }))
            return button->GetType();
    }
    return CharacterBodyPart::Head;
}

void InventoryWindow::OnClosed() {
    BaseWindow::OnClosed();
    // Closing counts as having seen the category that was listed.
    ResetNewFlagForCurrentCategory();
    _items->Clear();
}

// Brings up the category of the first owned piece, so that the tutorial has something to point at.
// Outside a running tutorial, once the inventory part is finished, or with nothing owned, the
// category stays as it is.
void InventoryWindow::TutorialCategoryFocus() {
    if (!_flags->Has(GameFlag::TutorialRunning) || _flags->Has(GameFlag::InventoryTutorialFinished))
        return;
    if (const auto owned = _inventory->GetAllItems(); !owned.empty())
        ChangeCategory(owned.front()->Config.SlotType);
}

// The index counts the views shown at the moment. Null means that there is no such view.
BaseButton* InventoryWindow::GetTutorialButton(int index) {
    const InventoryItemUI* view = _items->GetShown(index);
    return view ? &view->GetButton() : nullptr;
}

void InventoryWindow::OnFilterButtonClicked(InventoryCategoryButtonUi& button) {
    // Must come before the change, as it works on the current category, which is still the one
    // being left.
    ResetNewFlagForCurrentCategory();
    ChangeCategory(button.GetType());
}

void InventoryWindow::ShowItemInfoWindow(InventoryItemUI& view) {
    InventoryItem* item = view.GetAssignedItem();
    _windows->OpenWindow<ItemInfoWindow>(item);
    item->Data.IsNew = false;
    // Only the tapped view is redrawn. Rebuilding the list would send it back to the top under the
    // player's finger.
    view.Redraw();
    UpdateFilterButtonBadges();
    _badges->UpdateBadges(BadgeNotificationType::InventoryButton);
}

void InventoryWindow::OnEquipItem() {
    OnEquipmentChanged();
    // The redraw has come first, so the figure cheers in the new piece.
    _playerView->Cheer();
}

// A closed window is drawn afresh when it opens.
void InventoryWindow::OnEquipmentChanged() {
    if (!IsClosed())
        RedrawItems();
}

void InventoryWindow::ChangeCategory(CharacterBodyPart categoryType) {
    _currentSlotType = categoryType;
    for (InventoryCategoryButtonUi* button : _filterButtons)
        button->SetSelected(button->GetType() == categoryType);
    RedrawItems();
}

void InventoryWindow::RedrawItems() {
    std::vector<InventoryItem*> spare = _inventory->GetAllItemsByType(_currentSlotType);
    std::erase_if(spare, [](const InventoryItem* item) { return item->Data.IsEquipped; });
    // A stable sort keeps pieces of equal experience and quality in the inventory's order, so they
    // don't change places between redraws.
    std::ranges::stable_sort(spare, IsListedBefore);
    _items->Show(spare);

    _playerView->Redraw();
    RedrawTotalBonus();
    UpdateFilterButtonBadges();
}

void InventoryWindow::RedrawTotalBonus() {
    const Boost* boost = _boosts->GetBoost(BoostSourceType::InventoryItemsBoost, BoostIds::Equipment);
    // The coefficient is a fraction: 0.25 reads +25%. Without the boost the text is +0%.
    _totalBonus->SetText(fmt::format("+{0}%", boost ? RoundToInt(boost->GetCurrentK() * 100) : 0));
}

void InventoryWindow::UpdateFilterButtonBadges() {
    const auto isNew = [](const InventoryItem* item) { return item->Data.IsNew; };
    for (InventoryCategoryButtonUi* button : _filterButtons) {
        // Worn pieces are counted too, though the list leaves them out.
        const auto count = std::ranges::count_if(_inventory->GetAllItemsByType(button->GetType()), isNew);
        button->SetBadgeCount(static_cast<int>(count));
    }
}

// Covers worn pieces as well, because the badges count them. The tabs' own badges are not redrawn
// here: that happens in RedrawItems, on the change of category or the next opening.
void InventoryWindow::ResetNewFlagForCurrentCategory() {
    for (InventoryItem* item : _inventory->GetAllItemsByType(_currentSlotType))
        item->Data.IsNew = false;
    _badges->UpdateBadges(BadgeNotificationType::InventoryButton);
}

} // namespace tillside
