#pragma once

#include "engine/container/inject.h"
#include "ui/buttons/base_button.h"

namespace tillside {

class CharacterCard;
class CharacterPortrait;
class GameResources;
class IBoostSystem;

// One character who could take a slot, or the one who has it.
class SelectCharacterUiItem final : public BaseUIView {
public:
    SelectCharacterUiItem();

    Event<CharacterCard&> OnSelected;

    // Without a card it shows an empty slot.
    void Init(CharacterCard* card);
    void UpdateLocale();
    // Forgets the card and lets go of its pictures.
    void Clear();

    BaseButton& GetSelectButton() const { return *_selectButton; }

private:
    void Redraw();
    void ShowEmpty();
    void ShowCard(const CharacterCard& card);
    std::string DescribeBoosts(const CharacterCard& card) const;
    void OnSelect();

    Inject<GameResources> _resources{this};
    Inject<IBoostSystem> _boosts{this};

    Ref<CharacterPortrait> _portrait{this, "Portrait"};
    Ref<Node> _emptyContainer{this, "Empty"};
    Ref<Text> _nameText{this, "Name"};
    Ref<Node> _details{this, "Details"};
    Ref<Image> _qualityCardImage{this, "QualityCard"};
    Ref<Text> _qualityText{this, "Quality"};
    Ref<Text> _boostsTitleText{this, "BoostsTitle"};
    Ref<Text> _boostsText{this, "Boosts"};
    Ref<BaseButton> _selectButton{this, "Select"};

    Handle<CharacterCard> _characterCard;
};

} // namespace tillside
