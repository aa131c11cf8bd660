#pragma once

#include "core/vocabulary/places.h"
#include "engine/base/task.h"

namespace tillside {

class ICurrencySystem;
class TextMessageFactory;

enum class HardPayment { Paid, NotEnough, Refused };

// Checks the balance, and spends only if it is enough.
Task<HardPayment> PayHard(ICurrencySystem& wallet, int price, SpendCurrencyPlace place);
// Tells the player why a payment failed.
void ShowFailure(TextMessageFactory& messages, HardPayment outcome);

} // namespace tillside
