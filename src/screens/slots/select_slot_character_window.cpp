/*
 * Offers the free cards of one role for one slot and passes the chosen one to the slots system.
 * CanOpen checks the parameters; Open remembers the slot and role, shows who sits there now, and
 * gives the sorted list from FindCandidates to ShowCandidates, which spreads it over a fixed set
 * of rows. A pressed row comes back through OnItemSelected, which relies on the slot id and role
 * that Open stored.
 */
#include "screens/slots/select_slot_character_window.h"

#include "economy/boosts/boost_system.h"
#include "economy/cards/character_cards_factory.h"
#include "economy/cards/character_slot_data.h"
#include "economy/ports/character_slots.h"
#include "engine/canvas/scroll_view.h"
#include "screens/ports/detail_windows.h"
#include "screens/slots/select_character_ui_item.h"

#include <algorithm>

namespace tillside {

REGISTER_COMPONENT(SelectSlotCharacterWindow);

SelectSlotCharacterWindow::SelectSlotCharacterWindow() = default;

void SelectSlotCharacterWindow::Init() {
    BaseWindow::Init();
    // Subscribed here once; Open only gives the rows new cards.
    for (SelectCharacterUiItem* row : _rows)
        row->OnSelected.Add(this, &SelectSlotCharacterWindow::OnItemSelected);
}

// Open dereferences the same parameters without a test, so a request that lacks them must be
// refused here.
bool SelectSlotCharacterWindow::CanOpen(const WindowParams& params) {
    const SelectSlotCharacterParams* slot = params.Find<SelectSlotCharacterWindow>();
    return slot && GetSlots(slot->Role) && BaseWindow::CanOpen(params);
}

void SelectSlotCharacterWindow::Open(const WindowParams& params) {
    const SelectSlotCharacterParams& wanted = *params.Find<SelectSlotCharacterWindow>();
    _slotId = wanted.SlotId;
    _selectType = wanted.Role;
    const ICharacterSlots* slots = GetSlots(_selectType);
    if (!slots) {
        ForceClose();
        return;
    }
    BaseWindow::Open(params);
    const CharacterSlotData* slot = slots->GetSlotDataById(_slotId);
    // An unknown id gives a null slot, which shows as an empty one.
    _currentCharacter->Init(slot ? slot->GetCharacterCard() : nullptr);
    ShowCandidates(FindCandidates(*slots));
}

void SelectSlotCharacterWindow::OnClosed() {
    // First, since a listener of the close may open it again.
    for (SelectCharacterUiItem* row : _rows)
        row->Clear();
    BaseWindow::OnClosed();
}

void SelectSlotCharacterWindow::UpdateLocalization() {
    BaseWindow::UpdateLocalization();
    _currentCharacter->UpdateLocale();
    for (SelectCharacterUiItem* row : _rows)
        row->UpdateLocale();
}

BaseButton* SelectSlotCharacterWindow::GetTutorialButton(int) {
    for (const SelectCharacterUiItem* row : _rows) {
        if (row->IsActive())
            return &row->GetSelectButton();
    }
    return nullptr;
}

const ICharacterSlots* SelectSlotCharacterWindow::GetSlots(CharacterCardType role) const {
    switch (role) {
    case CharacterCardType::WorkerGirl: return _workerSlots.Get();
    case CharacterCardType::ManagerGirl: return _managerSlots.Get();
    default: return nullptr;
    }
}

std::vector<CharacterCard*> SelectSlotCharacterWindow::FindCandidates(const ICharacterSlots& slots) const {
    std::vector<CharacterCard*> candidates = _cards->GetByCardLevel(1);
    std::erase_if(candidates, [this](const CharacterCard* card) { return card->GetConfig().Type != _selectType; });
    // Drops the seated cards, including the one in this slot, which is shown apart. A slot without
    // a card removes nothing, since no candidate is null.
    for (const CharacterSlotData* slot : slots.GetAllSlotsData())
        std::erase(candidates, slot->GetCharacterCard());

    const auto boostOf = [this](const CharacterCard* card) {
        const Boost* boost = _boosts->GetBoost(BoostSourceType::CharacterCardBoost, card->GetId());
        return boost ? boost->GetBoostValue() : 0;
    };
    // Highest boost first; a card without a boost counts as 0, and equal ones keep their order.
    // Boosts of 0.1, none and 0.3 come out as 0.3, 0.1, none.
    std::ranges::stable_sort(candidates, std::greater{}, boostOf);
    return candidates;
}

void SelectSlotCharacterWindow::ShowCandidates(const std::vector<CharacterCard*>& candidates) {
    for (size_t index = 0; index < _rows.size(); ++index) {
        SelectCharacterUiItem& row = *_rows[index];
        // With 5 rows and 3 candidates, rows 0 to 2 get cards, while rows 3 and 4 get null, which
        // hides them and drops any earlier card. The number of rows is also the most candidates
        // that can be shown.
        CharacterCard* card = index < candidates.size() ? candidates[index] : nullptr;
        row.SetActive(card != nullptr);
        row.GetNode().SetName(card ? "Character" + std::to_string(card->GetId()) : "FreeRow");
        row.Init(card);
    }
    _nobodyFree->SetActive(candidates.empty());
    // Back to the top, where the best candidate is, in case the list was scrolled before.
    _list->SetNormalizedPosition({0, 1});
}

void SelectSlotCharacterWindow::OnItemSelected(CharacterCard& card) {
    // Only the two roles that have slots get past Open, so whatever isn't a manager here is a
    // worker.
    if (_selectType == CharacterCardType::ManagerGirl)
        _managerSlots->TrySetManager(card, _slotId);
    else
        _workerSlots->TrySetWorker(card, _slotId);
    Close();
}

} // namespace tillside
