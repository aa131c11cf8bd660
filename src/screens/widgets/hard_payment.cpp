/*
 * Shows a message of its own for a shortage of funds and one general message for every other
 * outcome.
 */
#include "screens/widgets/hard_payment.h"

#include "core/text/pretty_print.h"
#include "ui/toasts/text_message_factory.h"

namespace tillside {

void ShowFailure(TextMessageFactory& messages, HardPayment outcome) {
    const bool isShort = outcome == HardPayment::NotEnough;
    messages.SpawnMessage(PrettyPrint::ToLocalized(isShort ? "HARD_NOT_ENOUGH" : "PURCHASE_FAILED"));
}

} // namespace tillside
