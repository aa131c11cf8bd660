/*
 * Shows which resources are missing and takes hard currency for them, without handing out anything
 * itself. Open copies the price from the parameters, OnPressedBuy pays that same price, and the
 * result goes to the listeners of OnBuyResources. They have to be subscribed before the player
 * pays, as they do the granting.
 */
#include "store/side_windows/buy_resources_window.h"

#include "core/text/pretty_print.h"
#include "economy/currency/currency_system.h"
#include "engine/base/strings.h"
#include "online/saves/save_system.h"
#include "screens/widgets/hard_payment.h"
#include "store/ports/store_windows.h"
#include "ui/toasts/text_message_factory.h"
#include "ui/views/labels.h"

#include <fmt/format.h>

namespace tillside {

REGISTER_COMPONENT(BuyResourcesWindow);

namespace {

std::string DescribeMissing(const std::string& name, int amount) {
    // A resource that isn't lacking leaves its half of the line empty, so one missing resource can
    // be shown alone.
    if (amount <= 0)
        return {};
    return fmt::format("{0}<size=85>{1}</size>", ToLower(PrettyPrint::ToParamText(name)), amount);
}

} // namespace

BuyResourcesWindow::BuyResourcesWindow() = default;

void BuyResourcesWindow::Init() {
    _buyButton->SetCallback({this, &BuyResourcesWindow::OnPressedBuy});
    BaseWindow::Init();
}

bool BuyResourcesWindow::CanOpen(const WindowParams& params) {
    return params.Find<BuyResourcesWindow>() && BaseWindow::CanOpen(params);
}

void BuyResourcesWindow::Open(const WindowParams& params) {
    // Dereferenced unchecked, as CanOpen refuses parameters of another kind.
    const BuyResourcesParams& missing = *params.Find<BuyResourcesWindow>();
    _hardPrice = missing.Price;
    _missing->SetText(DescribeMissing(missing.FirstName, missing.FirstAmount) + "     " +
                      DescribeMissing(missing.SecondName, missing.SecondAmount));
    _buyButton->SetText(Dimmed("<sprite name=hard>" + PrettyPrint::ToCountString(_hardPrice)));
    _buyButton->SetColors(_currencies->IsEnoughCurrency(GameParamType::Hard, _hardPrice));
    BaseWindow::Open(params);
}

void BuyResourcesWindow::Close() {
    // Also sent after a successful purchase, so a listener then gets true followed by false and
    // must not take the second as a failed payment.
    OnBuyResources(false);
    BaseWindow::Close();
}

Task<> BuyResourcesWindow::OnPressedBuy() {
    const HardPayment outcome = co_await _currencies->PayHard(_hardPrice, SpendCurrencyPlace::BuyResourcesWindow);
    if (outcome == HardPayment::Paid) {
        // The listeners grant the resources first, so that the cloud save that follows can include
        // them.
        OnBuyResources(true);
        _saves->SaveToCloud();
        PlaySound(GameSoundType::RewardReceive);
        Close();
        co_return;
    }
    // The window stays open here, and outcomes other than NotEnough send no event.
    if (outcome == HardPayment::NotEnough)
        OnBuyResources(false);
    ShowFailure(*_messages, outcome);
}

} // namespace tillside
