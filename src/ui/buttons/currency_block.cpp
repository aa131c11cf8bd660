/*
 * Registers the component; its getters are inline in the class.
 */
#include "ui/buttons/currency_block.h"

namespace tillside {

REGISTER_COMPONENT(CurrencyBlock);

} // namespace tillside
