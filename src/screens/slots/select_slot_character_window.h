#pragma once

#include "core/vocabulary/characters.h"
#include "ui/windows/base_window.h"

namespace tillside {

class CharacterCard;
class IBoostSystem;
class ICharacterCardFactory;
class ICharacterSlots;
class IManagerSlotsSystem;
class IWorkerSlotsSystem;
class ScrollView;
class SelectCharacterUiItem;

// Lets the player choose who takes a slot, from the owned cards of its role that sit in none; the best comes first.
//
// It is opened with the slot's id and its CharacterCardType.
class SelectSlotCharacterWindow final : public BaseWindow {
public:
    WINDOW(BaseWindow)

    SelectSlotCharacterWindow();

    void Init() override;
    bool CanOpen(const WindowParams& params) override;
    void Open(const WindowParams& params) override;
    void UpdateLocalization() override;
    // The button of the first candidate.
    BaseButton* GetTutorialButton(int) override;

private:
    void OnClosed() override;
    // Null for a role that has no slots.
    const ICharacterSlots* GetSlots(CharacterCardType role) const;
    std::vector<CharacterCard*> FindCandidates(const ICharacterSlots& slots) const;
    void ShowCandidates(const std::vector<CharacterCard*>& candidates);
    void OnItemSelected(CharacterCard& card);

    Inject<IWorkerSlotsSystem> _workerSlots{this};
    Inject<IManagerSlotsSystem> _managerSlots{this};
    Inject<ICharacterCardFactory> _cards{this};
    Inject<IBoostSystem> _boosts{this};

    Ref<SelectCharacterUiItem> _currentCharacter{this, "Current"};
    Ref<ScrollView> _list{this, "List"};
    Refs<SelectCharacterUiItem> _rows{this, "List"};
    Ref<Node> _nobodyFree{this, "NobodyFree"};

    int _slotId = 0;
    CharacterCardType _selectType = CharacterCardType::Other;
};

} // namespace tillside
