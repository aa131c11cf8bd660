/*
 * Shows one card as a row, or an empty slot when there is none. Init stores the card and binds the
 * button; both it and UpdateLocale end in Redraw, which switches the containers and picks ShowCard
 * or ShowEmpty. The title above the boosts is written by UpdateLocale alone, so a row needs that
 * call as well as Init.
 */
#include "screens/slots/select_character_ui_item.h"

#include "core/resources/game_resources.h"
#include "core/text/pretty_print.h"
#include "economy/boosts/boost_system.h"
#include "economy/cards/character_card.h"
#include "screens/cards/card_looks.h"
#include "screens/cards/character_portrait.h"

#include <fmt/format.h>

namespace tillside {

REGISTER_COMPONENT(SelectCharacterUiItem);

SelectCharacterUiItem::SelectCharacterUiItem() = default;

void SelectCharacterUiItem::Init(CharacterCard* card) {
    _characterCard = card;
    _selectButton->SetCallback({this, &SelectCharacterUiItem::OnSelect});
    Redraw();
}

void SelectCharacterUiItem::UpdateLocale() {
    _boostsTitleText->SetText(PrettyPrint::ToLocalized("BOOSTS_STORE_GROUP") + ":");
    Redraw();
}

// Blanks the row without a Redraw, so the containers keep their state until the next Init or
// UpdateLocale.
void SelectCharacterUiItem::Clear() {
    _characterCard = {};
    _portrait->ClearPicture();
    _qualityCardImage->SetSprite({});
    _nameText->SetText("");
}

void SelectCharacterUiItem::Redraw() {
    _emptyContainer->SetActive(!_characterCard);
    _portrait->SetActive(_characterCard);
    _details->SetActive(_characterCard);
    if (_characterCard)
        ShowCard(*_characterCard);
    else
        ShowEmpty();
}

void SelectCharacterUiItem::ShowEmpty() {
    _nameText->SetText(PrettyPrint::ToLocalized("EMPTY_SLOT"));
    _boostsText->SetText("");
}

void SelectCharacterUiItem::ShowCard(const CharacterCard& card) {
    _nameText->SetText(CharacterName(card.GetId()));
    _portrait->ShowPicture(fmt::format("Character_{0}", card.GetId()));

    const Quality quality = card.GetConfig().Quality;
    _portrait->SetQuality(quality);
    _qualityText->SetText(QualityNameOf(card));
    _qualityCardImage->SetSprite(_resources->GetSprite(QualityIconName(quality)));
    _boostsText->SetText(DescribeBoosts(card));
}

// What the card gives once it sits in a slot.
std::string SelectCharacterUiItem::DescribeBoosts(const CharacterCard& card) const {
    std::string lines;
    for (const Boost* boost : _boosts->GetBoostsByParam(GameParamType::Soft)) {
        const BoostConfig& row = boost->GetConfig();
        // Only boosts tied to this very card count: the source must be a character card and the
        // source id the card's own.
        if (row.BoostSourceType != BoostSourceType::CharacterCardBoost || row.SourceId != card.GetId())
            continue;
        // A break goes between lines only, so a single boost leaves no blank line.
        if (!lines.empty())
            lines += '\n';
        // The share grows with the level: a K of 0.05 at level 4 gives 0.2. It is worked out from
        // the row, not read from the boost.
        lines += fmt::format("{0} <sprite name=soft>+{1}", PrettyPrint::ToLocalized("INCOME"),
                             PrettyPrint::ToPercentageString(row.K * static_cast<float>(card.GetLevel())));
    }
    return lines;
}

void SelectCharacterUiItem::OnSelect() {
    // A press on an empty row has no card to hand on and does nothing.
    if (_characterCard)
        OnSelected(*_characterCard);
}

} // namespace tillside
