/*
 * Draws the cards for kinds of box with the number ready, and leads a press to the window that
 * opens or sells them. The drawing is shared: it asks the virtual CountReadyBoxes and
 * GetEmptyText, which the free card overrides to add its timed box and to show the remaining time
 * in place of a price. The free card draws itself again on every tick and when its in-app raises
 * the reset event.
 */
#include "store/goods/box_cards.h"

#include "core/text/pretty_print.h"
#include "economy/boxes/store_box_storage_system.h"
#include "economy/currency/currency_system.h"
#include "engine/base/strings.h"
#include "store/goods/store_texts.h"
#include "store/ports/store_windows.h"
#include "ui/ports/badge_factory.h"
#include "ui/views/labels.h"
#include "ui/windows/windows_system.h"

namespace tillside {

REGISTER_COMPONENT(BoxStoreItemUI);
REGISTER_COMPONENT(FreeBoxStoreItemWithTimerUI);

BoxStoreItemUI::BoxStoreItemUI() = default;

void BoxStoreItemUI::Init() {
    BaseStoreItemUI::Init();
    if (_boxInfoButton)
        _boxInfoButton->SetCallback({this, &BoxStoreItemUI::ShowContents});
}

void BoxStoreItemUI::Draw() {
    const int ready = CountReadyBoxes();
    _text1->SetText(PrettyPrint::ToLocalized(ToUpper(EnumName(GetConfig().Type))));
    _text2->SetText(Dimmed(ready > 0 ? PrettyPrint::ToLocalized("BOX_OPEN") : GetEmptyText()));
    _count->SetText(PrettyPrint::ToCountString(ready));
    _badge->SetActive(ready > 0);
    // A box for sale is priced in gems, grey while they are short.
    const InAppsConfig& row = GetConfig();
    // A price in another currency never greys the button here, and a ready box needs no payment.
    _button->SetColors(ready > 0 || row.PriceType != GameParamType::Hard ||
                       _currencies->IsEnoughCurrency(GameParamType::Hard, row.Price));
}

void BoxStoreItemUI::OnPressedBuyButton() {
    _windows->OpenWindow<BoxInfoWindow>(GetInApp());
}

int BoxStoreItemUI::CountReadyBoxes() const {
    return _storage->GetAmountBoxByType(GetConfig().Type);
}

std::string BoxStoreItemUI::GetEmptyText() const {
    return PriceSprite(GetConfig().PriceType) + PrettyPrint::ToCountString(GetConfig().Price);
}

void BoxStoreItemUI::ShowContents() {
    _windows->OpenWindow<StoreBoxInfoWindow>(GetConfig().Type);
}

FreeBoxStoreItemWithTimerUI::FreeBoxStoreItemWithTimerUI() = default;

void FreeBoxStoreItemWithTimerUI::Init() {
    BoxStoreItemUI::Init();
    // Cleared first, so that a repeated Init leaves one subscription.
    GetInApp()->ResetEvent.RemoveAll(this);
    GetInApp()->ResetEvent.Add(this, &FreeBoxStoreItemWithTimerUI::Draw);
}

void FreeBoxStoreItemWithTimerUI::Draw() {
    BoxStoreItemUI::Draw();
    // Not merely grey: a tutorial must not point at it, and then wait for a window that won't open.
    _button->SetInteractable(CountReadyBoxes() > 0);
    _badges->UpdateBadges(BadgeNotificationType::Store);
    _badges->UpdateBadges(BadgeNotificationType::StoreBoxes);
}

int FreeBoxStoreItemWithTimerUI::CountReadyBoxes() const {
    // With 2 in stock this is 2 while the countdown runs and 3 once it has ended.
    // BoxPurchaseSystem counts own boxes in the same way, and the two must agree, or the card
    // offers what the window can't open.
    return _storage->GetAmountBoxByType(GameParamType::Box1) + (GetInApp()->IsRunning() ? 0 : 1);
}

std::string FreeBoxStoreItemWithTimerUI::GetEmptyText() const {
    return ClockText(GetInApp()->GetTime());
}

} // namespace tillside
