#pragma once

#include "screens/hud/currency_window.h"

namespace tillside {

// The bar of the first kind of live event: the main game's bar over the event's wallet, which has no tickets.
class Event1CurrencyWindow final : public CurrencyWindow {
public:
    WINDOW(CurrencyWindow)
};

} // namespace tillside
