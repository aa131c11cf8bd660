/*
 * Binds one list entry to a card and its item, and draws level, income, cycle time, bonus, copies
 * and price from them. SetData starts the binding and subscribes to two events, and Reset ends
 * both. A press only asks the card system for the upgrade; the new figures are drawn when the
 * events come back. The redraw methods dereference the card without a check, so they must run only
 * between SetData and Reset.
 */
#include "screens/rooms/items_cards_upgrade_window_item.h"

#include "core/resources/game_resources.h"
#include "core/state/item_data.h"
#include "core/text/pretty_print.h"
#include "economy/boosts/boost_system.h"
#include "economy/formulas/math.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/canvas/slider.h"
#include "screens/rooms/room_labels.h"
#include "ui/views/labels.h"
#include "world/items/items_card_system.h"
#include "world/items/product_order_system.h"

#include <algorithm>
#include <fmt/format.h>

namespace tillside {

REGISTER_COMPONENT(ItemsCardsUpgradeWindowItem);

ItemsCardsUpgradeWindowItem::ItemsCardsUpgradeWindowItem() = default;

void ItemsCardsUpgradeWindowItem::Init() {
    _buyButton->SetCallback({this, &ItemsCardsUpgradeWindowItem::OnPressUpgrade});
}

// The language can change while no card is bound. Then just the button has a text to translate;
// otherwise all labels are rebuilt, since they mix translated words with figures.
void ItemsCardsUpgradeWindowItem::UpdateLocalization() {
    if (_itemCard)
        OnCardUpgrade(*_itemCard);
    else
        _buyButton->SetText(Dimmed(PrettyPrint::ToLocalized("UPGRADE")));
}

// Reset has to come before the new card is stored, because it unsubscribes from the card held in
// _itemCard. The other way round, the old card would go on calling this entry.
void ItemsCardsUpgradeWindowItem::SetData(ItemCard& card, ItemData& item) {
    Reset();
    _itemCard = &card;
    _itemData = &item;
    card.OnUpgrade.Add(this, &ItemsCardsUpgradeWindowItem::OnCardUpgrade);
    // An upgrade of another card can spend currency that this one needs, so the button is drawn
    // again for those too. The rest of the entry depends on its own card and waits for OnUpgrade.
    _cardSystem->OnCardUpgraded.Add(this, &ItemsCardsUpgradeWindowItem::RedrawButton);

    GetNode().SetName(fmt::format("Card{0}", card.GetId()));
    _icon->SetSprite(_resources->GetSprite(item.GetConfig().SpriteName));
    OnCardUpgrade(card);
}

// May be called with no card bound, as SetData does the first time. Clearing _itemCard is what
// marks the entry as free for UpdateLocalization and OnPressUpgrade.
void ItemsCardsUpgradeWindowItem::Reset() {
    if (_itemCard)
        _itemCard->OnUpgrade.RemoveAll(this);
    _cardSystem->OnCardUpgraded.RemoveAll(this);
    _itemCard = {};
}

void ItemsCardsUpgradeWindowItem::OnPressUpgrade() {
    if (_itemCard && !_cardSystem->TryUpgradeItem(_itemCard->GetId()))
        LogInfo("Can't upgrade item");
}

void ItemsCardsUpgradeWindowItem::OnCardUpgrade(ItemCard&) {
    RedrawInfo();
    RedrawButton();
}

void ItemsCardsUpgradeWindowItem::RedrawInfo() {
    const ItemCard& card = *_itemCard;
    // A card at level 0 is shown as level 1.
    _levelText->SetText(fmt::format("{0} {1}", PrettyPrint::ToLocalized("LEVEL"),
                                    PrettyPrint::ToCountString(std::max(card.GetLevel(), 1))));
    _nameText->SetText(PrettyPrint::ToLocalized(fmt::format("ITEM_NAME_{0}", card.GetId())));
    _incomeText->SetText(PrettyPrint::ToLocalized("INCOME") + ": " + IncomeLabel("soft", _math->IncomeOf(*_itemData)));
    _durationText->SetText(PrettyPrint::ToLocalized("DURATION") + ": " +
                           CycleTimeLabel(_orders->GetItemTime(card.GetId())));
    RedrawBonus();

    const int needed = _cardSystem->GetUpgradeCost(card).Cards;
    _copiesText->SetText(
        fmt::format("{0}/{1}", PrettyPrint::ToCountString(card.GetAmount()), PrettyPrint::ToCountString(needed)));
    // With 3 copies of 4 needed the bar stands at 0.75. When none are needed it is full, which
    // also avoids dividing by zero.
    _copiesBar->SetValue(needed > 0 ? static_cast<float>(card.GetAmount()) / static_cast<float>(needed) : 1);
    _badge->SetActive(_cardSystem->IsEnoughUpgradeResources(card));
}

void ItemsCardsUpgradeWindowItem::RedrawBonus() {
    const Boost* boost = _boosts->GetBoost(BoostSourceType::ItemCardBoost, _itemCard->GetId());
    _bonusText->SetActive(boost != nullptr);
    if (!boost)
        return;
    // A boost whose counter is still 0 multiplies by 1 for now, so with a next value of 2 the line
    // reads x1, arrow, x2.
    const int current = boost->GetCounter() > 0 ? ToInt(boost->GetBoostValue()) : 1;
    _bonusText->SetText(fmt::format("{0}: <sprite name=soft>x{1} <sprite name=arrow> x{2}",
                                    PrettyPrint::ToLocalized("BONUS"), PrettyPrint::ToCountString(current),
                                    PrettyPrint::ToDecimalString(boost->GetNextBoostValue())));
}

// An upgrade has two prices, an amount of currency and a number of copies of this card; the label
// shows both, and the button works only when the card system finds enough resources.
void ItemsCardsUpgradeWindowItem::RedrawButton() {
    const ItemCardUpgradeCost cost = _cardSystem->GetUpgradeCost(*_itemCard);
    _buyButton->SetText(Dimmed(fmt::format("{0}{1} <sprite name=item_{2}>{3}", PriceSprite(cost.CurrencyType),
                                           PrettyPrint::ToFormattedString(cost.Currency), _itemCard->GetId(),
                                           PrettyPrint::ToCountString(cost.Cards))));
    _buyButton->SetInteractable(_cardSystem->IsEnoughUpgradeResources(*_itemCard));
}

} // namespace tillside
