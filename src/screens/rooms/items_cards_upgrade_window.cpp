/*
 * Shows the opened cards in a fixed set of list entries, with the cards that have item data in
 * this location at the front. Init settles the order, Open binds each card to the entry of the
 * same index, and Close releases the entries again. The second heading is moved to the border
 * between the two groups.
 */
#include "screens/rooms/items_cards_upgrade_window.h"

#include "core/state/game_flags.h"
#include "economy/ports/level_rooms.h"
#include "screens/rooms/items_cards_upgrade_window_item.h"
#include "world/items/items_card_system.h"

#include <algorithm>

namespace tillside {

REGISTER_COMPONENT(ItemsCardsUpgradeWindow);

ItemsCardsUpgradeWindow::ItemsCardsUpgradeWindow() = default;

void ItemsCardsUpgradeWindow::Init() {
    for (ItemsCardsUpgradeWindowItem* entry : _entries)
        entry->Init();
    InitItemsCards();
    BaseWindow::Init();
}

void ItemsCardsUpgradeWindow::InitItemsCards() {
    _cards = _cardSystem->GetOpenedCards();
    // Stable, so within both groups the cards keep the order in which the card system gave them.
    std::stable_partition(_cards.begin(), _cards.end(),
                          [this](const ItemCard* card) { return _items->GetItemData(card->GetId()) != nullptr; });
}

void ItemsCardsUpgradeWindow::Open(const WindowParams& params) {
    RedrawItems();
    BaseWindow::Open(params);
}

// The heading moves for each card that has item data, so it ends behind the last of them: with
// three such cards in front it is given 2, 3 and then 4.
void ItemsCardsUpgradeWindow::RedrawItems() {
    _allItemsTitle->SetActive(_cards.size() > _items->GetItemsData().size());
    for (size_t index = 0; index < _entries.size(); ++index) {
        // The index is checked first because there may be more entries than cards; an entry left
        // over gets null and is hidden.
        ItemData* item = index < _cards.size() ? _items->GetOrCreateItemData(_cards[index]->GetId()) : nullptr;
        _entries[index]->SetActive(item != nullptr);
        if (!item)
            continue;
        _entries[index]->SetData(*_cards[index], *item);
        // Past the first heading and this entry.
        if (_items->GetItemData(_cards[index]->GetId()))
            _allItemsTitle->SetSiblingIndex(static_cast<int>(index) + 2);
    }
}

void ItemsCardsUpgradeWindow::OnOpened() {
    BaseWindow::OnOpened();
    if (!_flags->Has(GameFlag::ItemCardsTutorialFinished))
        _cardSystem->TryStartTutorial();
}

void ItemsCardsUpgradeWindow::Close() {
    // SetData subscribed the entries to their cards, and this ends it while the window is shut.
    for (ItemsCardsUpgradeWindowItem* entry : _entries)
        entry->Reset();
    BaseWindow::Close();
}

void ItemsCardsUpgradeWindow::UpdateLocalization() {
    for (ItemsCardsUpgradeWindowItem* entry : _entries)
        entry->UpdateLocalization();
    BaseWindow::UpdateLocalization();
}

// Null when the list has no entries at all, so the caller has to check.
BaseButton* ItemsCardsUpgradeWindow::GetTutorialButton(int) {
    return _entries.empty() ? nullptr : &_entries.front()->GetBuyButton();
}

} // namespace tillside
