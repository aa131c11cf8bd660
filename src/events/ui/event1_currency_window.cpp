/*
 * Registers the event's currency window as a component; its behaviour is inherited.
 */
#include "events/ui/event1_currency_window.h"

namespace tillside {

REGISTER_COMPONENT(Event1CurrencyWindow);

} // namespace tillside
