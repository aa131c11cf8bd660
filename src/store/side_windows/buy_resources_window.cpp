#include "store/side_windows/buy_resources_window.h"

#include "core/text/pretty_print.h"
#include "economy/currency/currency_system.h"
#include "engine/base/strings.h"
#include "online/saves/save_system.h"
#include "screens/widgets/hard_payment.h"
#include "ui/toasts/text_message_factory.h"
#include "ui/views/labels.h"

#include <fmt/format.h>

namespace tillside {

REGISTER_COMPONENT(BuyResourcesWindow);

namespace {

enum Param : size_t { FirstName, SecondName, FirstAmount, SecondAmount, Price, ParamCount };

std::string DescribeMissing(const WindowParams& params, Param nameAt, Param amountAt) {
    const int amount = params.Get<int>(amountAt);
    if (amount <= 0)
        return {};
    const auto type = params.Find<GameParamType>(nameAt);
    const std::string name = type ? std::string(EnumName(*type)) : params.Get<std::string>(nameAt);
    return fmt::format("{0}<size=85>{1}</size>", ToLower(PrettyPrint::ToParamText(name)), amount);
}

} // namespace

BuyResourcesWindow::BuyResourcesWindow() = default;

void BuyResourcesWindow::Init() {
    _buyButton->SetCallback({this, &BuyResourcesWindow::OnPressedBuy});
    BaseWindow::Init();
}

bool BuyResourcesWindow::CanOpen(const WindowParams& params) {
    return params.Count() >= ParamCount && BaseWindow::CanOpen(params);
}

void BuyResourcesWindow::Open(const WindowParams& params) {
    _hardPrice = params.Get<int>(Price);
    _missing->SetText(DescribeMissing(params, FirstName, FirstAmount) + "     " +
                      DescribeMissing(params, SecondName, SecondAmount));
    _buyButton->SetText(Dimmed(fmt::format("<sprite name=hard>{0}", _hardPrice)));
    BaseWindow::Open(params);
}

void BuyResourcesWindow::Close() {
    OnBuyResources(false);
    BaseWindow::Close();
}

Task<> BuyResourcesWindow::OnPressedBuy() {
    const HardPayment outcome = co_await _currencies->PayHard(_hardPrice, SpendCurrencyPlace::BuyResourcesWindow);
    if (outcome == HardPayment::Paid) {
        OnBuyResources(true);
        _saves->SaveToCloud();
        PlaySound(GameSoundType::RewardReceive);
        Close();
        co_return;
    }
    if (outcome == HardPayment::NotEnough)
        OnBuyResources(false);
    ShowFailure(*_messages, outcome);
}

} // namespace tillside
