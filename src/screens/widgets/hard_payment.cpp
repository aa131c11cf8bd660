#include "screens/widgets/hard_payment.h"

#include "core/text/pretty_print.h"
#include "economy/currency/currency_system.h"
#include "ui/toasts/text_message_factory.h"

namespace tillside {

Task<HardPayment> PayHard(ICurrencySystem& wallet, int price, SpendCurrencyPlace place) {
    if (!co_await wallet.IsEnoughHardCurrency(price))
        co_return HardPayment::NotEnough;
    co_return co_await wallet.SpendHardCurrencyValue(price, place) ? HardPayment::Paid : HardPayment::Refused;
}

void ShowFailure(TextMessageFactory& messages, HardPayment outcome) {
    const bool isShort = outcome == HardPayment::NotEnough;
    messages.SpawnMessage(PrettyPrint::ToLocalized(isShort ? "HARD_NOT_ENOUGH" : "PURCHASE_FAILED"));
}

} // namespace tillside
