/*
 * Draws one slot as a tile, according to the slot's state. Redraw switches the containers and
 * fills in the character only for a busy slot, through ShowCharacter and DescribeBoost. Widgets
 * that a layout may leave out are tested before use. A press raises OnSlotClicked with the tile
 * itself, so a listener can ask GetData which slot it stands for.
 */
#include "screens/slots/character_slot_ui_view.h"

#include "core/resources/game_resources.h"
#include "core/text/pretty_print.h"
#include "economy/boosts/boost_system.h"
#include "economy/cards/character_card.h"
#include "economy/cards/character_slot_data.h"
#include "screens/cards/card_looks.h"
#include "screens/cards/character_portrait.h"
#include "screens/widgets/animated_avatar_view.h"

namespace tillside {

REGISTER_COMPONENT(CharacterSlotUiView);

CharacterSlotUiView::CharacterSlotUiView() = default;

void CharacterSlotUiView::Init() {
    _button->SetCallback({this, [this] { OnSlotClicked(*this); }});
    SetActive(false);
}

void CharacterSlotUiView::Redraw(const CharacterSlotData* slotData) {
    // Null hides the tile and returns before _data is touched, so GetData keeps the slot of the
    // last real drawing.
    SetActive(slotData != nullptr);
    if (!slotData)
        return;
    _data = slotData;

    const CharacterSlotState state = slotData->GetState();
    _blockedContainer->SetActive(state == CharacterSlotState::Blocked);
    _emptyContainer->SetActive(state == CharacterSlotState::Empty);
    _workerContainer->SetActive(state == CharacterSlotState::Busy);
    _button->SetInteractable(state != CharacterSlotState::Blocked);
    if (_badgeContainer)
        _badgeContainer->SetActive(state == CharacterSlotState::Empty);

    // The card is read only in the busy state. In the others it stays null, which empties the
    // boost text and passes null to the animated avatar.
    const CharacterCard* card = state == CharacterSlotState::Busy ? slotData->GetCharacterCard() : nullptr;
    if (_softBoostText)
        _softBoostText->SetText(card ? DescribeBoost(*card) : "");
    if (card)
        ShowCharacter(*card);
    else if (_animatedAvatar)
        _animatedAvatar->ShowCardAvatar(nullptr);
}

void CharacterSlotUiView::ClearGraphics() {
    _portrait->ClearPicture();
    if (_animatedAvatar)
        _animatedAvatar->Clear();
}

void CharacterSlotUiView::ShowCharacter(const CharacterCard& card) {
    _nameText->SetText(CharacterName(card.GetId()));
    _portrait->ShowPicture(AvatarNameOf(card, *_resources));
    // Off by default, and then the frame isn't recoloured for the card's quality.
    if (_changeFrameColorToRarity)
        _portrait->SetQuality(card.GetConfig().Quality);
    if (_animatedAvatar)
        _animatedAvatar->ShowCardAvatar(&card.GetConfig());
}

// A card without a boost gives an empty text, not a zero.
std::string CharacterSlotUiView::DescribeBoost(const CharacterCard& card) const {
    const Boost* boost = _boosts->GetBoost(BoostSourceType::CharacterCardBoost, card.GetId());
    return boost ? "<sprite name=soft>+" + PrettyPrint::ToPercentageString(boost->GetBoostValue()) : "";
}

} // namespace tillside
