/*
 * Fills a window with one piece of equipment and passes the player's choice on to the inventory or
 * the upgrade window. CanOpen turns down params without an item, so Open can read them without a
 * test of its own. The drawing is done once per opening, and each of the three button handlers
 * ends by closing the window, so no text is refreshed while it is up. The bonus text goes from
 * DescribeBonus through BonusOf and FindWorn, which set the piece against the one worn on the same
 * body part.
 */
#include "screens/inventory/item_info_window.h"

#include "core/text/pretty_print.h"
#include "core/tools/find.h"
#include "economy/formulas/math.h"
#include "economy/inventory/inventory_system.h"
#include "economy/inventory/targets_inventory_controller.h"
#include "engine/base/numbers.h"
#include "screens/ports/detail_windows.h"
#include "ui/views/labels.h"
#include "ui/windows/windows_system.h"

#include <cmath>
#include <fmt/core.h>

namespace tillside {

REGISTER_COMPONENT(ItemInfoWindow);

namespace {

constexpr std::string_view GainColor = "<color=#8dc534>";
constexpr std::string_view LossColor = "<color=#EA3323>";

// Rounds down, below zero too: 7.6 gives 7, but -2.5 gives -3, so even a loss of 0.2 shows as -1%
// and never as 0%.
int WholePercent(double percent) {
    return ToInt(std::floor(percent));
}

} // namespace

ItemInfoWindow::ItemInfoWindow() = default;

void ItemInfoWindow::Init() {
    BaseWindow::Init();
    _equipButton->SetCallback({this, &ItemInfoWindow::OnEquipPressed});
    _unEquipButton->SetCallback({this, &ItemInfoWindow::OnUnEquipPressed});
    _upgradeButton->SetCallback({this, &ItemInfoWindow::OnUpgradeButtonPressed});
}

// An empty slot asks too.
bool ItemInfoWindow::CanOpen(const WindowParams& params) {
    const Handle<InventoryItem>* item = params.Find<ItemInfoWindow>();
    return item && *item && BaseWindow::CanOpen(params);
}

void ItemInfoWindow::Open(const WindowParams& params) {
    BaseWindow::Open(params);
    // The handle is copied, because the button callbacks need the item after this call and its
    // params are gone.
    _currentItem = *params.Find<ItemInfoWindow>();
    Redraw(*_currentItem);
    RedrawUpgradeButton(*_currentItem);
}

void ItemInfoWindow::OnEquipPressed() {
    _inventory->TryEquipItem(_currentItem);
    Close();
}

void ItemInfoWindow::OnUnEquipPressed() {
    _inventory->TryUnEquipItem(_currentItem);
    Close();
}

void ItemInfoWindow::OnUpgradeButtonPressed() {
    _windows->OpenWindow<InvItemUpgradeWindow>(_currentItem);
    Close();
}

void ItemInfoWindow::Redraw(const InventoryItem& item) {
    _itemNameText->SetText(PrettyPrint::ToLocalized(item.Config.NameToken));
    _itemQualityText->SetText(QualityNameOf(item));
    _profitText->SetText(DescribeBonus(item));
    _tile->Show(&item);
    // These two are opposites, so one item never shows both.
    _equipButton->SetActive(!item.Data.IsEquipped);
    _unEquipButton->SetActive(item.Data.IsEquipped);
}

void ItemInfoWindow::RedrawUpgradeButton(const InventoryItem& item) {
    // MaxLevel can itself be reached: with a MaxLevel of 10, a piece at level 9 keeps the button
    // on, and at level 10 the button goes off.
    const bool canGrow = _inventory->GetItemLevel(item) < item.Config.MaxLevel;
    _upgradeButton->SetInteractable(canGrow);
    _upgradeButton->SetText(canGrow ? Dimmed(PrettyPrint::ToLocalized("UPGRADE")) : PrettyPrint::ToLocalized("MAX"));
}

std::string ItemInfoWindow::DescribeBonus(const InventoryItem& item) const {
    const std::optional<double> bonus = BonusOf(item);
    if (!bonus)
        return fmt::format("{0}{1}%", GainColor, 0);
    if (item.Data.IsEquipped)
        return fmt::format("{0}%", WholePercent(*bonus));

    // Only a spare piece gets this far. An empty slot, or a worn piece without the boost, counts
    // as 0. The difference is rounded after the subtraction, not before: 20 against 12.4 is 7.6
    // and shows +7%, while 12.5 against 15 is -2.5 and shows -3%. A loss brings its minus sign
    // along in the number, so only the gain's format adds a sign.
    const InventoryItem* worn = FindWorn(item.Config.SlotType);
    const double gain = *bonus - (worn ? BonusOf(*worn).value_or(0) : 0);
    return gain >= 0 ? fmt::format("{0}+{1}%", GainColor, WholePercent(gain))
                     : fmt::format("{0}{1}%", LossColor, WholePercent(gain));
}

std::optional<double> ItemInfoWindow::BonusOf(const InventoryItem& item) const {
    constexpr GameParamType Bonus = GameParamType::InventoryItemSoftBoost;
    const InventoryItemBoost* entry = FindBy(item.Config.Boosts, &InventoryItemBoost::Type, Bonus);
    // No entry means that the config lists no such boost, which differs from a boost that works
    // out at zero.
    if (!entry)
        return std::nullopt;
    return _math->GetValue(Bonus, _inventory->GetItemLevel(item), entry->Value, item.Config.Id);
}

const InventoryItem* ItemInfoWindow::FindWorn(CharacterBodyPart bodyPart) const {
    const TargetWithItemsData* target = _targets->GetCurrentTarget();
    // Without a current target, or without a slot for this body part, the result is null, and
    // DescribeBonus then compares with 0.
    const auto* slot = target ? FindBy(target->InventorySlots, &InventorySlotData::SlotType, bodyPart) : nullptr;
    return slot ? _inventory->GetItemData((*slot)->ItemId) : nullptr;
}

} // namespace tillside
