/*
 * Runs the merging of spare pieces into the current one. A tap on a candidate changes the
 * selection, and the texts and the bar are then drawn from a preview of the merge with that
 * selection. The merge button hands the same selection to the inventory, after which the window
 * starts over with nothing chosen. The list is rebuilt only on opening and after a merge, so taps
 * leave it where it was scrolled.
 */
#include "screens/inventory/inv_item_upgrade_window.h"

#include "core/text/pretty_print.h"
#include "economy/formulas/math.h"
#include "economy/inventory/inventory_system.h"
#include "screens/ports/detail_windows.h"
#include "ui/toasts/text_message_factory.h"

#include <algorithm>
#include <fmt/core.h>

namespace tillside {

REGISTER_COMPONENT(InvItemUpgradeWindow);

namespace {

// Only the highest level fills the bar.
constexpr float NearlyFull = 0.95f;

} // namespace

InvItemUpgradeWindow::InvItemUpgradeWindow() = default;

void InvItemUpgradeWindow::Init() {
    BaseWindow::Init();
    _candidates->OnItemPressed = {this, &InvItemUpgradeWindow::OnMergeItemClicked};
    _candidates->OnItemShown = {this, &InvItemUpgradeWindow::CheckForSelection};
    _mergeButton->SetCallback({this, &InvItemUpgradeWindow::OnMergeClicked});
}

// Open dereferences the parameter without a check of its own, so a missing or null piece has to be
// turned down here.
bool InvItemUpgradeWindow::CanOpen(const WindowParams& params) {
    const Handle<InventoryItem>* item = params.Find<InvItemUpgradeWindow>();
    return item && *item && BaseWindow::CanOpen(params);
}

void InvItemUpgradeWindow::Open(const WindowParams& params) {
    BaseWindow::Open(params);
    _currentItem = *params.Find<InvItemUpgradeWindow>();
    // Cleared before the redraws, since the preview is made from it. Choices from the last opening
    // would otherwise count towards this piece.
    _selectedItems.clear();
    RedrawBaseInfo();
    Redraw();
    RedrawItems();
    const MergeOutcome after = Preview();
    // On opening the bar takes its place at once. Later changes sweep there.
    _progress->JumpTo(after.Level, after.Fraction);
}

void InvItemUpgradeWindow::Close() {
    BaseWindow::Close();
    _progress->Stop();
}

void InvItemUpgradeWindow::OnMergeItemClicked(InventoryItemUI& view) {
    InventoryItem* item = view.GetAssignedItem();
    // The erase doubles as the test: it removes the piece if it was chosen, and a count of 0 means
    // that this tap should add it.
    const bool wasSelected = std::erase(_selectedItems, item) > 0;
    if (!wasSelected) {
        // The preview doesn't include the tapped piece yet. So the piece that reaches the cap is
        // still accepted, and the next one is refused. Taking a piece back is not subject to the
        // cap.
        if (Preview().CapReached) {
            _messages->SpawnMessage(PrettyPrint::ToLocalized("INV_ITEM_CAP_LEVEL_MSG"));
            return;
        }
        _selectedItems.emplace_back(item);
    }
    view.SetSelected(!wasSelected);
    Redraw();
    RedrawProgress();
}

// The pieces are handed over before the selection is cleared, and the redraws come after, so that
// they show the new level with no pending gain. Listeners hear of the merge last, when the window
// already shows its result.
void InvItemUpgradeWindow::OnMergeClicked() {
    _inventory->UpgradeItem(*_currentItem, Chosen());
    _selectedItems.clear();
    RedrawBaseInfo();
    Redraw();
    RedrawProgress();
    RedrawItems();
    _mergeClip->Play();
    _mergeSparkles->Play();
    OnMergeSuccess();
}

// Puts the mark back when a chosen piece scrolls into view again, because a view drops its mark
// whenever it is given a piece.
void InvItemUpgradeWindow::CheckForSelection(InventoryItemUI& view) {
    const InventoryItem* item = view.GetAssignedItem();
    view.SetSelected(std::find(_selectedItems.begin(), _selectedItems.end(), item) != _selectedItems.end());
}

void InvItemUpgradeWindow::RedrawBaseInfo() {
    _tile->Show(_currentItem);
    _nameText->SetText(PrettyPrint::ToLocalized("UPGRADE") + ": " +
                       PrettyPrint::ToLocalized(_currentItem->Config.NameToken));
    _rarityText->SetText(QualityNameOf(*_currentItem));
}

void InvItemUpgradeWindow::RedrawItems() {
    std::vector<InventoryItem*> spare = _inventory->GetAllItemsByType(_currentItem->Config.SlotType);
    // Neither the piece being improved nor one that is worn may be offered as material.
    std::erase_if(spare, [this](const InventoryItem* item) { return _currentItem == item || item->Data.IsEquipped; });
    _candidates->Show(spare);
}

void InvItemUpgradeWindow::Redraw() {
    const int levelNow = _inventory->GetItemLevel(*_currentItem);
    const int levelAfter = Preview().Level;
    // The gain is never shown below zero: from level 3 to a previewed 5 it reads +2, and without a
    // rise +0.
    _levelIncreaseText->SetText(
        fmt::format("{0}{1} +{2}", PrettyPrint::ToLocalized("LV"), levelNow, std::max(levelAfter - levelNow, 0)));
    _mergeWarningText->SetText(fmt::format("{0} {1}", PrettyPrint::ToLocalized("ITEM_MERGE_WARNING"),
                                           PrettyPrint::ToCountString(static_cast<double>(_selectedItems.size()))));
    _boostsText->SetText(DescribeBoosts(levelNow, levelAfter));
    // With nothing chosen the button is off, so a merge isn't started with an empty selection.
    _mergeButton->SetInteractable(!_selectedItems.empty());
}

void InvItemUpgradeWindow::RedrawProgress() {
    const MergeOutcome after = Preview();
    // A fraction of 1 below the cap is drawn as 0.95, while 0.4 stays 0.4. At the cap the bar is
    // filled whatever the fraction.
    const float belowCap = after.Fraction >= 1 ? NearlyFull : after.Fraction;
    _progress->SweepTo(after.Level, after.CapReached ? 1 : belowCap);
}

std::string InvItemUpgradeWindow::DescribeBoosts(int levelNow, int levelAfter) const {
    const InventoryItemConfig& config = _currentItem->Config;
    std::string text;
    for (const InventoryItemBoost& boost : config.Boosts) {
        if (!text.empty())
            text += "\n";
        if (boost.Type != GameParamType::InventoryItemSoftBoost)
            continue;
        // The boost's value is worked out by the formulas for a given level, so the present and
        // the previewed bonus come from the same calculation.
        const auto bonusAt = [&](int level) {
            return PrettyPrint::ToDecimalString(_math->GetValue(boost.Type, level, boost.Value, config.Id), "0.###");
        };
        // A gain in green, only when the pieces chosen so far raise the level: nothing chosen changes nothing.
        const std::string name = PrettyPrint::ToLocalized("INV_ITEM_SOFT_BOOST");
        text += levelAfter == levelNow ? fmt::format("{0}: {1}%", name, bonusAt(levelNow))
                                       : fmt::format("<color=#8dc534>+{0}%</color> {1}: {0}% <sprite name=arrow> {2}%",
                                                     bonusAt(levelNow), name, bonusAt(levelAfter));
    }
    return text;
}

std::vector<InventoryItem*> InvItemUpgradeWindow::Chosen() const {
    return {_selectedItems.begin(), _selectedItems.end()};
}

// The level text, the cap test and the bar all come from this one call, so they agree on the
// outcome.
MergeOutcome InvItemUpgradeWindow::Preview() const {
    return _inventory->PreviewMerge(*_currentItem, Chosen());
}

} // namespace tillside
