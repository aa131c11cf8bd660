#pragma once

#include "core/text/pretty_print.h"

namespace tillside {

// How an offer writes the time that it has left: at most three units, from the largest that isn't zero.
inline constexpr TimeStyle OfferCountdownStyle{.MaxValuesCount = 3};

} // namespace tillside
