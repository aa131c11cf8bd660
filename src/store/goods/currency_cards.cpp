/*
 * Draws the cards that sell currency, tokens and skipped time for money. The first two differ only
 * in the sprite before the amount. The time skip computes its income on each draw and keeps it,
 * and that number travels with the purchase until GrantIncome pays it out.
 */
#include "store/goods/currency_cards.h"

#include "core/balance/rows/item_rows.h"
#include "core/media/sound_events.h"
#include "core/state/item_data.h"
#include "core/text/pretty_print.h"
#include "economy/ports/level_rooms.h"
#include "store/goods/store_texts.h"
#include "store/purchases/purchase_bubbles.h"
#include "store/purchases/store_goods_system.h"
#include "ui/views/labels.h"

namespace tillside {

REGISTER_COMPONENT(InAppStoreItemUI);
REGISTER_COMPONENT(TokensStoreItemUI);
REGISTER_COMPONENT(TimeSkipStoreItemUI);

std::string InAppStoreItemUI::GetHeaderSprite() const {
    return PriceSprite(GetConfig().Type);
}

void InAppStoreItemUI::DrawGoods() {
    _text1->SetText(GetHeaderSprite() + PrettyPrint::ToCountString(GetConfig().Amount));
}

std::string InAppStoreItemUI::GetPriceText() const {
    return Dimmed(CoinPrice(GetConfig().Price));
}

std::string TokensStoreItemUI::GetHeaderSprite() const {
    return SpriteTag(_headerSpriteName);
}

TimeSkipStoreItemUI::TimeSkipStoreItemUI() = default;

void TimeSkipStoreItemUI::DrawGoods() {
    _income = _goods->GetTimeSkipIncome(*GetInApp());
    const bool earns = _income > 0;
    // The front item is read only while there is income, and the list must not be empty then.
    _text1->SetText(
        earns ? SpriteTag(_items->GetItemsData().front()->GetConfig().SoftIconSprite) + SoftAmountText(_income) : "");
    _back->SetGrey(!earns);
    _button->SetActive(earns);
}

std::string TimeSkipStoreItemUI::GetPriceText() const {
    return SpriteTag("TavokiCoin") + Dimmed(PrettyPrint::ToCountString(GetConfig().Price));
}

// Passes its own callback in place of the base's Grant. The income is captured by value, so a
// redraw during the payment does not alter it.
void TimeSkipStoreItemUI::OnPressedBuyButton() {
    // What the card showed is what is sold.
    _inApps->Purchase(*GetInApp(), InAppPlacement::Shop, {this, [this, income = _income] { GrantIncome(income); }});
}

void TimeSkipStoreItemUI::GrantIncome(double income) {
    // When the grant is refused there is no bubble and no sound.
    if (!_goods->GrantTimeSkip(income))
        return;
    _bubbles->SpawnResourceBubble(GameParamType::Soft, income, PurchaseFlight(GetNode().GetPosition().XY()));
    SoundEvents::Play(GameSoundType::BuyItem);
}

} // namespace tillside
