/*
 * Draws the cards for bonuses sold for money, building their texts from the row's Amount and Id.
 */
#include "store/goods/bonus_cards.h"

#include "core/text/pretty_print.h"
#include "store/goods/store_texts.h"

#include <fmt/format.h>

namespace tillside {

REGISTER_COMPONENT(BoostStoreItemUi);
REGISTER_COMPONENT(OfflineStoreItemUi);

void BonusStoreItemUi::DrawGoods() {
    _text1->SetText(GetBonusText());
    // Both texts are optional; for a row with Id 7 the keys are PACK_NAME_7 and PACK_DESC_7.
    if (_boostName)
        _boostName->SetText(PrettyPrint::ToLocalized(fmt::format("PACK_NAME_{0}", GetConfig().Id)));
    if (_boostDesc)
        _boostDesc->SetText(PrettyPrint::ToLocalized(fmt::format("PACK_DESC_{0}", GetConfig().Id)));
}

std::string BoostStoreItemUi::GetBonusText() const {
    return BonusText("INCOME_BOOST", PrettyPrint::ToCountString(GetConfig().Amount) + "%");
}

std::string OfflineStoreItemUi::GetBonusText() const {
    const std::string hours = PrettyPrint::ToCountString(GetConfig().Amount) + PrettyPrint::ToLocalized("HH");
    return "<sprite name=cycle>" + BonusText("OFFLINE_BONUS", hours);
}

void OfflineStoreItemUi::OnBought() {
    // IsRunning asks about the card here, not about its in-app's countdown.
    if (IsRunning())
        RedrawWithGroup();
}

} // namespace tillside
