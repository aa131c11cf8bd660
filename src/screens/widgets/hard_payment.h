#pragma once

#include "economy/currency/currency_system.h"

namespace tillside {

class TextMessageFactory;

// Tells the player why a payment failed.
void ShowFailure(TextMessageFactory& messages, HardPayment outcome);

} // namespace tillside
